#include "platform/wl/qt/editor_view.h"

#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"

#include <QMimeData>

namespace zolt::qt {
namespace {

// A document takes these characters for the ends of its paragraphs and frames. Each is held as the
// second half of a surrogate pair, which stands alone in no text.
constexpr std::u16string_view structure_marks = u"\u2029\uFDD0\uFDD1";
constexpr char16_t first_stand_in = 0xDC00;

} // namespace

QString to_document(std::string_view text) {
    // Behind the blank, a byte-order mark is a character like any other.
    QString held = shown(std::string(" ").append(text)).remove(0, 1);
    char16_t stand_in = first_stand_in;
    for (const char16_t mark : structure_marks)
        held.replace(mark, stand_in++);
    return held.replace(u'\n', QChar::ParagraphSeparator);
}

std::string from_document(QString text) {
    QChar before;
    for (QChar& unit : text) {
        const auto stand_in = static_cast<std::size_t>(unit.unicode() - first_stand_in);
        if (unit == QChar::ParagraphSeparator)
            unit = u'\n';
        else if (stand_in < structure_marks.size() && !before.isHighSurrogate())
            unit = structure_marks[stand_in];
        before = unit;
    }
    return text.toStdString();
}

editor_view::editor_view(wl_editor_mode mode) {
    setLineWrapMode(NoWrap);
    if (mode == wl_editor_mode::read_only)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (const auto change :
         {&editor_view::undoAvailable, &editor_view::redoAvailable, &editor_view::copyAvailable})
        connect(this, change, this, task_frame::refresh_commands_soon);
}

void editor_view::set_tab_width(int characters) {
    tab_width_ = std::max(1, characters);
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u'0') * tab_width_);
}

void editor_view::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        set_tab_width(tab_width_);
}

void editor_view::keyPressEvent(QKeyEvent* event) {
    // Shift+Return would put in a character that looks like a line end and is none.
    if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly())
        insertPlainText(QStringLiteral("\n"));
    else
        QPlainTextEdit::keyPressEvent(event);
}

void editor_view::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        deliver(this, e_mousedown{from_qt(event->position().toPoint()), wl_button::right});
    else
        QPlainTextEdit::mousePressEvent(event);
}

void editor_view::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse)
        deliver(this, e_mousedown{from_qt(cursorRect().bottomLeft()), wl_button::right});
}

QMimeData* editor_view::createMimeDataFromSelection() const {
    auto* copied = new QMimeData;
    copied->setText(to_qt(from_document(textCursor().selectedText())));
    return copied;
}

void editor_view::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !isReadOnly())
        insertPlainText(to_document(source->text().toStdString()));
}

} // namespace zolt::qt
