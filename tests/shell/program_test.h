#pragma once

#include "driver/driver.h"
#include "shell/application.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

#include <optional>

namespace zolt::test {

/// The whole program in an empty directory, with a user. A modal dialog that a test leaves open
/// makes it fail.
struct program_test : testing::Test {
    scratch_directory dir;
    driver user;
    std::optional<application> program;

    /// Starts the program, or starts it again.
    void start(std::string_view arguments = "") {
        stop();
        user.run([this, line = split_command_line(arguments)] { program.emplace(line); });
    }

    /// Ends the program without any question.
    void stop() {
        EXPECT_FALSE(user.modal_dialog_open()) << "left open: " << user.dialog();
        user.cancel_modal_dialogs();
        user.run([this] { program.reset(); });
    }

    void TearDown() override { stop(); }

    kb_facts& kb() { return program->store().kb; }
};

} // namespace zolt::test
