// Whatever facts a file holds, however little sense they make, can be saved and opened again,
// checked and consulted.

#include "checker/checker.h"
#include "files/facts_format.h"
#include "files/text_format.h"
#include "fuzz_host.h"
#include "platform/rt/encoding.h"

#include <cstdint>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::fuzz_host host;
    const std::string text = rt_decode_text({reinterpret_cast<const char*>(data), size});
    host.reset(text);
    try {
        // A fault ends the reading, and the run goes on with whatever `host.kb` then holds.
        read_kb_facts(host.kb, text);
    } catch (const rt_error&) {
    }

    std::string saved;
    write_kb_facts(host.kb, [&](std::string_view piece) { saved += piece; });
    kb_facts reopened;
    // No handler here: what was just written must read back, so a fault escapes and ends the run
    // as a failure.
    read_kb_facts(reopened, rt_decode_text(std::move(saved)));
    test::require(reopened.parameters.size() == host.kb.parameters.size() &&
                  reopened.sections.size() == host.kb.sections.size());
    // The writer may refuse such facts, so its result is not looked at.
    std::ignore = write_text_kb(host.kb, host.config);

    host.play();
    std::ignore = check_kb(host.store());
    return 0;
}
