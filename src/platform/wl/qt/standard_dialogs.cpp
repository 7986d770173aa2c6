#include "platform/wl/standard_dialogs.h"

#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/font.h"
#include "platform/wl/qt/modal.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

namespace zolt {
namespace {

// A box grows with its text, and one taller than the screen hides its own button.
constexpr int max_box_lines = 30;
constexpr int max_box_characters = 2000;

void show_box(QMessageBox::Icon icon, std::string_view caption, std::string_view text) {
    const QString whole = qt::shown(text);
    const QString start = whole.left(max_box_characters).section(u'\n', 0, max_box_lines - 1);
    QMessageBox box(icon, qt::shown(caption), {}, QMessageBox::Ok, qt::dialog_parent());
    box.setTextFormat(Qt::PlainText);
    box.setText(start == whole ? whole : start + QStringLiteral("\n..."));
    if (start != whole)
        box.setDetailedText(whole);
    box.setDefaultButton(QMessageBox::Ok);
    qt::run_modal(box);
}

// Here "*.*" would hide the files that have no extension.
QString name_filter(const wl_file_filter& filter) {
    QString patterns = qt::to_qt(filter.pattern).replace(u';', u' ');
    return QStringLiteral("%1 (%2)").arg(
        qt::to_qt(filter.title), patterns.replace(QStringLiteral("*.*"), QStringLiteral("*")));
}

// Wide enough for a name beside its size, type and date.
constexpr int wide_characters = 110;

class file_dialog : public QFileDialog {
public:
    explicit file_dialog(const wl_file_request& request)
        : QFileDialog(qt::dialog_parent(), qt::shown(request.title),
                      request.directory.empty() ? QDir::currentPath()
                                                : qt::to_qt(request.directory)) {
        setOption(HideNameFilterDetails);
        QStringList filters;
        for (const wl_file_filter& filter : request.filters)
            filters.append(name_filter(filter));
        setNameFilters(filters);
        for (const wl_file_filter& filter : request.filters) {
            if (filter.pattern == request.pattern)
                selectNameFilter(name_filter(filter));
        }
        show_whole_details();
    }

    // The size, type and date columns start too narrow for what they show, even at twice the
    // size: they take the width of their texts, and the name the rest.
    void show_whole_details() {
        auto* details = findChild<QTreeView*>();
        if (!details)
            return;
        QHeaderView& header = *details->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header.count(); ++column)
            header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
        resize(fontMetrics().averageCharWidth() * wide_characters, height());
    }

    std::optional<std::string> chosen_file() {
        if (qt::run_modal(*this) != Accepted || selectedFiles().empty())
            return std::nullopt;
        return selectedFiles().front().toStdString();
    }
};

// A name typed without an extension takes the one the caller asked for, or that of another kind of
// file chosen below it, so that "plant" under "Text base" becomes plant.kbt. A filter of several
// patterns, or of all files, keeps the caller's extension.
class save_dialog : public file_dialog {
public:
    save_dialog(const wl_file_request& request, std::string_view extension)
        : file_dialog(request), extension_(qt::to_qt(extension)), first_kind_(kind_chosen()) {
        setAcceptMode(AcceptSave);
        for (const wl_file_filter& filter : request.filters)
            suffixes_.append(suffix_of(qt::to_qt(filter.pattern)));
    }

    void accept() override {
        const QString suffix =
            kind_chosen() == first_kind_ ? QString() : suffixes_.value(kind_chosen());
        setDefaultSuffix(suffix.isEmpty() ? extension_ : suffix);
        QFileDialog::accept();
    }

private:
    // With the details hidden, the chosen filter is known by its place in the list.
    [[nodiscard]] int kind_chosen() const {
        const auto* kinds = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        return kinds ? kinds->currentIndex() : -1;
    }

    static QString suffix_of(const QString& pattern) {
        static const QRegularExpression single(QStringLiteral(R"(^\*(\.[^*?;.]+)$)"));
        return single.match(pattern.trimmed()).captured(1);
    }

    QString extension_;
    int first_kind_;
    QStringList suffixes_;
};

} // namespace

void wl_info_box_titled(std::string_view caption, std::string_view text) {
    show_box(QMessageBox::Information, caption.empty() ? "Note" : caption, text);
}

void wl_error_box(std::string_view text) {
    show_box(QMessageBox::Critical, "Error", text);
}

std::optional<std::string> wl_ask_string(std::string_view caption, std::string_view prompt,
                                         std::string_view initial) {
    QInputDialog dialog(qt::dialog_parent());
    dialog.setWindowTitle(qt::shown(caption));
    dialog.setLabelText(qt::shown(prompt));
    dialog.setTextValue(qt::shown(initial));
    if (qt::run_modal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<wl_font> wl_font_dialog(const wl_font& initial) {
    QFontDialog dialog(qt::dialog_parent());
    // The dialog lists the installed families and their styles, so it is told which stand in.
    QFont font = qt::to_qt(initial);
    const QFontInfo installed(font);
    font.setFamily(installed.family());
    font.setStyleName(installed.styleName());
    dialog.setCurrentFont(font);
    if (qt::run_modal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return qt::from_qt(dialog.selectedFont());
}

std::optional<std::string> wl_open_file_dialog(const wl_file_request& request) {
    file_dialog dialog(request);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.chosen_file();
}

std::optional<std::string> wl_save_file_dialog(const wl_file_request& request,
                                               std::string_view extension) {
    save_dialog dialog(request, extension);
    return dialog.chosen_file();
}

} // namespace zolt
