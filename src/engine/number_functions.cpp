/*
 * Computes the arithmetic and certainty-factor functions, trying the integer cases before the
 * general one. Division and remainder go first, then increments and extremes of values held as
 * integers, which can keep their type. Whatever is left is read as reals and dispatched by how
 * many arguments could be read. An empty result passes straight up as failure.
 */
#include "engine/number_functions.h"

#include <limits>

namespace zolt {
namespace {

using fn = builtin_function;

maybe_value integer_value(double whole) {
    using limits = std::numeric_limits<std::int16_t>;
    if (whole < limits::min() || whole > limits::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
double rounded(double x) {
    return std::floor(x + 0.5);
}

// An argument outside a function's domain gives no finite result.
maybe_value real_function(fn function, double x) {
    switch (function) {
    case fn::sin:
        return real_value(std::sin(x));
    case fn::cos:
        return real_value(std::cos(x));
    case fn::tan:
        return real_value(std::tan(x));
    case fn::arctan:
        return real_value(std::atan(x));
    case fn::exp:
        return real_value(std::exp(x));
    case fn::ln:
        return real_value(std::log(x));
    case fn::log:
        return real_value(std::log10(x));
    case fn::sqrt:
        return real_value(std::sqrt(x));
    case fn::sqr:
        return real_value(x * x);
    case fn::abs:
        return std::abs(x);
    case fn::not_cf:
        return 0 - x;
    case fn::frac:
        return x - std::trunc(x);
    case fn::int_:
    case fn::trunc:
        return integer_value(std::trunc(x));
    case fn::round:
        return integer_value(rounded(x));
    case fn::inc:
        return x + 1;
    case fn::dec:
        return x - 1;
    default:
        return std::nullopt;
    }
}

// Factors of the same sign reinforce each other: 0.6 and 0.5 give 0.5 + 0.6 * 0.5 = 0.8. Opposite
// signs weaken each other: 0.6 and -0.5 give 0.1 / 0.5 = 0.2. For 1 and -1 the quotient is 0 / 0,
// which real_value refuses.
maybe_value combine_cf(double a, double b) {
    if (a >= 0 && b >= 0)
        return real_value(b + a * (1 - b));
    if (a < 0 && b < 0)
        return real_value(b + a * (1 + b));
    return real_value((a + b) / (1 - std::min(std::abs(a), std::abs(b))));
}

maybe_value real_function(fn function, double x, double y) {
    switch (function) {
    case fn::power:
        return x > 0 ? real_value(std::pow(x, y)) : std::nullopt;
    case fn::min:
        return std::min(x, y);
    case fn::max:
        return std::max(x, y);
    case fn::calc_cf:
        return combine_cf(x, y);
    default:
        return std::nullopt;
    }
}

maybe_value check_sum(double a, double b, double c) {
    // For 4, 5 and 6 the sum is 4 + 10 + 18 = 32, and the remainder by 11 is 10, held as a real.
    const double sum = rounded(a + 2 * b + 3 * c);
    const bool fits = sum >= 0 && sum <= std::numeric_limits<std::uint16_t>::max();
    return fits ? maybe_value(std::fmod(sum, 11)) : std::nullopt;
}

maybe_value integer_division(fn function, const call_arguments& arguments) {
    const auto x = arguments.integer(0);
    const auto y = arguments.integer(1);
    if (!x || !y || *y == 0)
        return std::nullopt;
    // The quotient is cut towards zero and the remainder takes the sign of x: -7 and 2 give -3 and
    // -1.
    const int result = function == fn::div ? *x / *y : *x % *y;
    return integer_value(result);
}

// The functions that give an integer for integers and a real for reals.
maybe_value integer_function(fn function, const call_arguments& arguments) {
    const auto* x = arguments.as<std::int16_t>(0);
    const auto* y = arguments.as<std::int16_t>(1);
    // The sum is computed in int, so 32767 + 1 does not wrap: whole_value makes it the real 32768.
    if (x && (function == fn::inc || function == fn::dec))
        return whole_value(function == fn::inc ? *x + 1 : *x - 1);
    if (x && y && (function == fn::min || function == fn::max))
        return function == fn::min ? std::min(*x, *y) : std::max(*x, *y);
    return std::nullopt;
}

} // namespace

maybe_value number_function(builtin_function function, const call_arguments& arguments) {
    if (function == fn::div || function == fn::mod)
        return integer_division(function, arguments);
    if (auto whole = integer_function(function, arguments))
        return whole;

    const auto x = arguments.real(0);
    const auto y = arguments.real(1);
    const auto z = arguments.real(2);
    // This must come before the test for two arguments, which three would also pass.
    if (function == fn::check_sum)
        return x && y && z ? check_sum(*x, *y, *z) : std::nullopt;
    if (x && y)
        return real_function(function, *x, *y);
    return x ? real_function(function, *x) : std::nullopt;
}

} // namespace zolt
