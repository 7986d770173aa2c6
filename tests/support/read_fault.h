#pragma once

#include "platform/rt/error.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt::test {

/// A text that a reader must refuse, with the code and position of its fault.
struct fault_case {
    std::string text;
    int code;
    std::size_t position;
};

/// Reads each text and expects its fault, with a text of its own for the code.
inline void expect_faults(const std::vector<fault_case>& cases,
                          const std::function<void(const std::string&)>& read) {
    for (const auto& [text, code, position] : cases) {
        std::optional<std::pair<int, std::size_t>> fault;
        try {
            read(text);
        } catch (const rt_error& error) {
            fault = {static_cast<int>(error.code()), error.position()};
        }
        EXPECT_EQ(fault, std::pair(code, position)) << text;
        EXPECT_NE(rt_texts_of_error(rt_code{code}).what, "Unknown error.") << code;
    }
}

} // namespace zolt::test
