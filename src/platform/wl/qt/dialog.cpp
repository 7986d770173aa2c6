/*
 * Builds dialogs from embedded forms and reports what the user does in them to one handler.
 * `form_dialog` finds the form by number, connects the controls that have an id, and sends their
 * signals through `notify`, which falls back to standard behaviour when the handler declines.
 * `tp_valuedlg` owns such a dialog through its window handle and runs it modally or leaves it
 * open. The free functions read and change single controls, and where a change would look like the
 * user's doing they silence its signals.
 */
#include "platform/wl/dialog.h"

#include "embedded/dialog_forms.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/wl/help.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/modal.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>

namespace zolt {
namespace {

// The sizes in the .ui files are for a font with lines of this height.
constexpr double designed_line_height = 15;

/// Turns what happens to the controls into `e_control`.
class form_dialog : public QDialog {
public:
    explicit form_dialog(wl_id number) : QDialog(qt::task_frame::current()) {
        const auto* form = std::ranges::find(embedded::dialog_forms, number.number(),
                                             &embedded::dialog_form::number);
        if (form == std::end(embedded::dialog_forms))
            throw rt_error(rt_code::window_gone);
        form->set_up(this);
        if (testAttribute(Qt::WA_Resized))
            resize((size() * std::max(1.0, fontMetrics().height() / designed_line_height))
                       .boundedTo(screen()->availableSize()));

        for (QWidget* control : findChildren<QWidget*>()) {
            // Controls without an id, such as plain labels, stay unheard.
            if (const auto id = qt::id_of(*control))
                listen_to(control, *id);
        }
    }

    /// Only for a modal run: any other dialog could outlive an owner that is itself a dialog.
    void belong_to(QWidget* owner) {
        if (owner == parentWidget())
            return;
        // Read before `setParent`, which moves the widget, so that a dialog keeps its place from
        // one run to the next. The window flags are passed on because without them the dialog
        // would become a part inside its owner.
        const std::optional<QPoint> place =
            testAttribute(Qt::WA_Moved) ? std::optional(pos()) : std::nullopt;
        setParent(owner, windowFlags());
        if (place)
            move(*place);
    }

    void centre_unless_moved() {
        // The size has to be final before the centre is worked out. Moving also sets `WA_Moved`,
        // so a dialog is centred once and later stays where it was left.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        if (!testAttribute(Qt::WA_Moved))
            move(screen()->availableGeometry().center() - rect().center());
    }

    // Escape and the window's close button arrive here. They are treated like a press of Cancel,
    // so the handler can keep the dialog open.
    void reject() override { notify({dialog_button::cancel}); }

private:
    void listen_to(QWidget* control, wl_id id) {
        const auto sends = [this, id](wl_notice notice) {
            return [this, id, notice] { notify({id, notice}); };
        };
        // Buttons, drop-downs and line edits use signals that only the user's action sends. Lists,
        // tabs and scroll bars also signal changes made by the program, which is why the setters
        // for lists and scroll bars below block signals.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, sends(wl_notice::clicked));
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            connect(list, &QListWidget::itemSelectionChanged, this, sends(wl_notice::changed));
            connect(list, &QListWidget::itemDoubleClicked, this, sends(wl_notice::activated));
        } else if (auto* drop_down = qobject_cast<QComboBox*>(control)) {
            connect(drop_down, &QComboBox::activated, this, sends(wl_notice::changed));
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            connect(line, &QLineEdit::textEdited, this, sends(wl_notice::changed));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            connect(tabs, &QTabWidget::currentChanged, this, sends(wl_notice::changed));
        } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
            connect(bar, &QScrollBar::valueChanged, this, sends(wl_notice::changed));
        }
    }

    void notify(const e_control& event) {
        // Signals sent before the dialog is shown or after it has closed are dropped. A handler
        // that returns true has the last word: for OK this leaves the dialog open, for instance
        // while an entry is wrong.
        if (!isVisible() || qt::deliver(this, event))
            return;
        if (event.control == dialog_button::ok || event.control == dialog_button::cancel)
            done(event.control.number());
        else if (event.control == dialog_button::help)
            wl_help_topic(wl_help_file::of_program(), help_context::users_guide);
    }
};

class lower_case_validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*caret*/) const override {
        // Text is rewritten rather than refused, so a typed capital appears as a small letter.
        text = qt::to_qt(rt_lower(text.toStdString()));
        return Acceptable;
    }
};

} // namespace

tp_valuedlg::tp_valuedlg(wl_id dialog, std::string_view title)
    : window_(qt::handle_of(new form_dialog(dialog))) {
    if (!title.empty())
        wl_put_window_text(window_, title);
    else if (wl_window_text(window_).empty())
        wl_put_window_text(window_, " "); // Or Qt puts in the application's internal name.
}

tp_valuedlg::~tp_valuedlg() {
    wl_dispose_window(window_);
}

wl_window tp_valuedlg::control(wl_id id) const {
    auto* found = qt::find_by_id<QWidget>(qt::widget_of(window_), id);
    // A missing control throws, so callers need not test the handle.
    if (!found)
        throw rt_error(rt_code::window_gone);
    return qt::handle_of(found);
}

wl_id tp_valuedlg::run(wl_handler handler) const {
    auto& dialog = qt::widget_as<form_dialog>(window_);
    // The handler is in place before the dialog appears and is taken out after it closes, so what
    // it captured by reference need only last for this call. The owner is looked up at each run,
    // since another dialog may be in front by then.
    wl_replace_event_handler(window_, std::move(handler));
    dialog.belong_to(qt::dialog_parent());
    dialog.centre_unless_moved();
    const int button = qt::run_modal(dialog);
    wl_replace_event_handler(window_, {});
    // Qt's own rejection code is 0, which is no button's number, and counts as Cancel.
    return button == 0 ? dialog_button::cancel : wl_id(button);
}

void tp_valuedlg::open(wl_handler handler) const {
    auto& dialog = qt::widget_as<form_dialog>(window_);
    // Unlike in `run`, the handler stays after this returns, so what it refers to must outlive the
    // open dialog.
    wl_replace_event_handler(window_, std::move(handler));
    dialog.centre_unless_moved();
    dialog.show();
    wl_focus_window(window_);
}

void tp_valuedlg::end(wl_id button) const {
    // Closes at once, without asking the handler as `notify` would.
    qt::widget_as<QDialog>(window_).done(button.number());
}

void wl_center_lines(wl_window field) {
    qt::widget_as<QTextEdit>(field).document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
}

bool wl_is_checked(wl_window button) {
    return qt::widget_as<QAbstractButton>(button).isChecked();
}

void wl_set_checked(wl_window button, bool checked) {
    qt::widget_as<QAbstractButton>(button).setChecked(checked);
}

void wl_copy_from_field(wl_window field) {
    auto& text = qt::widget_as<QPlainTextEdit>(field);
    // With nothing selected the whole text is copied, and it stays selected afterwards.
    if (!text.textCursor().hasSelection())
        text.selectAll();
    text.copy();
}

void wl_listbox_set_items(wl_window list, const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items)
        texts.append(qt::shown(item));
    const auto fill = [&](auto& widget) {
        // Clearing and filling would otherwise reach the handler as selections by the user. The
        // old selection is lost, so a row must be chosen after filling, not before.
        const QSignalBlocker quiet(widget);
        widget.clear();
        widget.addItems(texts);
    };
    if (auto* drop_down = qobject_cast<QComboBox*>(&qt::widget_of(list)))
        fill(*drop_down);
    else
        fill(qt::widget_as<QListWidget>(list));
}

void wl_listbox_select(wl_window list, std::optional<std::size_t> index) {
    // Row -1 leaves nothing selected in either kind of list.
    const int row = index ? static_cast<int>(*index) : -1;
    const QSignalBlocker quiet(qt::widget_of(list));
    if (auto* drop_down = qobject_cast<QComboBox*>(&qt::widget_of(list)))
        drop_down->setCurrentIndex(row);
    else
        qt::widget_as<QListWidget>(list).setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

std::optional<std::size_t> wl_listbox_selected_index(wl_window list) {
    int row = -1;
    if (const auto* drop_down = qobject_cast<QComboBox*>(&qt::widget_of(list)))
        row = drop_down->currentIndex();
    else if (const auto& rows = qt::widget_as<QListWidget>(list); !rows.selectedItems().empty())
        row = rows.row(rows.selectedItems().front());
    return row < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(row));
}

int wl_tab_current_page(wl_window tabs) {
    return qt::widget_as<QTabWidget>(tabs).currentIndex();
}

void wl_scrollbar_set_thumb(wl_window bar, int position, int limit) {
    auto& widget = qt::widget_as<QScrollBar>(bar);
    const QSignalBlocker quiet(widget);
    // The range goes first because the bar clips its value: with an old limit of 10, a position of
    // 50 would end up as 10.
    widget.setRange(0, limit);
    widget.setValue(position);
}

int wl_scrollbar_thumb(wl_window bar) {
    return qt::widget_as<QScrollBar>(bar).value();
}

void wl_restrict_to_lower_case(wl_window field) {
    auto& line = qt::widget_as<QLineEdit>(field);
    // The line edit is the validator's parent and deletes it.
    line.setValidator(new lower_case_validator(&line));
}

} // namespace zolt
