/*
 * Prints through the application's own print dialog without a real printer, and looks at the
 * result as text or as ink. The shared printer is turned to an A4 PDF file, the caller starts the
 * printing, the dialog is accepted and the progress dialogs are waited out. Two command line tools
 * then read the file back: pdftotext for the words of each page, pdftoppm for the dots of the
 * first page.
 */
#include "platform/wl/qt/printing.h"

#include "driver/driver.h"
#include "platform/wl/qt/convert.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

#include <algorithm>
#include <sstream>

namespace zolt::test {
namespace {

/// What one of the PDF tools writes on its standard output.
QByteArray run_pdf_tool(const QString& tool, const QStringList& arguments, const QString& file) {
    QProcess run;
    run.start(tool, arguments);
    // The wait has no time limit. It also fails when the tool could not be started, so a tool that
    // is not installed ends in this exception too.
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() + " cannot read " + file.toStdString());
    return run.readAllStandardOutput();
}

std::vector<std::string> pages_of(const QString& file) {
    // A missing file means that nothing was printed and gives no pages; only a file that the tool
    // cannot read throws.
    if (!QFile::exists(file))
        return {};
    const QByteArray text = run_pdf_tool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}, file);

    // A form feed ends each page.
    std::vector<std::string> pages;
    for (const QByteArray& page : text.split('\f'))
        pages.push_back(page.toStdString());
    // The split leaves an empty piece after the last form feed: "one\ftwo\f" gives "one", "two"
    // and "". A split has at least one piece, so there is something to drop even when the tool
    // wrote nothing.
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
    // The cast gives null both for another dialog and for none, and the exception then names what
    // is open instead.
    auto* asked = qobject_cast<QPrintDialog*>(dialog_widget());
    if (!asked)
        throw std::runtime_error("nothing is being printed; the dialog is \"" + dialog() + '"');
    run([asked] { asked->accept(); });
    while (qobject_cast<QProgressDialog*>(dialog_widget()))
        run([] {});
    return pages_of(qt::to_qt(file));
}

// One flag for each row of dots on the first page, from the top; true when a dot in the row is
// darker than middle grey. At 150 dots an inch, index 150 lies one inch below the top edge.
std::vector<bool> inked_rows(const std::string& file) {
    const QString pdf = qt::to_qt(file);
    // A grey map: "P5", the width, the height, the largest value, one blank, a byte a dot.
    std::istringstream page(
        run_pdf_tool(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                      QStringLiteral("-singlefile"), pdf},
                     pdf)
            .toStdString());
    std::string magic;
    int width = 0;
    int height = 0;
    int largest = 0;
    page >> magic >> width >> height >> largest;
    // The last number is read up to the blank behind it. That blank must go, or each row would
    // start one byte too early.
    page.get();
    std::vector<bool> rows;
    std::string row(static_cast<std::size_t>(width), '\0');
    // A row that is cut short ends the loop and is not counted. The dots are compared as unsigned
    // bytes, because a light dot of 200 would be negative in a signed char and pass for ink.
    while (rows.size() < static_cast<std::size_t>(height) && page.read(row.data(), width))
        rows.push_back(std::ranges::any_of(
            row, [](char dot) { return static_cast<unsigned char>(dot) < 128; }));
    return rows;
}

} // namespace zolt::test
