#pragma once

#include "platform/wl/editor.h"

#include <QPlainTextEdit>

namespace zolt::qt {

/// A text as an editor's document holds it, and back. Qt's own conversions would turn no-break
/// spaces into blanks and several other characters into line ends.
QString to_document(std::string_view text);
std::string from_document(QString text);

/// The widget of the editor control.
class editor_view : public QPlainTextEdit {
public:
    explicit editor_view(wl_editor_mode mode);

    void set_tab_width(int characters);
    int tab_width() const { return tab_width_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int tab_width_ = 8;
};

} // namespace zolt::qt
