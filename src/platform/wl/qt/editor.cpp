/*
 * Opens text editors and works on their text, caret, selection and clipboard by window handle.
 * Text passes through `to_document` on its way in and `from_document` on its way out, and searches
 * compare in the document's form, so that positions found in the raw text fit the cursor. Qt
 * counts UTF-16 units while callers count characters, and the two caret functions convert between
 * them. Finding selects the match, which is what replacing then acts upon.
 */
#include "platform/wl/editor.h"

#include "platform/wl/qt/editor_view.h"
#include "platform/wl/qt/font.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zolt {
namespace {

using qt::editor_view;

editor_view& view_of(wl_window editor) {
    return qt::widget_as<editor_view>(editor);
}

/// The position of the next character; one beyond the basic plane takes two.
int after_character(const QString& text, int position) {
    return position + (text[position].isHighSurrogate() ? 2 : 1);
}

void select(QTextCursor& cursor, qsizetype start, qsizetype length) {
    // The first call moves anchor and caret together, the second only the caret, which so ends up
    // behind the selected text.
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
}

void show_selected(editor_view& view, qsizetype start, qsizetype length) {
    // `textCursor` gives a copy; nothing shows until it is set back, which also scrolls to the
    // caret.
    QTextCursor cursor = view.textCursor();
    select(cursor, start, length);
    view.setTextCursor(cursor);
}

Qt::CaseSensitivity case_rule(const wl_search& search) {
    return search.match_case ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

wl_window wl_new_editor(std::string_view caption, const rct& place, const wl_font& font,
                        wl_editor_mode mode, std::string_view text, wl_handler handler) {
    auto* view = new editor_view(mode);
    view->setFont(qt::to_qt(font));
    view->setPlainText(qt::to_document(text));
    return qt::task_frame::get().open_child(view, caption, place, std::move(handler));
}

bool wl_is_editor(wl_window window) {
    // The window must be known to exist before its widget is looked up, so a stale handle gives
    // false.
    return wl_window_exists(window) && dynamic_cast<editor_view*>(&qt::widget_of(window));
}

std::string wl_editor_text(wl_window editor) {
    // Raw text keeps no-break spaces, which `toPlainText` would turn into blanks.
    return qt::from_document(view_of(editor).document()->toRawText());
}

void wl_editor_replace_all_text(wl_window editor, std::string_view text) {
    view_of(editor).setPlainText(qt::to_document(text));
}

void wl_editor_set_tab_width(wl_window editor, int characters) {
    view_of(editor).set_tab_width(characters);
}

int wl_editor_tab_width(wl_window editor) {
    return view_of(editor).tab_width();
}

std::size_t wl_editor_caret_offset(wl_window editor) {
    const editor_view& view = view_of(editor);
    const QString text = view.document()->toRawText();
    const int caret = view.textCursor().position();
    std::size_t offset = 0;
    // A pair of surrogates counts once: behind a letter and an emoji the caret is at position 3,
    // and the offset is 2.
    for (int position = 0; position < caret; position = after_character(text, position))
        ++offset;
    return offset;
}

void wl_editor_move_caret(wl_window editor, std::size_t offset) {
    editor_view& view = view_of(editor);
    const QString text = view.document()->toRawText();
    int position = 0;
    // An offset beyond the text stops at its end.
    for (; offset > 0 && position < text.size(); --offset)
        position = after_character(text, position);
    show_selected(view, position, 0);
}

void wl_editor_insert_at_caret(wl_window editor, std::string_view text) {
    editor_view& view = view_of(editor);
    QTextCursor cursor = view.textCursor();
    // Only the selection is dropped, not its text, so the insertion replaces nothing.
    cursor.clearSelection();
    // The block keeps Undo from taking it for more of what was being typed.
    cursor.beginEditBlock();
    cursor.insertText(qt::to_document(text));
    cursor.endEditBlock();
    view.setTextCursor(cursor);
}

std::string wl_editor_selected_text(wl_window editor) {
    return qt::from_document(view_of(editor).textCursor().selectedText());
}

wl_editor_abilities wl_editor_state(wl_window editor) {
    const editor_view& view = view_of(editor);
    return {!view.isReadOnly(), view.document()->isUndoAvailable(),
            view.document()->isRedoAvailable(), view.textCursor().hasSelection()};
}

bool wl_clipboard_has_text() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void wl_editor_perform(wl_window editor, wl_edit edit) {
    editor_view& view = view_of(editor);
    // Qt's undo and cursor edits would change even a read-only document, so everything but copying
    // and selecting is stopped here.
    if (view.isReadOnly() && edit != wl_edit::copy && edit != wl_edit::select_all)
        return;
    switch (edit) {
    case wl_edit::undo:
        return view.undo();
    case wl_edit::redo:
        return view.redo();
    case wl_edit::cut:
        return view.cut();
    case wl_edit::copy:
        return view.copy();
    case wl_edit::paste:
        return view.paste();
    case wl_edit::delete_selection:
        // The cursor is a copy, but it edits the shared document.
        return view.textCursor().removeSelectedText();
    case wl_edit::select_all:
        return view.selectAll();
    }
}

bool wl_editor_find(wl_window editor, const wl_search& search) {
    editor_view& view = view_of(editor);
    const QString text = view.document()->toRawText();
    const QString wanted = qt::to_document(search.text);
    const auto find_from = [&](qsizetype start) {
        return search.upwards ? text.lastIndexOf(wanted, start, case_rule(search))
                              : text.indexOf(wanted, start, case_rule(search));
    };

    // Upwards, -1 stands for the end of the text.
    const QTextCursor cursor = view.textCursor();
    // Starting beyond the current selection keeps a repeated search from finding the same match at
    // once. In "ab ab" with the second "ab" selected, searching upwards starts at 2 and finds 0.
    qsizetype found =
        find_from(search.upwards ? cursor.selectionStart() - 1 : cursor.selectionEnd());
    // Wraps round to the other end. A sole match is then found again and still counts as success.
    if (found < 0)
        found = find_from(search.upwards ? -1 : 0);
    // An empty text would match everywhere, so it is refused separately.
    if (found < 0 || wanted.isEmpty())
        return false;
    show_selected(view, found, wanted.size());
    return true;
}

bool wl_editor_replace(wl_window editor, const wl_search& search, std::string_view replacement) {
    editor_view& view = view_of(editor);
    const QString selected = view.textCursor().selectedText();
    // Replaces only a selection that equals the searched text, normally one made by
    // `wl_editor_find`. The caret ends up behind the new text, so the next search downwards does
    // not look inside it.
    if (view.isReadOnly() || selected.isEmpty() ||
        selected.compare(qt::to_document(search.text), case_rule(search)) != 0)
        return false;
    view.insertPlainText(qt::to_document(replacement));
    return true;
}

bool wl_editor_replace_all(wl_window editor, const wl_search& search,
                           std::string_view replacement) {
    const editor_view& view = view_of(editor);
    const QString text = view.document()->toRawText();
    const QString wanted = qt::to_document(search.text);
    qsizetype found = text.indexOf(wanted, 0, case_rule(search));
    if (view.isReadOnly() || wanted.isEmpty() || found < 0)
        return false;

    const QString new_text = qt::to_document(replacement);
    // A cursor of its own leaves the view's selection out of the work, and the edit block makes
    // all replacements one step for Undo.
    QTextCursor cursor(view.document());
    cursor.beginEditBlock();
    // Matches are sought in the text as it was, so replacing "a" by "aa" comes to an end. `shift`
    // turns old positions into present ones: replacing X by "long" in "aXaX", the second match at
    // 3 is by then at 3 + 3 = 6.
    for (qsizetype shift = 0; found >= 0; shift += new_text.size() - wanted.size()) {
        select(cursor, found + shift, wanted.size());
        cursor.insertText(new_text);
        found = text.indexOf(wanted, found + wanted.size(), case_rule(search));
    }
    cursor.endEditBlock();
    return true;
}

} // namespace zolt
