#include "platform/wl/qt/printing.h"

#include "driver/driver.h"
#include "platform/wl/qt/convert.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace zolt::test {
namespace {

std::vector<std::string> pages_of(const QString& file) {
    if (!QFile::exists(file))
        return {};
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext cannot read " + file.toStdString());

    // A form feed ends each page.
    std::vector<std::string> pages;
    for (const QByteArray& page : reader.readAllStandardOutput().split('\f'))
        pages.push_back(page.toStdString());
    pages.pop_back();
    return pages;
}

} // namespace

std::vector<std::string> driver::print_to_pdf(const std::string& file,
                                              const std::function<void()>& start_printing) {
    // Before anything can reach a real printer of this machine.
    QPrinter& printer = qt::current_printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qt::to_qt(file));
    printer.setPageSize(QPageSize(QPageSize::A4));

    start_printing();
    auto* asked = qobject_cast<QPrintDialog*>(dialog_widget());
    if (!asked)
        throw std::runtime_error("nothing is being printed; the dialog is \"" + dialog() + '"');
    run([asked] { asked->accept(); });
    while (qobject_cast<QProgressDialog*>(dialog_widget()))
        run([] {});
    return pages_of(qt::to_qt(file));
}

} // namespace zolt::test
