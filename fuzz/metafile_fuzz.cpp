// Any bytes are refused, or give a metafile that can be drawn.

#include "driver/driver.h"
#include "platform/wl/qt/picture_content.h"

#include <cstdint>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::start_toolkit();
    if (const auto picture = wl_picture::decode(wl_picture_kind::metafile, {data, data + size}))
        picture->content().at_size({80, 60});
    return 0;
}
