/*
 * Plays the user interface of a consultation by adding lines to shown. The engine calls the host's
 * methods, show turns each text into lines, and presses answers for the user after the line is
 * written. dialog holds the open question: the engine opens it, and finish_question clears it and
 * runs the engine again. Status and log lines appear only if their watch flags are set.
 */
#include "support/scripted_host.h"

#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "support/kb_text.h"

namespace zolt::test {
namespace {

std::string bracketed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += rt_format(text.empty() ? "[%]" : " [%]", item);
    return text;
}

} // namespace

// The text "a \nb" under the label "box" becomes "box: a" and "| b"; an empty text leaves "box:".
void scripted_host::show(std::string_view label, std::string_view text) {
    const auto end_line = [&] { shown.back().erase(shown.back().find_last_not_of(' ') + 1); };
    shown.push_back(rt_format("%: ", label));
    for (const char c : text) {
        if (c == '\n') {
            end_line();
            shown.emplace_back("| ");
        } else {
            shown.back() += c;
        }
    }
    end_line();
}

void scripted_host::finish_question() {
    // Cleared before the engine runs, so that close_question_dialog finds nothing to report and
    // the same question, asked again, is written down anew.
    dialog.reset();
    engine.consult(consult_mode::change);
}

void scripted_host::info_box(std::string_view caption, std::string_view text) {
    show(rt_format("box %", caption), text);
}

void scripted_host::open_question_dialog(const question& asked) {
    // exchange stores the new question and gives the old one, so asking what is already open adds
    // no line.
    if (std::exchange(dialog, asked) == asked)
        return;
    // For a text of blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // text.
    std::string text = asked.text.substr(0, asked.text.find_last_not_of(' ') + 1);
    if (asked.kind == question_kind::boolean)
        text += " [Yes/No]";
    else if (asked.kind == question_kind::listbox)
        text += " " + bracketed(asked.options);
    if (!asked.picture.empty())
        text += rt_format(" <%>", asked.picture);
    show("question", text);
}

void scripted_host::close_question_dialog() {
    if (const auto closed = std::exchange(dialog, std::nullopt))
        show("question closed", closed->parameter);
}

bool scripted_host::question_dialog_open() const {
    return dialog.has_value();
}

advice_reply scripted_host::show_advice(const advice_parts& parts, advice_mode mode) {
    std::string text;
    for (const advice_part& part : parts)
        text += part.kind == part_kind::picture ? rt_format("<%>", part.text) : part.text;
    show(watch_log && mode == advice_mode::log ? "advice, logged" : "advice", text);
    return presses("Stop") ? advice_reply::stop : advice_reply::go_on;
}

void scripted_host::log_question_answer(dialog_line kind, std::string_view text) {
    if (watch_log)
        show(kind == dialog_line::question ? "log question" : "log answer", text);
}

void scripted_host::set_status_right(std::string_view text) {
    if (watch_status)
        show("status", text);
}

bool scripted_host::offer_to_save_kb() {
    // Nothing is saved here: an unmodified knowledge base passes without a line, and only Cancel
    // gives false.
    if (!kb.kb_modified)
        return true;
    show("offer to save", rt_path_name(kb.curfname));
    return !presses("Cancel");
}

bool scripted_host::load_chained_kb(const std::string& path) {
    engine.clear_consultation();
    try {
        define_all(*this, rt_read_text(path));
    } catch (const std::runtime_error&) {
        return false;
    }
    // Set only once the whole file is defined, so a failed load keeps the old name.
    kb.curfname = path;
    show("loaded", rt_path_name(path));
    return true;
}

std::string scripted_host::read_file(const std::string& path) {
    return rt_read_text(path);
}

void scripted_host::write_file(const std::string& path, std::string_view text) {
    rt_write_text(path, text);
}

void scripted_host::show_file_text(std::string_view text, std::string_view path) {
    show(rt_format("file %", rt_path_name(path)), text);
}

void scripted_host::open_help(const std::string& path, int context) {
    show("help", rt_format("% at %", rt_path_name(path), context));
}

std::error_code scripted_host::start_program(const std::vector<std::string>& words) {
    // The list must hold the word exactly as given, and words must not be empty.
    if (std::ranges::count(programs, words.front()) == 0)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    std::vector<std::string> named = words;
    named.front() = rt_path_name(words.front());
    show("started", bracketed(named));
    return {};
}

std::error_code scripted_host::open_terminal() {
    if (!has_terminal)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    show("started", "the terminal");
    return {};
}

void scripted_host::sound_tone(int hundredths, int hertz) {
    // sound_tone(50, 440) gives "tone: 440 Hz for 50/100 s": the arguments change places.
    show("tone", rt_format("% Hz for %/100 s", hertz, hundredths));
}

} // namespace zolt::test
