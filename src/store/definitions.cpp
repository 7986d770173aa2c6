/*
 * Finds the options of a parameter and the rules proper of a boolean one, hiding how a boolean
 * with options stores both in one list.
 */
#include "store/definitions.h"

namespace zolt {
namespace {

// Only the first item is examined, since a menu counts only at the head of the list.
const rule::boolmenu* menu_of(const def::fact& definition) {
    if (definition.rules.empty())
        return nullptr;
    return std::get_if<rule::boolmenu>(&definition.rules.front().node);
}

} // namespace

// Defined here because the two records hold each other.
bool rule::boolfacts::operator==(const boolfacts&) const = default;
bool rule_item::operator==(const rule_item&) const = default;

const option_list* options_of(const par_def& definition) {
    if (const auto* category = std::get_if<def::category>(&definition))
        return &category->options;
    const auto* fact = std::get_if<def::fact>(&definition);
    const rule::boolmenu* menu = fact ? menu_of(*fact) : nullptr;
    return menu ? &menu->options : nullptr;
}

std::span<const rule_item> rules_of(const def::fact& definition) {
    if (!menu_of(definition))
        return definition.rules;
    // With a menu alone, the last item is the menu itself, so this test fails and the subspan
    // below is empty. The span views the definition, which must outlive it.
    if (const auto* facts = std::get_if<rule::boolfacts>(&definition.rules.back().node))
        return facts->rules;
    return std::span(definition.rules).subspan(1);
}

} // namespace zolt
