#pragma once

#include "support/scripted_host.h"

#include <map>

namespace zolt::test {

/// A consultation written down as the user lives it:
///
///     > begin
///     question: Is it raining? [Yes/No]
///     > answer Yes
///     advice: Take an umbrella.
///
/// A line that begins with ">" is what the user does; the others are everything that is shown, in
/// the words of `scripted_host`. Indentation and empty lines do not count. The commands are:
///
///     begin, continue, last advice, what if <parameter>
///     answer <Yes, No, Unknown, the text of an option, or a text to type>
///     stop       the Stop of the question dialog
///     values     shows every value with its source
///     define <the text of a parameter or section>
///     press Stop, press Cancel    right after the advice or the offer that has this button
///
/// A test adds others to `commands`. One that begins with "press " is carried out while the window
/// shown just before it is still open.
class transcript : public scripted_host {
public:
    /// Takes the knowledge base as `define_all` does.
    explicit transcript(std::string_view knowledge_base = {});

    /// By their words. Each is given the rest of its line.
    std::map<std::string, std::function<void(const std::string&)>> commands;

    /// Carries out the commands of a script, and gives the transcript of what happened.
    std::string play(std::string_view script);

    /// The script as `play` gives it when everything happens as written.
    static std::string as_written(std::string_view script);

private:
    bool presses(std::string_view button) override;
    void carry_out(const std::string& line);
    void answer(const std::string& text);
    void show_values();

    std::vector<std::string> script_;
    std::size_t next_ = 0;
};

} // namespace zolt::test

/// Fails the test, with the lines that differ, unless the consultation goes exactly as written.
#define EXPECT_TRANSCRIPT(session, script)                                                         \
    do {                                                                                           \
        const std::string written = zolt::test::transcript::as_written(script);                    \
        const std::string happened = (session).play(written);                                      \
        EXPECT_EQ(written, happened);                                                              \
    } while (false)
