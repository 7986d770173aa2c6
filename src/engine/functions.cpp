/*
 * Answers calls to built-in functions by name. call_function looks up the signature;
 * function_result checks the number of arguments, handles time, chance and `known` itself, and
 * tries the rest as a number function and then as a text function. Apart from `min` and `max` of
 * two values, a call that yields nothing is reported and gives an empty text, so that evaluation
 * can go on.
 */
#include "engine/functions.h"

#include "engine/number_functions.h"
#include "engine/text_functions.h"
#include "platform/rt/clock.h"

namespace zolt {
namespace {

using fn = builtin_function;

std::string two_digits(int number) {
    return rt_format(number < 10 ? "0%" : "%", number);
}

std::string time_text() {
    const rt_time now = rt_time_of_day();
    return rt_format("%.%.%", two_digits(now.hours), two_digits(now.minutes),
                     two_digits(now.seconds));
}

maybe_value random_integer(std::mt19937& generator, std::optional<std::int16_t> count) {
    if (!count || *count < 1)
        return std::nullopt;
    // Both bounds are included: a count of 6 gives 0 to 5, and a count of 1 gives 0 each time.
    return whole_value(std::uniform_int_distribution(0, *count - 1)(generator));
}

// Fails for an illegal call.
maybe_value function_result(engine_state& state, const function_info& function,
                            const call_arguments& arguments) {
    if (arguments.size() != function.arguments.size()) {
        // These three give 0 for whatever they cannot read.
        const bool lenient =
            function.id == fn::pos || function.id == fn::ival || function.id == fn::rval;
        // The empty argument list makes text_function answer as it does for arguments it cannot
        // read.
        return lenient ? text_function(state, function.id, call_arguments({})) : std::nullopt;
    }
    switch (function.id) {
    case fn::time:
        return time_text();
    case fn::random:
        return std::uniform_real_distribution()(state.generator);
    case fn::randomint:
        return random_integer(state.generator, arguments.integer(0));
    case fn::known:
        // The argument has been evaluated by now: a text value `age` asks about the parameter of
        // that name.
        if (const std::string* name = arguments.text(0))
            return truth_value(state.kb.values.find(*name) != nullptr);
        return std::nullopt;
    default:
        break;
    }
    if (auto number = number_function(function.id, arguments))
        return number;
    return text_function(state, function.id, arguments);
}

} // namespace

maybe_value call_function(engine_state& state, std::string_view name,
                          std::span<const kb_value> values) {
    const call_arguments arguments(values);
    if (const function_info* function = function_signature(name)) {
        maybe_value result = function_result(state, *function, arguments);
        const bool is_extreme = function->id == fn::min || function->id == fn::max;
        // With two arguments the count is right, so the failure goes to the caller without a box
        // here; with another count it is an illegal call like the rest.
        if (result || (is_extreme && values.size() == 2))
            return result;
    }
    arguments.report_illegal(state, "func_error", name);
    return std::string();
}

} // namespace zolt
