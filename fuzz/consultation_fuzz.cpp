// Whatever part of a text parses can be consulted, answered and changed with What if; a question
// dialog is open exactly while its question waits; no value is ever stored without a parameter.

#include "fuzz_host.h"
#include "language/parser.h"
#include "support/kb_text.h"

#include <cmath>
#include <cstdint>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loading the configuration table would take most of each run.
    static test::fuzz_host host;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    host.reset(input);

    for (const auto text : test::object_texts(input)) {
        if (const auto kind = declared_kind(host.config, text))
            std::ignore = parse_object(host.kb, host.config, *kind, std::string(text));
    }
    host.play();

    for (const evalue& stored : host.kb.values) {
        const auto* real = std::get_if<double>(&stored.value);
        test::require(!stored.name.empty() && (!real || std::isfinite(*real)));
    }
    return 0;
}
