#pragma once

#include "language/parser.h"
#include "shell/program_test.h"
#include "support/kb_text.h"

namespace zolt::test {

/// The running program, for tests that put a knowledge base into it and consult it.
struct consultation_test : program_test {
    void SetUp() override { start(); }

    /// Takes the knowledge base as `define_all` does.
    void define(std::string_view text) {
        const config_facts& config = program->store().config;
        for (const std::string_view object : object_texts(text)) {
            const auto stored = parse_object(kb(), config, declared_kind(config, object).value(),
                                             std::string(object));
            ASSERT_TRUE(std::holds_alternative<kb_name>(stored)) << object;
        }
        // Any command brings the menus up to date.
        user.menu("Help/About");
        user.ok();
    }

    void begin() { user.menu("Consult/Begin Consultation"); }
};

} // namespace zolt::test
