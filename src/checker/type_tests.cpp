/*
 * Compares the types of values and parameters through type_of, which gives no type for unsolveable
 * and counts each string as a phrase. The tests themselves are silent, except that
 * check_value_type also shows the error box when it fails.
 */
#include "checker/type_tests.h"

namespace zolt {
namespace {

std::optional<par_type> type_of(const kb_value& value) {
    if (const auto* held = std::get_if<truth>(&value))
        return *held == truth::unsolveable ? std::nullopt : std::optional(par_type::fact);
    return std::holds_alternative<std::string>(value) ? par_type::phrase : par_type::number;
}

} // namespace

bool value_fits_type(par_type type, const kb_value& value) {
    // An empty type equals no par_type, which is why unsolveable never fits.
    return type_of(value) == (type == par_type::category ? par_type::phrase : type);
}

bool check_value_type(knowledge store, std::string_view name, const kb_value& value) {
    const vars* parameter = store.kb.parameters.find(name);
    if (parameter && value_fits_type(parameter->type, value))
        return true;
    report_type_error(store);
    return false;
}

bool compatible_values(const kb_value& a, const kb_value& b) {
    const std::optional<par_type> type = type_of(a);
    // Without the first test two unsolveable values would match, as two empty optionals are equal.
    return type && type == type_of(b);
}

void report_type_error(knowledge store) {
    store.report.error_box(
        rt_fill("%%", {store.config.msg_text("chck_kb"), store.config.msg_text("chck_typeerror")}));
}

std::optional<std::vector<kb_name>> category_options(const kb_facts& kb, std::string_view name) {
    const vars* parameter = kb.parameters.find(name);
    const auto* category = parameter ? std::get_if<def::category>(&parameter->definition) : nullptr;
    // A category without options gives an empty list, not a failure.
    if (!category)
        return std::nullopt;
    std::vector<kb_name> names;
    names.reserve(category->options.size());
    for (const option& each : category->options)
        names.push_back(each.name);
    return names;
}

} // namespace zolt
