#pragma once

#include "store/reports.h"

namespace zolt {

/// A display text that is built piece by piece and then taken whole, unless it has grown too long.
class text_buffer {
public:
    /// In characters.
    static constexpr std::size_t limit = 65504;

    explicit text_buffer(const reports& report) : report_(report) {}

    void text_buf_add(std::string_view piece);

    /// Empties the buffer. A text beyond the limit fails after an error box.
    [[nodiscard]] std::optional<std::string> text_buf_take();

private:
    const reports& report_;
    std::string text_;
    std::size_t length_ = 0;
};

} // namespace zolt
