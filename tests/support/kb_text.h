#pragma once

// Knowledge bases written as one text.

#include "support/test_store.h"

namespace zolt::test {

/// The texts of the objects: a new one begins at each line that begins with "parameter " or
/// "section ". Blank lines before the first are dropped.
std::vector<std::string_view> object_texts(std::string_view text);

/// Parses and stores each of the `object_texts`. Throws `std::runtime_error` at the first error.
void define_all(test_store& store, std::string_view text);

std::string repeated(std::string_view piece, int times);

/// The built-in configuration table with some rows put before its own, so that they prevail.
void prepend_config(test_store& store, std::string_view rows);

/// A knowledge base of the number parameters p1, p2 and so on, with two arithmetic rules each and
/// about 130 bytes of text. Each follows from the two below it in a binary tree, so section "start"
/// reaches them all through p1, asks nothing, and gives one advice.
std::string generated_kb(int parameters);

} // namespace zolt::test
