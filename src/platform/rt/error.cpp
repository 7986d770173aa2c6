/*
 * Turns an error code into its texts. An error file, where one exists, is searched first and the
 * embedded table second; both go through the same loader. A code found in neither still gets a
 * general text, so a report is never empty.
 */
#include "platform/rt/error.h"

#include "embedded/error_texts.h"
#include "platform/rt/file.h"
#include "platform/rt/path.h"
#include "platform/rt/term.h"

#include <optional>

namespace zolt {
namespace {

struct error_text {
    std::uint16_t code = 0;
    std::string what;
    std::string remedy;

    static constexpr auto term =
        rt_record("error_text", &error_text::code, &error_text::what, &error_text::remedy);
};

std::optional<rt_error_texts> find_texts(std::string_view table, rt_code code) {
    std::optional<rt_error_texts> found;
    rt_db_load<error_text>(table, [&](error_text&& row) {
        // The first row with the code wins; later duplicates are passed over.
        if (!found && rt_code{row.code} == code)
            found = {std::move(row.what), std::move(row.remedy)};
    });
    return found;
}

} // namespace

rt_error::rt_error(rt_code code, std::size_t position)
    : std::runtime_error(rt_texts_of_error(code).what), code_(code), position_(position) {}

rt_error_texts rt_texts_of_error(rt_code code, const std::string& error_file) {
    if (rt_file_exists(error_file)) {
        try {
            // If loading raises an error, a row already found is dropped too, and the built-in
            // table answers.
            if (auto texts = find_texts(rt_read_text(error_file), code))
                return *texts;
        } catch (const rt_error&) {
            // The error being reported matters more than this one.
        }
    }
    return find_texts(embedded::error_texts, code).value_or(rt_error_texts{"Unknown error.", ""});
}

} // namespace zolt
