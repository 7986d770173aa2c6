// What was read from any text is either refused by the writer, or written as a file that reads
// without a fault and is then written the same again.

#include "files/text_format.h"
#include "fuzz_host.h"
#include "platform/rt/encoding.h"

#include <cstdint>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const config_facts config;
    kb_facts kb;
    std::ignore =
        read_text_kb(kb, config, rt_decode_text({reinterpret_cast<const char*>(data), size}));

    const auto written = write_text_kb(kb, config);
    if (const auto* file = std::get_if<std::string>(&written)) {
        kb_facts reopened;
        test::require(!read_text_kb(reopened, config, *file));
        test::require(reopened.title == kb.title);
        test::require(std::get<std::string>(write_text_kb(reopened, config)) == *file);
    }
    return 0;
}
