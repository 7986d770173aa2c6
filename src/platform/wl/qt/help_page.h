#pragma once

#include <QTextBrowser>

#include <string_view>

namespace zolt::qt {

/// Shows one topic. A help file can come from anywhere, so the page reads no HTML, loads nothing
/// that the text names, and follows no link by itself: it only sends `anchorClicked`.
class help_page : public QTextBrowser {
public:
    help_page();

    void show_markdown(std::string_view text);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace zolt::qt
