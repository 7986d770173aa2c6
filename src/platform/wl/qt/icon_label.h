#pragma once

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace zolt::qt {

/// Shows its `windowIcon` as large as that of a message box, and sharp at every screen scale.
class icon_label : public QWidget {
public:
    explicit icon_label(QWidget* parent) : QWidget(parent) {
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        windowIcon().paint(&painter, rect());
    }
};

} // namespace zolt::qt
