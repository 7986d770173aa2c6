#pragma once

// Printing on the one current printer, which is looked for only when it is first needed.

#include "platform/wl/font.h"
#include "platform/wl/types.h"

#include <functional>
#include <string_view>

namespace zolt {

/// Lets the user choose the current printer, or a file, and its settings.
void wl_print_dialog();

/// The pages of a print job. Lengths are in the printer's dots, and points lie in the printable
/// area.
class wl_print_job {
public:
    virtual ~wl_print_job() = default;

    virtual wl_size page_size() const = 0;
    virtual int dots_per_inch() const = 0;

    virtual void use_font(const wl_font& font) = 0;
    virtual double text_width(std::string_view text) const = 0;

    /// Fails when the user has cancelled the job.
    [[nodiscard]] virtual bool begin_page() = 0;

    /// One line, from its top left corner.
    virtual void write_text_at(pnt point, std::string_view text) = 0;
};

/// Prints what `write_pages` writes; a job that takes long shows its name and can be cancelled.
/// Unless the current printer is a real one the user is first asked where to print, and may
/// decline. Raises `rt_error` when the printer or the file fails.
void wl_print(std::string_view name, const std::function<void(wl_print_job&)>& write_pages);

} // namespace zolt
