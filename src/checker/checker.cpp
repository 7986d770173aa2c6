/*
 * Checks a knowledge base by walking it from its start section, then reports what the walk left
 * unused or found undefined. `check_kb` turns each way the walk can end into a result: an error is
 * thrown inside and handed out as a value, while a walk that goes too deep or runs out of memory
 * shows a box. `checkstatus` is reset first and becomes ok only once the walk and its report are
 * complete.
 */
#include "checker/checker.h"

#include "checker/check_depth.h"
#include "checker/section_walk.h"
#include "store/text_buffer.h"

#include <new>

namespace zolt {
namespace {

std::optional<std::string> report_of(knowledge store, const section_walk& walk) {
    text_buffer report(store.report);
    const auto report_line = [&](msg_key key, std::string_view name) {
        report.text_buf_add(rt_format("\n% \t: %", store.config.msg_text(key), name));
    };
    // Most often every parameter is used, and the table need not be walked.
    std::unordered_set<const vars*> unused = walk.unused_parameters();
    // Each match is erased from the set, so the loop stops at the last unused parameter. Going
    // through the table rather than the set puts the lines in the table's order.
    for (auto each = store.kb.parameters.begin();
         !unused.empty() && each != store.kb.parameters.end(); ++each) {
        if (unused.erase(&*each) == 1)
            report_line("chck_pnotused", each->name);
    }
    for (const section& heading : store.kb.sections) {
        if (!walk.used(heading))
            report_line("chck_snotused", heading.name);
    }
    for (const kb_name& name : walk.undefined_sections())
        report_line("chck_sectudef", name);
    return report.text_buf_take();
}

check_result run_check(knowledge store, const section& start) {
    section_walk walk(store.kb, store.config);
    walk.walk_section(start);
    std::optional<std::string> report = report_of(store, walk);
    // The buffer gave no report, so the status stays `nill` although the walk found no error.
    if (!report)
        return check_abandoned{};
    store.kb.checkstatus = check_status::ok;
    if (report->empty())
        return check_passed{store.config.msg_text("main_checkok")};
    return check_passed{std::move(*report)};
}

} // namespace

check_result check_kb(knowledge store) {
    store.kb.checkstatus = check_status::nill;
    const section* start = store.kb.sections.find(start_section);
    if (!start) {
        store.report.msg_box_key("chck_snotfound");
        return check_abandoned{};
    }
    try {
        return run_check(store, *start);
    } catch (const check_error& error) {
        return error;
    } catch (const check_too_deep&) {
        store.report.msg_box_key("chck_impossible");
    } catch (const std::bad_alloc&) {
        // The walk was local to `run_check`, so its memory has been released before the box is
        // shown.
        store.report.msg_box_key("chck_impossible");
    }
    return check_abandoned{};
}

} // namespace zolt
