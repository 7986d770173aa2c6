#pragma once

#include "platform/wl/picture.h"

#include <string_view>
#include <variant>

namespace zolt {

/// The kinds of line that the program records. They are texts because a log file may hold others.
namespace log_kind {
inline constexpr std::string_view question = "question";
inline constexpr std::string_view answer = "answer";
inline constexpr std::string_view advice = "advice";
inline constexpr std::string_view title;
} // namespace log_kind

namespace logged {

/// One line, without a line feed.
struct strobject {
    std::string kind;
    std::string text;
};

struct picobject {
    std::string name;

    /// Empty when the pictures database lacks it, as when the log is of another knowledge base.
    std::optional<wl_picture> picture;
    wl_size extent;
};

} // namespace logged

/// One entry of a dialog log.
using log_object = std::variant<logged::strobject, logged::picobject>;

} // namespace zolt
