// Any bytes give facts or a fault, and facts that were read are written in a form that reads back.

#include "platform/rt/encoding.h"
#include "platform/rt/error.h"
#include "platform/rt/utility.h"
#include "store/config_facts.h"
#include "store/kb_terms.h"

#include <cstdint>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = rt_decode_text({reinterpret_cast<const char*>(data), size});
    try {
        static config_facts config;
        config.load(text);
    } catch (const rt_error&) {
    }

    std::string written;
    try {
        read_kb_terms(text, [&](kb_fact&& fact) {
            std::visit(overloaded{[](const state_fact&) {},
                                  [&](const auto& held) { write_kb_term(written, held); }},
                       fact);
        });
    } catch (const rt_error&) {
    }
    read_kb_terms(written, [](kb_fact&&) {});
    return 0;
}
