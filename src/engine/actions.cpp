/*
 * Carries out the built-in procedures that a knowledge base calls by name. A call is first checked
 * against the signature of the procedure, then sorted by its number of arguments, and finally
 * performed through the host, the report or the stored values. The helpers return false when the
 * arguments do not fit, and the entry point turns that into one report of an illegal call.
 */
#include "engine/actions.h"

#include "engine/call_arguments.h"
#include "engine/values_file.h"
#include "language/builtins.h"
#include "platform/rt/path.h"
#include "platform/rt/process.h"

namespace zolt {
namespace {

using proc = builtin_procedure;

std::error_code start_program(const engine_state& state, std::vector<std::string> words) {
    if (words.empty())
        return state.host.open_terminal();
    // The words are tried as given first. Only when no such file is found is the program looked up
    // through the knowledge base and started by its absolute path. Other errors are returned at
    // once, because a second attempt would hide the real cause.
    const std::error_code error = state.host.start_program(words);
    if (error != std::errc::no_such_file_or_directory)
        return error;
    const auto found = state.kb.find_file(words.front());
    if (!found)
        return error;
    words.front() = rt_path_absolute(*found);
    return state.host.start_program(words);
}

void run_program(const engine_state& state, const std::string& text) {
    const std::string command = outside_text(text);
    std::vector<std::string> words = rt_command_words(command);
    // Without a program the terminal is started, and the names that were tried are what failed.
    const std::string tried = words.empty() ? rt_terminal_names() : command;
    if (const std::error_code error = start_program(state, std::move(words)))
        state.report.error_box(state.config.msg_format("system_error", tried, error.message()));
    else
        state.report.msg_box_key("system_call");
}

bool display_file(const engine_state& state, const std::string& file) {
    // A file that is not found keeps its name as given, so the read fails with an ordinary file
    // error that the user can retry.
    const std::string path = state.kb.find_file(file).value_or(file);
    std::string text;
    // The reading is passed as a function so that it can be repeated, and each attempt assigns the
    // text anew.
    if (!state.report.file_error_retry(file, [&] { text = state.host.read_file(path); }))
        return false;
    state.host.show_file_text(text, path);
    return true;
}

// The three below fail for an illegal call.

bool text_action(engine_state& state, proc procedure, const std::string& text) {
    switch (procedure) {
    case proc::system:
        run_program(state, text);
        return true;
    case proc::clear_value:
        state.kb.values.remove(text);
        return true;
    case proc::display:
        return display_file(state, text);
    // Accepted as a legal call with a text, but without effect.
    case proc::showpic:
        return true;
    case proc::save_values:
        return write_values_file(state, state.host, text);
    case proc::restore_values:
        read_values_file(state, text);
        return true;
    default:
        return false;
    }
}

bool two_argument_action(engine_state& state, proc procedure, const call_arguments& arguments) {
    const std::string* text = arguments.text(0);
    if (procedure == proc::sound) {
        const auto hundredths = arguments.integer(0);
        const auto hertz = arguments.integer(1);
        // A tone needs both numbers. If either argument is not an integer, nothing sounds and the
        // call counts as illegal.
        if (hundredths && hertz)
            state.host.sound_tone(*hundredths, *hertz);
        return hundredths && hertz;
    }
    // The topic must fit 16 bits with a sign. Arguments of the wrong type fall through to the
    // final false.
    if (const auto* topic = arguments.as<std::int16_t>(1);
        procedure == proc::hyperadvice && text && topic) {
        state.host.open_help(state.kb.find_file(*text).value_or(*text), *topic);
        return true;
    }
    if (const std::string* message = arguments.text(1);
        procedure == proc::my_msg && text && message) {
        state.report.display().info_box(*text, *message);
        return true;
    }
    return false;
}

bool run_action(engine_state& state, proc procedure, const call_arguments& arguments) {
    switch (procedure) {
    // There is no character screen and no graphics mode for these to act on.
    case proc::clear_dialog:
    case proc::clear_dialogue:
    case proc::opengraph:
    case proc::closegraph:
    case proc::pause:
    case proc::bgi_pic:
    case proc::bgi_pic_x:
    case proc::set_colordef:
        return true;
    case proc::clear_all:
        state.kb.values.clear();
        return true;
    default:
        break;
    }
    // The choice rests on the number alone, which call_action has already compared with the
    // signature. Procedures that reach the lines below need a text as their first argument.
    if (arguments.size() == 2)
        return two_argument_action(state, procedure, arguments);
    const std::string* text = arguments.text(0);
    return text && text_action(state, procedure, *text);
}

} // namespace

void call_action(engine_state& state, std::string_view name, std::span<const kb_value> values) {
    const call_arguments arguments(values);
    const procedure_info* procedure = procedure_signature(name);
    // The order matters: the name must be known before its signature is read, and the number must
    // agree before anything runs. A call with one argument too many is therefore reported without
    // having had any effect.
    if (!procedure || procedure->arguments.size() != values.size() ||
        !run_action(state, procedure->id, arguments))
        arguments.report_illegal(state, "proc_error", name);
}

} // namespace zolt
