/*
 * Holds the argument types of the built-in functions and procedures, and the result types of the
 * functions. Each kind has its own static table, filled at the first look-up and unchanged
 * afterwards, so a procedure's name is not found among the functions or the other way round. The
 * last function serves the built-ins that work on a parameter itself and not on its value.
 */
#include "language/builtins.h"

#include <unordered_map>

namespace zolt {
namespace {

// Info can be any copyable row type with a `name` that converts to a string view.
template <class Info>
class builtin_table {
public:
    // The keys are views and own no characters. They outlive the initializer list because the
    // names are string literals; a name built at run time would leave a dangling key. If two rows
    // had the same name, emplace would keep the first and drop the second without a sign.
    builtin_table(std::initializer_list<Info> rows) {
        for (const Info& row : rows)
            rows_.emplace(row.name, row);
    }

    // The pointer leads into the map and stays good as long as the table does, since no row is
    // added or removed after the constructor.
    const Info* find(std::string_view name) const {
        const auto row = rows_.find(name);
        return row == rows_.end() ? nullptr : &row->second;
    }

private:
    std::unordered_map<std::string_view, Info> rows_;
};

// With these short names a row reads like a signature: `{phrase, number, number}, phrase` for
// "copy" means a phrase and two numbers in, a phrase out.
constexpr par_type fact = par_type::fact;
constexpr par_type number = par_type::number;
constexpr par_type phrase = par_type::phrase;

} // namespace

const function_info* function_signature(std::string_view name) {
    using id = builtin_function;
    // The string is what a look-up matches. The enumerator differs from it where the word is a C++
    // keyword, as int_ does for "int" and delete_ for "delete". A new function needs an enumerator
    // and a row here: without the row the look-up gives null, and resolve_function_name rejects
    // the function's own name.
    static const builtin_table<function_info> functions{
        {id::sin, "sin", {number}, number},
        {id::cos, "cos", {number}, number},
        {id::tan, "tan", {number}, number},
        {id::arctan, "arctan", {number}, number},
        {id::exp, "exp", {number}, number},
        {id::ln, "ln", {number}, number},
        {id::log, "log", {number}, number},
        {id::power, "power", {number, number}, number},
        {id::sqrt, "sqrt", {number}, number},
        {id::sqr, "sqr", {number}, number},
        {id::int_, "int", {number}, number},
        {id::abs, "abs", {number}, number},
        {id::div, "div", {number, number}, number},
        {id::mod, "mod", {number, number}, number},
        {id::trunc, "trunc", {number}, number},
        {id::round, "round", {number}, number},
        {id::frac, "frac", {number}, number},
        {id::dec, "dec", {number}, number},
        {id::inc, "inc", {number}, number},
        {id::date, "date", {}, phrase},
        {id::time, "time", {}, phrase},
        {id::random, "random", {}, number},
        {id::randomint, "randomint", {number}, number},
        {id::ival, "ival", {phrase}, number},
        {id::rval, "rval", {phrase}, number},
        {id::chr, "chr", {number}, phrase},
        {id::str, "str", {number}, phrase},
        {id::upcase, "upcase", {phrase}, phrase},
        {id::lowcase, "lowcase", {phrase}, phrase},
        {id::concat, "concat", {phrase, phrase}, phrase},
        {id::startstr, "startstr", {number, phrase}, phrase},
        {id::endstr, "endstr", {number, phrase}, phrase},
        {id::ending, "ending", {number, phrase}, phrase},
        {id::strlen, "strlen", {phrase}, number},
        {id::copy, "copy", {phrase, number, number}, phrase},
        {id::delete_, "delete", {phrase, number, number}, phrase},
        {id::pos, "pos", {phrase, phrase}, number},
        {id::min, "min", {number, number}, number},
        {id::max, "max", {number, number}, number},
        {id::not_cf, "not_cf", {number}, number},
        {id::calc_cf, "calc_cf", {number, number}, number},
        {id::known, "known", {phrase}, fact},
        {id::check_sum, "check_sum", {number, number, number}, number},
        {id::dde_request_number, "dde_request_number", {number, phrase}, number},
        {id::dde_request, "dde_request", {number, phrase}, phrase},
        {id::dde_initiate, "dde_initiate", {phrase, phrase}, number},
    };
    return functions.find(name);
}

const procedure_info* procedure_signature(std::string_view name) {
    using id = builtin_procedure;
    // Rows have no result type, and empty braces mean a procedure without arguments. Overloads are
    // not possible, as the name alone is the key: that is why "dde_poke" and "dde_poke_number" are
    // separate rows.
    static const builtin_table<procedure_info> procedures{
        {id::clear_all, "clear_all", {}},
        {id::clear_value, "clear_value", {phrase}},
        {id::display, "display", {phrase}},
        {id::system, "system", {phrase}},
        {id::sound, "sound", {number, number}},
        {id::showpic, "showpic", {phrase}},
        {id::hyperadvice, "hyperadvice", {phrase, number}},
        {id::save_values, "save_values", {phrase}},
        {id::restore_values, "restore_values", {phrase}},
        {id::show_mdi_window, "show_mdi_window", {phrase}},
        {id::dde_install, "dde_install", {}},
        {id::dde_uninstall, "dde_uninstall", {}},
        {id::dde_execute, "dde_execute", {number, phrase}},
        {id::dde_poke_number, "dde_poke_number", {number, phrase, number}},
        {id::dde_poke, "dde_poke", {number, phrase, phrase}},
        {id::dde_terminate, "dde_terminate", {number}},
        {id::dde_terminate_all, "dde_terminate_all", {}},
        {id::my_msg, "my_msg", {phrase, phrase}},
        {id::clear_dialog, "clear_dialog", {}},
        {id::clear_dialogue, "clear_dialogue", {}},
        {id::set_colordef, "set_colordef", {phrase, number}},
        {id::opengraph, "opengraph", {}},
        {id::pause, "pause", {}},
        {id::bgi_pic, "bgi_pic", {phrase}},
        {id::bgi_pic_x, "bgi_pic_x", {phrase}},
        {id::closegraph, "closegraph", {}},
    };
    return procedures.find(name);
}

// The size is tested first because front() on an empty list is undefined. A lone `x` gives its
// name, while `x + 1` or two arguments give null. The result points into the arguments and must
// not outlive them.
const kb_name* sole_parameter(const expr_list& arguments) {
    const auto* reference = arguments.size() == 1 ? arguments.front().as<ex::c_var>() : nullptr;
    return reference ? &reference->name : nullptr;
}

} // namespace zolt
