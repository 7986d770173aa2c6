/*
 * Maps a written name to the name of a built-in. The configuration table is asked first, so its
 * meaning wins where a word is also some built-in's own name; only a name it lacks is looked up
 * among the signatures.
 */
#include "language/builtin_names.h"

#include "language/builtins.h"
#include "language/parse_error.h"

namespace zolt {

kb_name resolve_function_name(const config_facts& config, const pos_token& name) {
    if (const std::string* built_in = config.function_name(name.text))
        return *built_in;
    if (!function_signature(name.text))
        throw parse_error{name.position, config.msg_format("func_name_error", name.text)};
    return kb_name(name.text);
}

kb_name resolve_procedure_name(const config_facts& config, const pos_token& name) {
    if (const std::string* built_in = config.procedure_name(name.text))
        return *built_in;
    if (!procedure_signature(name.text))
        throw parse_error{name.position, config.msg_format("proc_name_error", name.text)};
    return kb_name(name.text);
}

} // namespace zolt
