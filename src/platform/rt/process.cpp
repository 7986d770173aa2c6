/*
 * Splits a command into words, starts programs with posix_spawnp, and opens a terminal by trying a
 * fixed list of names. Each started program gets its own session and a detached thread that waits
 * for its end, so the caller goes on at once.
 */
#include "platform/rt/process.h"

#include "platform/rt/utility.h"

#include <array>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zolt {

std::vector<std::string> rt_command_words(std::string_view command) {
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (const char c : command) {
        // Without the cast, bytes of UTF-8 above 127 could be negative and would count as blanks.
        if (!quoted && static_cast<unsigned char>(c) <= ' ') {
            in_word = false;
            continue;
        }
        // An opening quote already begins a word, so "" gives an empty word, and a"b c"d gives the
        // single word ab cd.
        if (!std::exchange(in_word, true))
            words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    return words;
}

std::error_code rt_start_program(std::vector<std::string> words) {
    if (words.empty())
        return std::make_error_code(std::errc::invalid_argument);
    // These pointers lead into `words`, which must stay unchanged until the spawn is done. The
    // null pointer at the end marks where the list stops.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The program must not hold our files open, nor be hit by a signal that is meant for us.
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    const scope_exit release([&] {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    });
    // Closes everything from descriptor 3 on; standard input, output and error stay shared.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    // The error comes as the return value; errno is not the place to look.
    if (const int error =
            posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ))
        return {error, std::generic_category()};

    // Until somebody has waited for it, a program that has ended stays in the process table.
    std::thread([child] {
        // The wait is repeated when a signal interrupts it. The thread holds its own copy of the
        // process id, as this function returns before the program ends.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return {};
}

namespace {

// The first two stand for the user's and the system's choice.
constexpr std::array<std::string_view, 6> terminals{"xdg-terminal-exec", "x-terminal-emulator",
                                                    "gnome-terminal",    "konsole",
                                                    "xfce4-terminal",    "xterm"};

} // namespace

std::string rt_terminal_names() {
    std::string names;
    for (const std::string_view terminal : terminals)
        names += (names.empty() ? "" : ", ") + std::string(terminal);
    return names;
}

std::error_code rt_open_terminal() {
    std::error_code error;
    for (const std::string_view terminal : terminals) {
        // Success means only that the program was started. One that quits right afterwards still
        // ends the search.
        error = rt_start_program({std::string(terminal)});
        if (!error)
            break;
    }
    return error;
}

} // namespace zolt
