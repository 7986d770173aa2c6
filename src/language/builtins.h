#pragma once

// The functions and procedures that the language has built in.

#include "store/definitions.h"

namespace zolt {

enum class builtin_function : std::uint8_t {
    // clang-format off
    sin, cos, tan, arctan, exp, ln, log, power, sqrt, sqr, int_, abs, div, mod, trunc, round, frac,
    dec, inc, date, time, random, randomint, ival, rval, chr, str, upcase, lowcase, concat,
    startstr, endstr, ending, strlen, copy, delete_, pos, min, max, not_cf, calc_cf, known,
    check_sum, dde_request_number, dde_request, dde_initiate,
    // clang-format on
};

/// What a `call` statement can name.
enum class builtin_procedure : std::uint8_t {
    // clang-format off
    clear_all, clear_value, display, system, sound, showpic, hyperadvice, save_values,
    restore_values, show_mdi_window, dde_install, dde_uninstall, dde_execute, dde_poke_number,
    dde_poke, dde_terminate, dde_terminate_all, my_msg, clear_dialog, clear_dialogue, set_colordef,
    opengraph, pause, bgi_pic, bgi_pic_x, closegraph,
    // clang-format on
};

struct function_info {
    builtin_function id;
    std::string_view name;
    std::vector<par_type> arguments;
    par_type result;
};

struct procedure_info {
    builtin_procedure id;
    std::string_view name;
    std::vector<par_type> arguments;
};

/// The built-in of exactly this name, letter case included; null for none. The other names that the
/// configuration table gives are not known here: the parser has replaced them.
const function_info* function_signature(std::string_view name);
const procedure_info* procedure_signature(std::string_view name);

/// The parameter that is a call's only argument; null for other arguments. `known` and
/// `clear_value` take its name instead of its value.
const kb_name* sole_parameter(const expr_list& arguments);

} // namespace zolt
