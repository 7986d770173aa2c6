#pragma once

#include <QToolBar>

namespace zolt::qt {

/// Paints no border. Qt shares each translucent line of one out among threads, which it first has
/// to start, and that took a sixth of the program's start-up.
class flat_tool_bar : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace zolt::qt
