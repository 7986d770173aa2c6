#pragma once

#include "platform/wl/printing.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProgressDialog>

class QPrinter;

namespace zolt::qt {

QPrinter& current_printer();

/// A print job whose pages can also be drawn on freely.
class print_job : public wl_print_job {
public:
    print_job(QPrinter& printer, std::string_view name);

    /// For use after `begin_page`.
    QPainter& painter() { return painter_; }

    wl_size page_size() const override;
    int dots_per_inch() const override;
    void use_font(const wl_font& font) override;
    double text_width(std::string_view text) const override;
    bool begin_page() override;
    void write_text_at(pnt point, std::string_view text) override;

    /// Hands the pages over, and says whether there were any and the job was not cancelled.
    [[nodiscard]] bool end();

private:
    [[nodiscard]] bool start_painting();

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    QProgressDialog progress_;
    QElapsedTimer running_;
};

/// `wl_print` for the layer's own components.
void print(std::string_view name, const std::function<void(print_job&)>& write_pages);

} // namespace zolt::qt
