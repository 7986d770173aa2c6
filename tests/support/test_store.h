#pragma once

#include "store/knowledge.h"

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {

/// An empty knowledge base with the built-in texts, whose boxes are recorded instead of shown.
struct test_store : box_display {
    kb_facts kb;
    config_facts config;
    reports report{config, *this};

    /// Each box as "caption: text".
    std::vector<std::string> boxes;

    knowledge store() { return {kb, config, report}; }
    std::vector<std::string> take_boxes() { return std::exchange(boxes, {}); }

    void info_box(std::string_view caption, std::string_view text) override {
        boxes.push_back(rt_format("%: %", caption, text));
    }
    void stop_box(std::string_view text) override { info_box("Error", text); }
};

} // namespace zolt::test
