/*
 * Keeps the user's settings as facts in a map from the kind of a fact to the fact itself. The kind
 * is the index of the alternative in the `fact` variant, and for a font that index equals the
 * value of `font_use`, so one number serves the file, the map and the callers. Loading fills the
 * map, `set_font` replaces single entries, and saving writes the whole map back, including the
 * kinds that nothing here interprets.
 */
#include "dialogs/settings.h"

#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "platform/rt/term.h"
#include "platform/wl/types.h"

#include <map>

namespace zolt {

template <>
constexpr auto rt_term<rct> = rt_record("rct", &rct::left, &rct::top, &rct::right, &rct::bottom);

namespace {

constexpr int default_points = 10;

constexpr auto kind_names = rt_names("zolt_font", "edit_font", "list_font", "tree_font", "msg_pos",
                                     "edit_opts", "task_pos", "task_max");

// `Kind` picks the name in the file from `kind_names` and must equal the position in `fact`:
// `setting<1, ...>` is written as `edit_font` and stored under key 1.
template <std::size_t Kind, class Value>
struct setting {
    Value value{};
    static constexpr auto term = rt_record(kind_names[Kind], &setting::value);
};

// The fonts come first, in the order of `font_use`. The others are only read and written back.
using fact =
    std::variant<setting<0, rt_block>, setting<1, rt_block>, setting<2, rt_block>,
                 setting<3, rt_block>, setting<4, rct>, setting<5, std::vector<std::int16_t>>,
                 setting<6, rct>, setting<7, std::int16_t>>;

// The alternative is fixed at compile time but `use` is known only at run time, so all four are
// built and one is picked: `font_use::list` has the value 2 and gives `setting<2, rt_block>`.
fact font_fact(font_use use, const wl_font& font) {
    const rt_block block{{font.description.begin(), font.description.end()}};
    const std::array<fact, 4> facts{setting<0, rt_block>{block}, setting<1, rt_block>{block},
                                    setting<2, rt_block>{block}, setting<3, rt_block>{block}};
    return facts[static_cast<std::size_t>(use)];
}

std::string settings_file() {
    return rt_path_join(rt_config_directory(), "zolt16.ini");
}

} // namespace

struct settings::facts {
    std::map<std::size_t, fact> by_kind;
};

settings::settings() : facts_(std::make_unique<facts>()) {}

// Defined here because `facts` is incomplete in the header, where `unique_ptr` could not delete
// it.
settings::~settings() = default;

void settings::load_settings() {
    facts_->by_kind.clear();
    try {
        rt_db_load<fact>(rt_read_text(settings_file()), [&](const fact& line) {
            // `emplace` refuses a key that is present, so a second fact of one kind counts as
            // damage to the whole file.
            if (!facts_->by_kind.emplace(line.index(), line).second)
                throw rt_error(rt_code::second_fact);
        });
    } catch (const rt_error&) {
        // Drops what was read before the error as well, so a damaged file never leaves a mixture
        // of its own facts and defaults.
        facts_->by_kind.clear();
        for (const font_use use : {font_use::main, font_use::edit, font_use::list, font_use::tree})
            set_font(use, wl_make_font(default_points));
    }
}

void settings::save_settings() const {
    std::string text;
    for (const auto& [kind, line] : facts_->by_kind)
        rt_write_fact(text, line);
    try {
        rt_write_text(settings_file(), text);
    } catch (const rt_error&) {
        // The next start finds the old file, or none.
    }
}

wl_font settings::font(font_use use) const {
    const auto found = facts_->by_kind.find(static_cast<std::size_t>(use));
    // A file can be in order and still lack a font.
    if (found == facts_->by_kind.end())
        return wl_make_font(default_points);
    return std::visit(
        [](const auto& line) {
            // `visit` needs an answer for each alternative. Keys 0 to 3 hold only blocks, so a
            // `font_use` does not reach the other branch.
            if constexpr (std::same_as<decltype(line.value), rt_block>)
                return wl_font{{line.value.bytes.begin(), line.value.bytes.end()}};
            else
                return wl_font{};
        },
        found->second);
}

void settings::set_font(font_use use, const wl_font& font) {
    facts_->by_kind.insert_or_assign(static_cast<std::size_t>(use), font_fact(use, font));
}

} // namespace zolt
