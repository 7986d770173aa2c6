/*
 * Asks menu_state for its answer to hand-made conditions, without a window or a program. The
 * enabled helper reduces that answer to the commands that can be chosen, and the tests compare
 * those as sets. A condition that a test does not name keeps its default, so the commands found
 * follow from the few fields it sets.
 */
#include "shell/menu_state.h"

#include <gmock/gmock.h>

namespace zolt {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;
using child = menu_conditions::child;
using editor = editor_kind;

std::vector<command> enabled(const menu_conditions& now) {
    std::vector<command> commands;
    for (const command_state& state : menu_state(now)) {
        if (state.enabled)
            commands.push_back(state.id);
    }
    return commands;
}

TEST(menu_state, the_first_object_can_be_updated_and_a_text_file_updates_nothing) {
    // With the defaults nothing is enabled, which makes the exact sets below meaningful.
    EXPECT_THAT(enabled({}), IsEmpty());
    const std::pair<editor, command> updates[] = {
        {editor::parameter, command::update_parameter},
        {editor::section, command::update_section},
        {editor::title, command::update_title},
    };
    // No object exists in these conditions, yet the update is offered, since it is how a first
    // object gets into the knowledge base.
    for (const auto& [kind, update] : updates)
        EXPECT_THAT(enabled({.active_edit = kind}), UnorderedElementsAre(update));

    const auto others = enabled({.title_exists = true,
                                 .section_exists = true,
                                 .parameter_exists = true,
                                 .active_edit = editor::textfile});
    for (const auto& [kind, update] : updates)
        EXPECT_THAT(others, Not(Contains(update)));
}

TEST(menu_state, a_text_file_or_a_log_can_be_saved_without_a_knowledge_base) {
    const auto saving = UnorderedElementsAre(command::save, command::save_as);
    EXPECT_THAT(enabled({.active_edit = editor::textfile}), saving);
    EXPECT_THAT(enabled({.log_open = true}), saving);
}

TEST(menu_state, insert_offers_what_the_active_editor_can_hold) {
    const auto in = [](editor kind, child active = child::editor) {
        auto commands = enabled({.active_edit = kind, .active_child = active});
        // Keeps the commands from insert_parameter to insert_file. This relies on the insert
        // commands standing together in the enumeration, with those two at its ends; one placed
        // outside would go unnoticed here.
        std::erase_if(commands, [](command id) {
            return id < command::insert_parameter || id > command::insert_file;
        });
        return commands;
    };
    EXPECT_THAT(in(editor::title), UnorderedElementsAre(command::insert_picture));
    EXPECT_THAT(in(editor::parameter),
                UnorderedElementsAre(command::insert_parameter, command::insert_picture,
                                     command::insert_function));
    EXPECT_THAT(in(editor::section), testing::SizeIs(6));
    // The editor kind is still section, but with a listing as the active window there is nowhere
    // to insert.
    EXPECT_THAT(in(editor::section, child::listing), IsEmpty());
}

TEST(menu_state, how_and_what_if_need_a_question_and_a_value) {
    menu_conditions now{.parameter_exists = true, .question_pending = true};
    EXPECT_THAT(enabled(now), Contains(command::show_current_parameter));
    EXPECT_THAT(enabled(now), Not(Contains(command::how)));
    // The value is the one thing that changes, so it alone accounts for the two commands.
    now.values_exist = true;
    EXPECT_THAT(enabled(now), IsSupersetOf({command::how, command::what_if}));
}

} // namespace
} // namespace zolt
