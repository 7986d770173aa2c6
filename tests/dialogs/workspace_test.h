#pragma once

#include "dialogs/workspace.h"
#include "driver/driver.h"
#include "platform/wl/task_window.h"
#include "support/scratch_directory.h"
#include "support/test_store.h"

#include <gmock/gmock.h>

namespace zolt::test {

/// A bare task window and a user, for testing windows without the shell. The boxes of `report` are
/// recorded in `boxes`, not shown.
struct workspace_test : testing::Test, test_store {
    scratch_directory dir;
    driver user;
    workspace desk{store()};

    void SetUp() override {
        user.run([] {
            wl_open_task_window("ZOLT", {},
                                [](const std::exception& error) { FAIL() << error.what(); });
        });
    }

    void TearDown() override {
        EXPECT_FALSE(user.modal_dialog_open()) << "left open: " << user.dialog();
        user.cancel_modal_dialogs();
        user.run([] { wl_dispose_window(wl_task_window()); });
    }
};

} // namespace zolt::test
