/*
 * Reports an illegal built-in call in a stop box: the heading, then the name with its arguments in
 * parentheses.
 */
#include "engine/call_arguments.h"

#include "store/value_texts.h"

namespace zolt {

void call_arguments::report_illegal(const knowledge& store, msg_key heading,
                                    std::string_view name) const {
    store.report.display().stop_box(rt_fill(
        "%\n%(%)", {store.config.msg_text(heading), name, args_text(store.config, values_)}));
}

} // namespace zolt
