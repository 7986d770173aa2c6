#pragma once

#include "platform/rt/error.h"
#include "store/config_facts.h"

#include <functional>

namespace zolt {

/// Where boxes appear: on the screen, or in the record of a test. Both wait for the user.
class box_display {
public:
    virtual ~box_display() = default;

    virtual void info_box(std::string_view caption, std::string_view text) = 0;

    /// With the stop icon and the caption "Error".
    virtual void stop_box(std::string_view text) = 0;
};

/// Tells the user of messages and errors, and retries file operations.
class reports {
public:
    /// Also takes on the table's notices of missing keys.
    reports(config_facts& config, box_display& display);
    reports(const reports&) = delete;
    reports& operator=(const reports&) = delete;

    /// The file whose texts of error codes come before the built-in ones.
    void set_error_filename(std::string file) { error_filename_ = std::move(file); }

    box_display& display() const { return display_; }

    void msg_box(std::string_view text) const;
    void msg_box_key(msg_key key) const { msg_box(config_.msg_text(key)); }
    void error_box(std::string_view text) const;
    void error_box_key(msg_key key) const { error_box(config_.msg_text(key)); }

    void show_runtime_error(rt_code code) const;
    void show_file_error(std::string_view file, rt_code code) const;

    /// Reports a text of facts that failed to load, with the place of the fault.
    void report_consult_error(std::string_view file, const rt_error& error) const;

    /// Runs a file operation and shows each `rt_error` that it raises. It is tried again, a few
    /// times, while the file is busy or access is denied, since the user may have seen to that.
    [[nodiscard]] bool file_error_retry(std::string_view file,
                                        const std::function<void()>& operation) const;

    [[nodiscard]] bool write_text_file_retry(const std::string& file, std::string_view text) const;

    /// Reads a file of facts and hands its text to `load`, which raises `rt_error` at a faulty
    /// line. The reading is retried silently; a failure goes through `report_consult_error`.
    [[nodiscard]] bool load_facts_file(const std::string& file,
                                       const std::function<void(std::string_view)>& load) const;

private:
    const config_facts& config_;
    box_display& display_;
    std::string error_filename_;
};

} // namespace zolt
