#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zolt {

/// The codes of run-time errors. Each has its texts in resources/zolt.err.
enum class rt_code {
    out_of_memory = 1010,
    second_fact = 1041,
    file_busy = 1101,

    integer_expected = 1401,
    real_expected = 1402,
    string_expected = 1403,
    character_expected = 1404,
    bracket_expected = 1405,
    list_end_expected = 1406,
    unknown_name = 1407,
    fields_expected = 1408,
    field_end_expected = 1409,
    block_expected = 1410,
    nested_too_deeply = 1412,
    fact_follows = 1413,

    window_gone = 6000,
    bad_picture = 6010,
    printer_fault = 6020,
    no_help_topic = 6030,

    file_not_found = 7002,
    path_not_found = 7003,
    access_denied = 7005,
    not_a_file = 7013,
    write_fault = 7029,
    read_fault = 7030,
    disk_full = 7039,
    file_too_large = 7040,
    bad_file_name = 7206,

    bad_database = 8001,
    database_fault = 8002,
};

/// The one exception of the program. `what()` is the first built-in text of the code.
class rt_error : public std::runtime_error {
public:
    explicit rt_error(rt_code code, std::size_t position = 0);

    rt_code code() const { return code_; }

    /// For a fault in a text of facts, the place of the faulty character, counted from 1 with two
    /// characters for each line end, as the file has them. Otherwise 0.
    std::size_t position() const { return position_; }

private:
    rt_code code_;
    std::size_t position_;
};

/// What went wrong, and what the user can do about it (often empty).
struct rt_error_texts {
    std::string what;
    std::string remedy;
};

/// The texts of a code from an error-message file, or the built-in ones when the file is absent,
/// damaged or silent about the code.
rt_error_texts rt_texts_of_error(rt_code code, const std::string& error_file = {});

} // namespace zolt
