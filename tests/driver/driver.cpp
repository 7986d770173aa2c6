/*
 * Plays the user of the program's Qt widgets: an action finds its widget among those on the screen
 * and then hands the input to `run`, which delivers it as an event and returns once the program is
 * at rest. Lookups go through `require` before the event is posted, so a missing widget throws in
 * the test and not inside Qt's event delivery. Nothing found is kept between calls, because any
 * event may close a dialog or change the active child. Apart from the event loop the driver has no
 * state; queries read the widgets directly.
 */
#include "driver/driver.h"

#include "driver/event_loop.h"
#include "platform/wl/qt/convert.h"
#include "platform/wl/qt/registry.h"
#include "platform/wl/qt/task_frame.h"
#include "platform/wl/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace zolt::test {
namespace {

using qt::task_frame;

std::string without_mnemonic(QString label) {
    return label.remove(u'&').toStdString();
}

// The window check leaves out widgets of other dialogs that are children of this one, so `parent`
// must itself be a window. Widgets on a hidden tab page are not visible to Qt and drop out too. A
// null parent gives an empty list, which lets callers pass `dialog_widget()` unchecked.
template <class Widget>
QList<Widget*> visible(const QWidget* parent) {
    auto found = parent ? parent->findChildren<Widget*>() : QList<Widget*>();
    found.removeIf(
        [&](Widget* widget) { return !widget->isVisible() || widget->window() != parent; });
    return found;
}

// Turns a null lookup into an exception that quotes the current dialog, so that a failed test
// tells what was on the screen instead.
template <class Thing>
Thing& require(Thing* found, const driver& user, std::string_view wanted) {
    if (!found)
        throw std::runtime_error("no " + std::string(wanted) + " is at hand; the dialog is \"" +
                                 user.dialog() + '"');
    return *found;
}

QAction* action_in(const QWidget* menu, std::string_view label) {
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (without_mnemonic(action->text()) == label)
            return action;
    }
    return nullptr;
}

// The labels themselves can hold a "/".
QAction* action_at(std::string_view path) {
    const QWidget* menu = task_frame::get().menuBar();
    // The whole rest of the path is tried as a label before it is split at the first "/".
    // "Edit/Insert/File Name" is no entry of the menu bar, so the search enters "Edit", then
    // "Insert", and there finds "File Name". Only the last label may hold a "/" itself.
    while (!action_in(menu, path) && path.find('/') != std::string_view::npos) {
        const QAction* entry = action_in(menu, path.substr(0, path.find('/')));
        // An unknown entry or one without a submenu leaves a null menu, in which `action_in` finds
        // nothing, so the loop just runs out of slashes.
        menu = entry ? entry->menu() : nullptr;
        path.remove_prefix(path.find('/') + 1);
    }
    return action_in(menu, path);
}

QListWidgetItem* list_item(const QWidget* dialog, std::string_view text) {
    for (const QListWidget* list : visible<QListWidget>(dialog)) {
        if (const auto found = list->findItems(qt::to_qt(text), Qt::MatchExactly); !found.empty())
            return found.front();
    }
    return nullptr;
}

// Scrolls first, as the rectangle is relative to the viewport and an item out of sight would lie
// outside it. Since this changes the list, callers use it inside `run`.
QPoint place_of(const QListWidgetItem& item) {
    QListWidget* list = item.listWidget();
    list->scrollToItem(&item);
    return list->visualItemRect(&item).center();
}

// A scroll area draws its contents and takes the mouse in its viewport, so points are relative to
// that and not to the frame around it.
QWidget* surface_of(QWidget& widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    return area ? area->viewport() : &widget;
}

// Draws the surface afresh into an image. A point outside it gives black, the value of Qt's
// invalid colour.
wl_color color_in(QWidget& widget, pnt point) {
    const QColor color = surface_of(widget)->grab().toImage().pixelColor(qt::to_qt(point));
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

} // namespace

// The event loop needs the application object, so it is made here in the body, after the toolkit
// has started, and not as a member initializer.
driver::driver() {
    start_toolkit();
    loop_ = std::make_unique<event_loop>();
}

// An open modal dialog still waits in a nested call on the program's stack. It has to return
// before `loop_` is destroyed, which happens after this body.
driver::~driver() {
    cancel_modal_dialogs();
}

void driver::run(std::function<void()> code) {
    loop_->run(std::move(code));
    // There is no window manager to hand the focus on when a dialog closes.
    QWidget* active = QApplication::activeWindow();
    QWidget* top = dialog_widget() ? dialog_widget() : task_frame::current();
    // `top` is null before the task window opens and after it is disposed of. An active window
    // that is still visible keeps the focus. This calls the loop directly, since going through
    // `run` again could recurse without end if the activation had no effect.
    if (top && (!active || !active->isVisible()))
        loop_->run([top] { top->activateWindow(); });
}

void driver::menu(std::string_view path) {
    // A modal dialog blocks the menu bar, so the entry then counts as missing, just like a
    // disabled one. An unknown path already throws in `enabled`.
    QAction* action = modal_dialog_open() || !enabled(path) ? nullptr : action_at(path);
    require(action, *this, path);
    // A modeless dialog may have the focus; the frame takes it back, and the events of that
    // settle, before the command starts.
    run([] { task_frame::get().activateWindow(); });
    run([action] { action->trigger(); });
}

bool driver::enabled(std::string_view path) const {
    return require(action_at(path), *this, path).isEnabled();
}

// Goes to the native window, so that Qt itself finds the shortcut or the focused widget for it.
// Only the first combination of a sequence is sent.
void driver::key(std::string_view name) {
    QWindow* window = require(QApplication::activeWindow(), *this, "window").windowHandle();
    const QKeyCombination keys = QKeySequence(qt::to_qt(name))[0];
    run([=] { QTest::keyPress(window, keys.key(), keys.keyboardModifiers()); });
}

void driver::type(std::string_view text) {
    // The field is fixed here, so the whole text goes to it even if a character moves the focus.
    QWidget* field = &require(QApplication::focusWidget(), *this, "field");
    run([field, typed = qt::to_qt(text)] {
        for (const QChar character : typed) {
            // Ordinary characters are carried by the event's text alone, without a key code. A
            // line feed needs a real Return, as widgets recognise that key by its code.
            QKeyEvent press(QEvent::KeyPress, character == u'\n' ? Qt::Key_Return : Qt::Key_unknown,
                            Qt::NoModifier, character);
            QApplication::sendEvent(field, &press);
        }
    });
}

// An open pop-up menu takes every press, as it does for a user: a label that it lacks throws even
// if the dialog has such a button. Otherwise buttons come before tabs, and a disabled button is
// passed over.
void driver::press(std::string_view label) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QAction* action = action_in(popup, label);
        require(action && action->isEnabled() ? action : nullptr, *this, label);
        // The menu is closed in a turn of its own, so that the command does not start under an
        // open pop-up.
        run([popup] { popup->close(); });
        return run([action] { action->trigger(); });
    }
    for (QAbstractButton* button : visible<QAbstractButton>(dialog_widget())) {
        if (without_mnemonic(button->text()) == label && button->isEnabled())
            return run([button] { button->click(); });
    }
    for (QTabBar* tabs : visible<QTabBar>(dialog_widget())) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (without_mnemonic(tabs->tabText(index)) == label)
                return run([=] {
                    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
                });
        }
    }
    // Always throws: the null gives this case the same message as any other failed lookup.
    require<QWidget>(nullptr, *this, label);
}

void driver::press(wl_id button) {
    // An unknown id throws in `control`; a disabled button becomes null and throws in `require`
    // below.
    auto* found = enabled(button) ? &qt::widget_as<QAbstractButton>(control(button)) : nullptr;
    run([&pressed = require(found, *this, "enabled button")] { pressed.click(); });
}

// The first drop-down list that holds the item wins over any list box.
void driver::choose(std::string_view item) {
    for (QComboBox* drop_down : visible<QComboBox>(dialog_widget())) {
        if (const int index = drop_down->findText(qt::to_qt(item)); index >= 0)
            return run([=] {
                drop_down->setCurrentIndex(index);
                // Qt emits this signal only for a choice made by the user, not for
                // `setCurrentIndex`, so it is sent by hand.
                Q_EMIT drop_down->activated(index);
            });
    }
    const QListWidgetItem& found = require(list_item(dialog_widget(), item), *this, item);
    run([&found] {
        QTest::mouseClick(found.listWidget()->viewport(), Qt::LeftButton, {}, place_of(found));
    });
}

void driver::double_click(std::string_view item) {
    choose(item);
    // Looked up only after the first click has settled, since the program may have rebuilt its
    // list in answer to it.
    const QListWidgetItem& found = require(list_item(dialog_widget(), item), *this, item);
    run([&found] {
        QTest::mouseDClick(found.listWidget()->viewport(), Qt::LeftButton, {}, place_of(found));
    });
}

void driver::choose_file(std::string_view path, std::string_view filter) {
    auto& files = require(qobject_cast<QFileDialog*>(dialog_widget()), *this, "file dialog");
    if (!filter.empty()) {
        // The title is escaped because file kinds usually hold brackets, dots and stars. The first
        // match is taken in full, as `selectNameFilter` expects a complete entry.
        const QStringList matching = files.nameFilters().filter(
            QRegularExpression(u'^' + QRegularExpression::escape(qt::to_qt(filter))));
        require(matching.isEmpty() ? nullptr : &files, *this, "that kind of file");
        files.selectNameFilter(matching.front());
    }
    // `accept` is protected in QFileDialog but public in QDialog. It is virtual, so the file
    // dialog's own version still runs.
    QDialog& dialog = files;
    run([&dialog, name = qt::to_qt(path)] {
        // This is the object name of the field in Qt's own file dialog. It is there because
        // `start_toolkit` turns native dialogs off.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        dialog.accept();
    });
}

void driver::choose_font_size(int points) {
    auto& dialog = require(qobject_cast<QFontDialog*>(dialog_widget()), *this, "font dialog");
    run([&dialog, points] {
        // Only the family is carried over; weight and slant go back to normal.
        dialog.setCurrentFont(QFont(dialog.currentFont().family(), points));
        dialog.accept();
    });
}

std::string driver::ok() {
    // Must be read before the press, which may close the dialog.
    std::string shown = dialog();
    press("OK");
    return shown;
}

void driver::drag(wl_id control, pnt from, pnt to) {
    QWidget* surface = surface_of(qt::widget_of(this->control(control)));
    run([=] {
        QTest::mousePress(surface, Qt::LeftButton, {}, qt::to_qt(from));
        // A move changes no button, hence NoButton, but the left one is listed as held, which is
        // how Qt tells a drag from a hover. There is one move, straight to the end point.
        QMouseEvent move(QEvent::MouseMove, qt::to_qt(to), surface->mapToGlobal(qt::to_qt(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, qt::to_qt(to));
    });
}

void driver::click(pnt point, wl_button button) {
    QWidget* surface = surface_of(require(child_widget(), *this, "child window"));
    const auto pressed = button == wl_button::left ? Qt::LeftButton : Qt::RightButton;
    run([=] { QTest::mouseClick(surface, pressed, {}, qt::to_qt(point)); });
}

void driver::double_click(pnt point) {
    click(point);
    QWidget* surface = surface_of(*child_widget());
    run([=] { QTest::mouseDClick(surface, Qt::LeftButton, {}, qt::to_qt(point)); });
}

// Qt passes a move without a held button only to widgets with mouse tracking. The cursor is read
// after the program has reacted, and any shape but the pointing hand is reported as an arrow.
wl_cursor driver::hover(wl_id control, pnt point) {
    QWidget* surface = surface_of(qt::widget_of(this->control(control)));
    run([surface, at = qt::to_qt(point)] {
        QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, {}, {});
        QApplication::sendEvent(surface, &move);
    });
    return surface->cursor() == Qt::PointingHandCursor ? wl_cursor::pointing_hand
                                                       : wl_cursor::arrow;
}

void driver::overtype(wl_id control, std::string_view text) {
    auto* field = &qt::widget_as<QLineEdit>(this->control(control));
    run([field, typed = qt::to_qt(text)] {
        field->selectAll();
        // Replaces the selection as typing would, subject to the field's validator and length
        // limit. An empty text clears the field.
        field->insert(typed);
    });
}

void driver::scroll(wl_id control, int position) {
    auto* bar = &qt::widget_as<QScrollBar>(this->control(control));
    // Qt keeps the position within the range of the bar.
    run([=] { bar->setSliderPosition(position); });
}

void driver::close_dialog() {
    run([&dialog = require(dialog_widget(), *this, "dialog")] { dialog.close(); });
}

void driver::close_child() {
    run([&child = require(child_widget(), *this, "child window")] {
        // The child sits inside an MDI frame, and it is the frame that has the close box.
        child.parentWidget()->close();
    });
}

void driver::close_task_window() {
    run([] { task_frame::get().close(); });
}

void driver::activate(std::string_view child_caption) {
    for (QMdiSubWindow* child : task_frame::get().client().subWindowList()) {
        // A hidden child can still be in the list but is not on the screen. Of several with the
        // same caption the first is taken.
        if (!child->isHidden() && child->windowTitle() == qt::to_qt(child_caption))
            return run([child] { wl_focus_window(qt::handle_of(child->widget())); });
    }
    require<QWidget>(nullptr, *this, child_caption);
}

void driver::cancel_modal_dialogs() {
    // Asked anew each time, as cancelling one dialog can uncover the one below or bring up a
    // question, which is then cancelled as well.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        run([dialog] { dialog->done(QDialog::Rejected); });
}

std::string driver::dialog() const {
    const QWidget* top = dialog_widget();
    if (!top)
        return {};
    QStringList texts;
    for (const QWidget* widget : visible<QWidget>(top)) {
        // A label with a buddy only names an input field, so it is left out.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->buddy())
            texts.append(label->text());
        else if (widget->inherits("QPlainTextEdit") || widget->inherits("QTextEdit"))
            texts.append(widget->property("plainText").toString());
    }
    // Empty texts would show up as blank lines in the joined result.
    texts.removeAll(QString());
    return (top->windowTitle() + QStringLiteral(": ") + texts.join(u'\n')).toStdString();
}

bool driver::modal_dialog_open() const {
    return QApplication::activeModalWidget() != nullptr;
}

std::string driver::text(wl_id control) const {
    return wl_window_text(this->control(control));
}

// The methods that take a control's id find it here, so they throw alike when there is no dialog
// or no such control in it.
wl_window driver::control(wl_id id) const {
    auto* found = qt::find_by_id<QWidget>(require(dialog_widget(), *this, "dialog"), id);
    return qt::handle_of(&require(found, *this, "control"));
}

bool driver::enabled(wl_id control) const {
    return qt::widget_of(this->control(control)).isEnabled();
}

wl_color driver::color_at(wl_id control, pnt point) const {
    return color_in(qt::widget_of(this->control(control)), point);
}

std::vector<std::string> driver::items() const {
    // `value(0)` gives null for an empty list, where `front` would be undefined, so `require` can
    // report it. Only the first visible list is read.
    const auto& list = require(visible<QListWidget>(dialog_widget()).value(0), *this, "list");
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text().toStdString());
    return texts;
}

std::string driver::selected_item() const {
    const auto& list = require(visible<QListWidget>(dialog_widget()).value(0), *this, "list");
    return list.selectedItems().empty() ? "" : list.selectedItems().front()->text().toStdString();
}

std::string driver::caption() const {
    return task_frame::get().windowTitle().toStdString();
}

std::string driver::status_left() const {
    return task_frame::get().status_field(0).text().toStdString();
}

std::string driver::status_right() const {
    return task_frame::get().status_field(1).text().toStdString();
}

std::string driver::messages() const {
    return task_frame::get().messages().toPlainText().toStdString();
}

std::string driver::clipboard() const {
    return QApplication::clipboard()->text().toStdString();
}

void driver::set_clipboard(std::string_view text) {
    QApplication::clipboard()->setText(qt::to_qt(text));
}

std::vector<std::string> driver::children() const {
    std::vector<std::string> captions;
    // Qt lists the windows in order of creation unless told otherwise.
    for (const QMdiSubWindow* child : task_frame::get().client().subWindowList()) {
        if (!child->isHidden())
            captions.push_back(child->windowTitle().toStdString());
    }
    return captions;
}

// Gives "" without a child window, where `child_text` throws.
std::string driver::child_caption() const {
    return child_widget() ? child_widget()->windowTitle().toStdString() : "";
}

std::string driver::child_text() const {
    // Read as a property, so it works for any widget that declares one of this name; for others
    // the text is empty.
    return require(child_widget(), *this, "child window")
        .property("plainText")
        .toString()
        .toStdString();
}

wl_color driver::child_pixel(pnt point) const {
    return color_in(require(child_widget(), *this, "child window"), point);
}

wl_size driver::child_scroll_range() const {
    // Null both when there is no child and when it is not a scroll area.
    const auto& area = require(qobject_cast<QAbstractScrollArea*>(child_widget()), *this, "view");
    return {area.horizontalScrollBar()->maximum(), area.verticalScrollBar()->maximum()};
}

void driver::screenshot(const std::string& file) const {
    QWidget* top = dialog_widget() ? dialog_widget() : &task_frame::get();
    top->grab().save(qt::to_qt(file));
}

// Modal dialogs come first because they block all others. The frame is asked for with `current`,
// which may give null, so that this also works while no task window is open; `run` and `dialog`
// rely on that.
QWidget* driver::dialog_widget() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const task_frame* frame = task_frame::current();
    auto dialogs = frame ? frame->findChildren<QDialog*>() : QList<QDialog*>();
    dialogs.removeIf([](const QDialog* dialog) { return !dialog->isVisible(); });
    return dialogs.empty() ? nullptr : dialogs.back();
}

QWidget* driver::child_widget() const {
    return task_frame::get().active_child();
}

} // namespace zolt::test
