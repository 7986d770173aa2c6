/*
 * Turns Markdown into a styled page. show_markdown lets Qt parse the text, then walks the blocks
 * and tables of the result and has page_style add margins, shading and rules, all measured by the
 * height of one line. Any resource that the text asks for is answered with a blank pixmap.
 */
#include "platform/wl/qt/help_page.h"

#include "platform/wl/qt/convert.h"

#include <QTextBlock>
#include <QTextTable>

namespace zolt::qt {
namespace {

/// What Qt's reading of Markdown leaves bare, in measures and colours that follow the user's.
struct page_style {
    int line = 0;
    QColor shade;
    QColor rule;

    void apply_to(QTextTable& table) const {
        QTextTableFormat format = table.format();
        format.setBorderCollapse(true);
        format.setBorder(0);
        // With a line of 20 pixels, cells get 5 pixels of padding and the table 10 above and
        // below.
        format.setCellPadding(line / 4.0);
        format.setTopMargin(line / 2.0);
        format.setBottomMargin(line / 2.0);
        table.setFormat(format);
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column)
                apply_to(table.cellAt(row, column));
        }
    }

    void apply_to(QTextTableCell cell) const {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setRightPadding(line);
        format.setBottomBorder(1);
        format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBottomBorderBrush(rule);
        if (cell.row() == 0)
            format.setBackground(shade);
        cell.setFormat(format);
    }

    void apply_to(const QTextBlock& block) const {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(line);
            format.setBottomMargin(line / 2.0);
        } else if (format.hasProperty(QTextFormat::BlockCodeLanguage)) {
            format.setBackground(shade);
            format.setTextIndent(line / 2.0);
        } else {
            // Plain paragraphs keep the format that Qt gave them.
            return;
        }
        QTextCursor(block).setBlockFormat(format);
    }
};

} // namespace

help_page::help_page() {
    setAccessibleName(QStringLiteral("Topic"));
    setOpenLinks(false);
}

void help_page::show_markdown(std::string_view text) {
    clear();
    QTextDocument& page = *document();
    page.setMarkdown(shown(text),
                     {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});

    // Font and palette are read anew for each topic, so a change of theme shows from the next
    // topic on.
    const page_style style{fontMetrics().height(), palette().color(QPalette::Window),
                           palette().color(QPalette::Midlight)};
    // Without the edit block, each change of format could make Qt lay out the page again.
    QTextCursor all_at_once(&page);
    all_at_once.beginEditBlock();
    page.setDocumentMargin(style.line);
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        style.apply_to(block);
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            style.apply_to(*table);
    }
    all_at_once.endEditBlock();
    moveCursor(QTextCursor::Start);
}

QVariant help_page::loadResource(int /*type*/, const QUrl& /*name*/) {
    // Given nothing at all, Qt would go and read the file itself.
    QPixmap blank(1, 1);
    // A new pixmap holds arbitrary pixels until it is filled.
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace zolt::qt
