#pragma once

#include "store/knowledge.h"

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {

/// The built-in table as the text of a definition file, without the texts of the keys.
inline std::string texts_without(std::initializer_list<std::string_view> keys) {
    std::string defaults(config_facts::default_text());
    for (const std::string_view key : keys) {
        const std::size_t start = defaults.find(rt_format("txt1(\"%\",", key));
        if (start != std::string::npos)
            defaults.erase(start, defaults.find('\n', start) + 1 - start);
    }
    return defaults;
}

/// An empty knowledge base with the built-in texts, whose boxes are recorded instead of shown.
struct test_store : box_display {
    kb_facts kb;
    config_facts config;
    reports report{config, *this};

    /// Each box as "caption: text".
    std::vector<std::string> boxes;

    knowledge store() { return {kb, config, report}; }
    std::vector<std::string> take_boxes() { return std::exchange(boxes, {}); }

    /// Loads the built-in texts without those of the keys.
    void drop_texts(std::initializer_list<std::string_view> keys) {
        config.load(texts_without(keys));
    }

    void info_box(std::string_view caption, std::string_view text) override {
        boxes.push_back(rt_format("%: %", caption, text));
    }
    void stop_box(std::string_view text) override { info_box("Error", text); }
};

} // namespace zolt::test
