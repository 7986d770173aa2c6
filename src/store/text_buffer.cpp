/*
 * Collects text up to a limit and hands it over whole or not at all.
 */
#include "store/text_buffer.h"

#include <utility>

namespace zolt {

void text_buffer::text_buf_add(std::string_view piece) {
    // The length grows even for dropped pieces, so after one overflow no later piece is added.
    length_ += rt_length(piece);
    if (length_ <= limit)
        text_ += piece;
}

std::optional<std::string> text_buffer::text_buf_take() {
    std::string text = std::exchange(text_, {});
    if (std::exchange(length_, 0) <= limit)
        return text;
    report_.error_box_key("text_to_big_err");
    return std::nullopt;
}

} // namespace zolt
