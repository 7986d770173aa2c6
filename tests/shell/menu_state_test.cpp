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

TEST(MenuState, TheFirstObjectCanBeUpdatedAndATextFileUpdatesNothing) {
    EXPECT_THAT(enabled({}), IsEmpty());
    EXPECT_THAT(enabled({.active_edit = editor::parameter}),
                UnorderedElementsAre(command::update_parameter));
    EXPECT_THAT(enabled({.title_exists = true, .active_edit = editor::textfile}),
                Not(Contains(command::update_title)));
}

TEST(MenuState, ATextFileOrALogCanBeSavedWithoutAKnowledgeBase) {
    const auto saving = UnorderedElementsAre(command::save, command::save_as);
    EXPECT_THAT(enabled({.active_edit = editor::textfile}), saving);
    EXPECT_THAT(enabled({.log_open = true}), saving);
}

TEST(MenuState, InsertOffersWhatTheActiveEditorCanHold) {
    const auto in = [](editor kind, child active = child::editor) {
        auto commands = enabled({.active_edit = kind, .active_child = active});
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
    EXPECT_THAT(in(editor::section, child::listing), IsEmpty());
}

TEST(MenuState, HowAndWhatIfNeedAQuestionAndAValue) {
    menu_conditions now{.parameter_exists = true, .question_pending = true};
    EXPECT_THAT(enabled(now), Contains(command::show_current_parameter));
    EXPECT_THAT(enabled(now), Not(Contains(command::how)));
    now.values_exist = true;
    EXPECT_THAT(enabled(now), IsSupersetOf({command::how, command::what_if}));
}

} // namespace
} // namespace zolt
