/*
 * Walks the sections of a knowledge base by following the references in their statements, and
 * checks each condition, text and value on the way through expression_check. walk_section marks a
 * section as on the path, hands its statements to check_action, and marks it walked at the end;
 * follow uses these marks to enter a section once and to detect a cycle. The recursion shares its
 * depth counter with the expression checks.
 */
#include "checker/section_walk.h"

#include "checker/check_depth.h"
#include "checker/type_tests.h"

namespace zolt {

void section_walk::walk_section(const section& heading) {
    const depth_guard level(depth_);
    const error_place place{object_kind::section, heading.name};
    reached_[&heading] = progress::on_path;
    expressions_.check_texts(place, heading.title);

    // Like a consultation, the walk ends at a gap in the numbers of a hand-made file.
    stmt_no wanted = 1;
    for (const paragraph& each : kb_.paragraphs_of(heading.name)) {
        // With the numbers 1, 2, 4, 5 the last two are skipped, since 3 is still wanted; a second
        // 1 is skipped too.
        if (each.number != wanted)
            continue;
        ++wanted;
        expressions_.check_expr(place, each.condition, par_type::fact);
        for (const action& statement : each.actions)
            check_action(place, statement);
    }
    reached_[&heading] = progress::walked;
}

void section_walk::check_action(const error_place& place, const action& statement) {
    if (const auto* advice = std::get_if<act::display>(&statement)) {
        expressions_.check_texts(place, advice->text);
    } else if (const auto* refer = std::get_if<act::refer>(&statement)) {
        if (!follow(place, refer->section, refer->position))
            place.fail(refer->position, config_.msg_text("chck_sectudef"));
    } else if (const auto* refer_par = std::get_if<act::refer_par>(&statement)) {
        walk_option_sections(place, *refer_par);
    } else if (const auto* call = std::get_if<act::call>(&statement)) {
        expressions_.check_call(place, *call);
    } else if (const auto* assign = std::get_if<act::assign>(&statement)) {
        // The parameter comes first because its declared type is what the value must have.
        const par_type type = expressions_.check_param_ref(place, assign->parameter,
                                                           assign->position, par_type::dummy);
        expressions_.check_expr(place, assign->value, type);
    }
}

void section_walk::walk_option_sections(const error_place& place, const act::refer_par& reference) {
    expressions_.check_category_ref(place, reference.parameter, reference.position);
    const auto options = category_options(kb_, reference.parameter);
    if (!options)
        return;
    for (const kb_name& name : *options) {
        // A missing section is collected here and the walk goes on, while a plain refer to one is
        // an error.
        if (!follow(place, name, reference.position))
            undefined_.push_back(name);
    }
}

bool section_walk::follow(const error_place& place, std::string_view name, src_pos position) {
    const section* target = kb_.sections.find(name);
    if (!target)
        return false;
    // A section already walked needs nothing more; one still on the path would lead back into
    // itself.
    if (!used(*target))
        walk_section(*target);
    else if (reached_.at(target) == progress::on_path)
        place.fail(position, config_.msg_text("chck_csect"));
    return true;
}

} // namespace zolt
