/*
 * Evaluates the built-in functions that take or make texts. `text_function` chooses a case by the
 * function and passes the arguments to a small helper, which returns nothing when they are
 * illegal, so that the whole call fails. Lengths and cuts go through `rt_length` and `rt_substr`
 * rather than the string's own size, and positions that the knowledge base sees count from 1.
 * Besides their results, two helpers can open a message box through `store.report`.
 */
#include "engine/text_functions.h"

#include "platform/rt/encoding.h"
#include "store/text_buffer.h"

namespace zolt {
namespace {

using fn = builtin_function;

kb_value count_value(std::size_t count) {
    return whole_value(static_cast<std::int64_t>(count));
}

maybe_value character_text(std::optional<std::int16_t> code) {
    if (!code)
        return std::nullopt;
    std::string text;
    // The low byte alone decides: 321 is 256 + 65 and gives the same "A" as 65. A low byte of 0,
    // as in 0 or 256, gives an empty text and not a failure.
    if (const auto low_bits = static_cast<std::uint8_t>(*code))
        rt_append_char(text, rt_from_cp437(low_bits));
    return text;
}

maybe_value number_text(const knowledge& store, const call_arguments& arguments) {
    if (const auto real = arguments.real(0))
        return rt_short_real_text(*real);
    // Both ways out of here fail, but an unsolveable value is reported to the user first, while
    // any other argument that is no number fails silently.
    if (const auto* held = arguments.as<truth>(0); held && *held == truth::unsolveable)
        store.report.error_box_key("answ_intg_err");
    return std::nullopt;
}

maybe_value concat(const std::string* first, const std::string* second) {
    if (!first || !second || rt_length(*first) + rt_length(*second) > text_buffer::limit)
        return std::nullopt;
    return *first + *second;
}

// The text before or after its first characters.
maybe_value split_text(const knowledge& store, fn function, const call_arguments& arguments) {
    const auto* count = arguments.as<std::int16_t>(0);
    const std::string* text = arguments.text(1);
    if (!count || !text || *count < 0)
        return std::nullopt;
    // A count beyond the end is reported and gives an empty text, so the calling expression goes
    // on. A count equal to the length is legal. The count is signed and the length is not, hence
    // `std::cmp_greater`.
    if (std::cmp_greater(*count, rt_length(*text))) {
        store.report.display().stop_box(store.config.msg_format("endstr_err", *count, *text));
        return std::string();
    }
    const auto cut = static_cast<std::size_t>(*count);
    // With 2 and "abcde", `startstr` gives "ab", while `endstr` and `ending` both give "cde".
    return std::string(function == fn::startstr ? rt_substr(*text, 0, cut) : rt_substr(*text, cut));
}

// A stretch of the text, or the text without it.
maybe_value cut_text(fn function, const call_arguments& arguments) {
    const std::string* text = arguments.text(0);
    const auto position = arguments.integer(1);
    const auto length = arguments.integer(2);
    if (!text || !position || !length || *position < 1 || *length < 0)
        return std::nullopt;
    const auto first = static_cast<std::size_t>(*position - 1);
    const auto count = static_cast<std::size_t>(*length);
    // Nothing is clipped to the end. In a text of 5, position 4 with length 2 passes as 3 + 2 = 5,
    // and length 3 fails. Position 6 passes with length 0.
    if (first + count > rt_length(*text))
        return std::nullopt;
    if (function == fn::copy)
        return std::string(rt_substr(*text, first, count));
    // From "abcde", position 2 and length 3 leave "a" and "e", joined to "ae"; `copy` would have
    // given "bcd".
    return std::string(rt_substr(*text, 0, first)).append(rt_substr(*text, first + count));
}

maybe_value position_in(const std::string* wanted, const std::string* text) {
    // `find` would report an empty text at offset 0 and so give position 1; it is made a failure
    // instead. An argument that is missing gives 0 below, like a text that is not found.
    if (wanted && text && wanted->empty())
        return std::nullopt;
    const std::size_t found = wanted && text ? text->find(*wanted) : std::string::npos;
    if (found == std::string::npos)
        return count_value(0);
    // `found` is an offset in bytes, so the part before it is measured again with `rt_length`. For
    // "cd" in "abcd" that part is "ab", which gives 2 + 1 = 3.
    return count_value(rt_length(std::string_view(*text).substr(0, found)) + 1);
}

std::int16_t integer_in(std::string_view text) {
    // For a text of blanks alone the search gives `npos`, and adding 1 wraps to 0, so an empty
    // view is converted. What cannot be converted counts as 0.
    return rt_text_to_integer(text.substr(0, text.find_last_not_of(" \t\r\n") + 1)).value_or(0);
}

} // namespace

maybe_value text_function(const knowledge& store, builtin_function function,
                          const call_arguments& arguments) {
    const std::string* text = arguments.text(0);
    switch (function) {
    case fn::upcase:
        return text ? maybe_value(rt_upper(*text)) : std::nullopt;
    case fn::lowcase:
        return text ? maybe_value(rt_lower(*text)) : std::nullopt;
    case fn::strlen:
        return text ? maybe_value(count_value(rt_length(*text))) : std::nullopt;
    case fn::chr:
        return character_text(arguments.integer(0));
    case fn::str:
        return number_text(store, arguments);
    case fn::concat:
        return concat(text, arguments.text(1));
    case fn::startstr:
    case fn::endstr:
    case fn::ending:
        return split_text(store, function, arguments);
    case fn::copy:
    case fn::delete_:
        return cut_text(function, arguments);
    case fn::pos:
        return position_in(text, arguments.text(1));
    case fn::ival:
        // Here and in `rval` a missing text gives 0 and not a failure, just as a text that is no
        // number does.
        return text ? integer_in(*text) : std::int16_t{0};
    case fn::rval:
        return text ? rt_text_to_real(*text).value_or(0) : 0.0;
    default:
        return std::nullopt;
    }
}

} // namespace zolt
