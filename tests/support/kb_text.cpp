/*
 * Turns knowledge bases written as text into stored objects for tests, and generates large ones.
 * object_texts cuts the text, define_all parses each piece into the store in order, and an error
 * leaves the earlier pieces stored.
 */
#include "support/kb_text.h"

#include "language/parser.h"

#include <stdexcept>

namespace zolt::test {

std::vector<std::string_view> object_texts(std::string_view text) {
    // A blank text gives npos here, and remove_prefix must not go beyond the size.
    text.remove_prefix(std::min(text.find_first_not_of(" \n"), text.size()));
    std::vector<std::string_view> objects;
    for (std::size_t line = 0; !text.empty();) {
        // This moves just past the next line feed, or to the end if there is none. The first line
        // is stepped over untested, so even a text without a keyword yields an object.
        line = std::min(text.find('\n', line), text.size() - 1) + 1;
        const std::string_view rest = text.substr(line);
        if (rest.empty() || rest.starts_with("parameter ") || rest.starts_with("section ")) {
            objects.push_back(text.substr(0, line));
            text = rest;
            line = 0;
        }
    }
    return objects;
}

void define_all(test_store& store, std::string_view text) {
    for (const std::string_view object : object_texts(text)) {
        const auto kind = declared_kind(store.config, object).value_or(object_kind::title);
        const auto result = parse_object(store.kb, store.config, kind, std::string(object));
        if (const auto* error = std::get_if<parse_error>(&result))
            throw std::runtime_error(
                rt_format("% at % in: %", error->message, error->position, object));
    }
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void prepend_config(test_store& store, std::string_view rows) {
    store.config.load(rt_format("%\n%", rows, config_facts::default_text()));
}

std::string generated_kb(int parameters) {
    const auto operand = [&](int number) {
        // With 3 parameters, p1 rests on p2 and p3, while p2 gets 10004 and 10005, numbers past
        // the last parameter becoming constants.
        return number <= parameters ? rt_format("p%", number) : rt_format("%", 10000 + number % 97);
    };
    std::string text = "section start : 'Generated'\nadvice 'The result is ' p1\n";
    for (int number = 1; number <= parameters; ++number) {
        const std::string left = operand(2 * number);
        const std::string right = operand(2 * number + 1);
        text += rt_format("parameter p% : 'The generated quantity no. %'\ntype number\nrules\n"
                          "  (% + %) / 2 if % > %,\n"
                          "  % / 2 + 1.5.\n",
                          number, number, left, right, left, right, right);
    }
    return text;
}

} // namespace zolt::test
