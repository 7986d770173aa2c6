#include "platform/wl/qt/printing.h"

#include "platform/rt/error.h"
#include "platform/rt/file.h"
#include "platform/rt/utility.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/font.h"
#include "platform/wl/qt/modal.h"
#include "platform/wl/window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace zolt {
namespace qt {
namespace {

// A shorter job is over before its dialog could be read.
constexpr int quiet_milliseconds = 500;

enum class dialog_purpose { setting_up, printing };

bool run_print_dialog(dialog_purpose purpose) {
    QPrintDialog dialog(&current_printer(), dialog_parent());
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    if (purpose == dialog_purpose::setting_up) {
        dialog.setWindowTitle(QStringLiteral("Printer setup"));
        const auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
        if (QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
            accept->setText(QStringLiteral("OK"));
    }
    const bool accepted = run_modal(dialog) == QDialog::Accepted;
    // Copies that are chosen with the printer are not meant for every later job.
    if (purpose == dialog_purpose::setting_up)
        current_printer().setCopyCount(1);
    return accepted;
}

} // namespace

QPrinter& current_printer() {
    // Making it asks the print system for its printers, which can take seconds.
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        const wait_cursor waiting;
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

print_job::print_job(QPrinter& printer, std::string_view name)
    : printer_(printer), progress_(dialog_parent()) {
    printer_.setDocName(shown(name));
    progress_.setWindowModality(Qt::ApplicationModal);
    progress_.setRange(0, 0);
    progress_.setLabelText(shown(name));
    progress_.findChild<QLabel*>()->setTextFormat(Qt::PlainText);
    // Stops the timer by which it would show itself.
    progress_.reset();
    running_.start();
}

wl_size print_job::page_size() const {
    return {printer_.width(), printer_.height()};
}

int print_job::dots_per_inch() const {
    return printer_.resolution();
}

void print_job::use_font(const wl_font& font) {
    font_ = QFont(to_qt(font), &printer_);
}

double print_job::text_width(std::string_view text) const {
    return QFontMetricsF(font_, &printer_).horizontalAdvance(shown(text));
}

bool print_job::begin_page() {
    if (running_.hasExpired(quiet_milliseconds) && !progress_.wasCanceled()) {
        progress_.show();
        QCoreApplication::processEvents();
    }
    if (progress_.wasCanceled())
        return false;
    // The job starts with its first page, or one without pages would give an empty sheet.
    if (painter_.isActive() ? !printer_.newPage() : !start_painting())
        throw rt_error(rt_code::printer_fault);
    return true;
}

bool print_job::start_painting() {
    if (!painter_.begin(&printer_))
        return false;
    // Without it a line one pixel wide reaches the paper as an outline a tenth of a dot wide,
    // which a printer may leave out.
    painter_.setRenderHint(QPainter::Antialiasing);
    return true;
}

void print_job::write_text_at(pnt point, std::string_view text) {
    painter_.setFont(font_);
    painter_.drawText(point.x, point.y + painter_.fontMetrics().ascent(), shown(text));
}

bool print_job::end() {
    if (!painter_.isActive())
        return false;
    if (progress_.wasCanceled())
        printer_.abort();
    if (!painter_.end() || printer_.printerState() == QPrinter::Error)
        throw rt_error(rt_code::printer_fault);
    return !progress_.wasCanceled();
}

void print(std::string_view name, const std::function<void(print_job&)>& write_pages) {
    QPrinter& printer = current_printer();
    // Asking each time keeps one job from writing over the file of the last.
    const bool on_paper =
        printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
    if (!on_paper && !run_print_dialog(dialog_purpose::printing))
        return;

    const wait_cursor waiting;
    const QString file = printer.outputFileName();
    std::optional<rt_staged_file> staged;
    if (!file.isEmpty())
        printer.setOutputFileName(to_qt(staged.emplace(file.toStdString(), "").staged_path()));
    const scope_exit restore([&] {
        if (staged)
            printer.setOutputFileName(file);
    });

    print_job job(printer, name);
    write_pages(job);
    if (job.end() && staged)
        staged->commit();
}

} // namespace qt

void wl_print_dialog() {
    qt::run_print_dialog(qt::dialog_purpose::setting_up);
}

void wl_print(std::string_view name, const std::function<void(wl_print_job&)>& write_pages) {
    qt::print(name, write_pages);
}

} // namespace zolt
