/*
 * Carries out one randomly chosen user action per step and returns a short text saying what it
 * was. A step looks first for a popup menu, then a modal dialog, then modeless dialogs and child
 * windows, and falls back on the menu bar. The chosen target is passed down to a helper that
 * clicks, types, drags or presses a key through the driver. All choices draw from one generator,
 * so adding, dropping or reordering a draw changes everything that follows for a given seed.
 */
#include "random_user/random_user.h"

#include "platform/wl/qt/task_frame.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTabBar>
#include <QTest>

namespace zolt::test {
namespace {

using qt::task_frame;

// Field input of mixed kinds: empty, blank, plain words, whole and broken numbers, and text
// outside ASCII. 40000 is too large for a signed 16-bit integer.
constexpr std::array words{"",    " ",     "a",   "start", "3", "-1",
                           "2.5", "40000", "blå", "*a*",   "%", "e"};

// The entries share the names a, b, c, start and other, so texts entered at different times can
// refer to one another. Some form cycles: section other does start, and one version of a is
// computed from a itself.
constexpr std::array definitions{
    "section start advice 'Hello ' a if b do other assign a := a + 1",
    "section start do_section_of c if a > 2 advice picture 'a' 'seen' else",
    "section start call save_values('v.txt') call clear_all() call restore_values('v.txt') do "
    "other",
    "section other if not b (advice 'No' stop) if c = 'other' exit chain 'new'",
    "section other do start",
    "parameter a : 'the size' type number rules 2 * a if b. range 1 10 picture 'a'",
    "parameter a type text question 'Which ' c '?'",
    "parameter b type boolean explanation 'Because of ' a rules a > 1.",
    "parameter b type boolean",
    "parameter c type category options other - 'Other', start - 'Again'. picture 'a'",
    "*a*",
};

constexpr std::array keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Up,
                          Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Backspace,
                          Qt::Key_Delete, Qt::Key_End,    Qt::Key_PageDown, Qt::Key_Space};

// Adds to the list instead of replacing it, which lets the recursion gather the leaves of nested
// menus in one place. A submenu is entered whether or not its own action is enabled; only leaves
// are tested for that.
void collect_commands(const QWidget& menu, QList<QAction*>& commands) {
    for (QAction* action : menu.actions()) {
        if (action->menu())
            collect_commands(*action->menu(), commands);
        else if (action->isEnabled() && !action->isSeparator())
            commands.append(action);
    }
}

QList<QWidget*> controls_of(const QWidget& dialog) {
    auto controls = dialog.findChildren<QWidget*>();
    controls.removeIf([&](const QWidget* widget) {
        const bool usable = widget->inherits("QAbstractButton") || widget->inherits("QTabBar") ||
                            widget->inherits("QAbstractScrollArea") ||
                            widget->inherits("QLineEdit") || widget->inherits("QComboBox") ||
                            widget->inherits("QAbstractSlider");
        // The search for children goes through all levels and also finds widgets inside windows of
        // their own, such as a nested dialog. Comparing the window keeps those out.
        return !usable || !widget->isVisible() || !widget->isEnabled() ||
               widget->window() != &dialog;
    });
    return controls;
}

std::string name_of(const QObject& object) {
    return std::string(object.metaObject()->className()) + " " + object.objectName().toStdString();
}

} // namespace

std::string random_user::step() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // The popup is closed before one of its commands runs, so that a dialog opened by the
        // command does not appear beneath it. The menu is read after closing and must still exist
        // then.
        user_.run([popup] { popup->close(); });
        return choose_command(*popup);
    }
    if (user_.modal_dialog_open())
        return use_dialog(dynamic_cast<QDialog&>(*user_.dialog_widget()));

    auto modeless = task_frame::get().findChildren<QDialog*>();
    // Closed dialogs can stay on as hidden children of the frame, and a user could not reach them.
    modeless.removeIf([](const QDialog* dialog) { return !dialog->isVisible(); });
    if (!modeless.empty() && one_in(2))
        return use_dialog(*one_of(modeless));

    auto children = task_frame::get().client().subWindowList();
    // The draws are made one after another, so the later odds apply only to what is left. With a
    // modeless dialog and a child window open, the dialog gets 1/2 of the steps, activation 1/16
    // and use of the child 7/32.
    if (!children.empty() && one_in(8)) {
        QMdiSubWindow* child = one_of(children);
        user_.run([child] { child->mdiArea()->setActiveSubWindow(child); });
        return "activate a child window";
    }
    if (user_.child_widget() && one_in(2))
        return use_child(*user_.child_widget());
    if (one_in(500)) {
        user_.close_task_window();
        return "close the task window";
    }
    return choose_command(*task_frame::get().menuBar());
}

std::string random_user::some_file() {
    QStringList files;
    // These names need not exist, so both opening an absent file and creating a new one can
    // happen. They also keep the list from being empty, which one_of could not handle. A name that
    // does exist is listed twice and is twice as likely.
    for (const char* name : {"new.kb", "new.kbt", "new.log", "new.txt", "new.odd", "new"})
        files.append(QString::fromStdString(directory_ + "/" + name));
    for (QDirIterator entry(QString::fromStdString(directory_), QDir::Files,
                            QDirIterator::Subdirectories);
         entry.hasNext();)
        files.append(entry.next());
    // Directory order is unspecified; without sorting, the same seed could pick different files on
    // different machines.
    files.sort();
    return one_of(files).toStdString();
}

std::string random_user::use_dialog(QDialog& dialog) {
    // Taken before acting, since the dialog may be gone afterwards.
    const std::string name = name_of(dialog);
    // A print dialog is closed without drawing a number, because the left side already decides.
    if (qobject_cast<QPrintDialog*>(&dialog) || one_in(12)) {
        user_.run([&] { dialog.close(); });
        return "close " + name;
    }
    if (qobject_cast<QFileDialog*>(&dialog)) {
        const std::string file = some_file();
        user_.choose_file(file);
        return "choose " + file;
    }
    if (qobject_cast<QFontDialog*>(&dialog)) {
        user_.run([&] { dialog.accept(); });
        return "choose a font";
    }
    const auto controls = controls_of(dialog);
    // The test for an empty list must come before one_of, which would otherwise divide by zero.
    if (controls.empty() || one_in(4)) {
        user_.run([&] { QTest::keyClick(&dialog, Qt::Key_Return); });
        return "Return in " + name;
    }
    return use_control(*one_of(controls)) + " in " + name;
}

std::string random_user::use_control(QWidget& control) {
    const std::string name = name_of(control);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        user_.run([button] { button->click(); });
    } else if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        user_.run([line, word = one_of(words)] {
            // Selecting first makes the word replace the old content, so the empty word clears the
            // field.
            line->selectAll();
            line->insert(QString::fromUtf8(word));
        });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(&control)) {
        // Adding 1 puts the maximum within reach: a slider from 0 to 100 draws from 101 positions.
        // Pressing, moving and releasing imitates a drag, so a slider without tracking also takes
        // its new value on release.
        user_.run(
            [slider, to = slider->minimum() + below(slider->maximum() - slider->minimum() + 1)] {
                slider->setSliderDown(true);
                slider->setSliderPosition(to);
                slider->setSliderDown(false);
            });
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(&control); area && !one_in(3)) {
        // Mouse events of a scroll area belong to its viewport. One time in three the area fails
        // the condition above and ends in the last branch, where it gets a key instead.
        return use_mouse(*area->viewport()) + " " + name;
    } else if (qobject_cast<QTabBar*>(&control)) {
        return use_mouse(control) + " " + name;
    } else {
        return press_key(control) + " " + name;
    }
    return "use " + name;
}

std::string random_user::use_child(QWidget& child) {
    auto* text = qobject_cast<QPlainTextEdit*>(&child);
    if (text && !text->isReadOnly() && one_in(3)) {
        const bool whole = !one_in(4);
        // Three times in four a definition replaces the whole text; otherwise a single word goes
        // in at the cursor and may break the text that is there.
        const char* typed = whole ? one_of(definitions) : one_of(words);
        user_.run([=] {
            if (whole)
                text->selectAll();
            text->insertPlainText(QString::fromUtf8(typed));
        });
        return std::string("type ") + typed;
    }
    if (one_in(5)) {
        user_.close_child();
        return "close a child window";
    }
    if (one_in(10)) {
        const auto change = one_of(
            std::array{&QWidget::showMinimized, &QWidget::showMaximized, &QWidget::showNormal});
        user_.run([&] { (child.parentWidget()->*change)(); });
        return "resize a child window";
    }
    // A child that is not a scroll area would make the cast throw.
    return one_in(2) ? press_key(child)
                     : use_mouse(*dynamic_cast<QAbstractScrollArea&>(child).viewport());
}

std::string random_user::choose_command(const QWidget& menu) {
    QList<QAction*> commands;
    collect_commands(menu, commands);
    if (commands.empty())
        return "leave a menu";
    QAction* command = one_of(commands);
    // It would print at once on a machine that has a printer.
    if (command->objectName().startsWith(u"print_"))
        return "think better of printing";
    // Read before triggering, because the command may destroy its own action.
    const std::string name = name_of(*command);
    user_.run([command] { command->trigger(); });
    return name;
}

std::string random_user::use_mouse(QWidget& surface) {
    // Mostly near the corner, where lists and pictures have something to show.
    const QSize reach = one_in(3) ? surface.size() + QSize(1, 1) : QSize(200, 100);
    // With the full size plus 1, the draw runs from 0 to the width itself, one pixel past the last
    // column. It also keeps the limit above zero for an empty surface.
    const QPoint from(below(reach.width()), below(reach.height()));
    const QPoint to = one_in(2) ? from : QPoint(below(reach.width()), below(reach.height()));
    // An event may destroy the surface while later ones are still to be sent; the guarded pointer
    // then becomes null.
    const QPointer<QWidget> target = &surface;
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        // Checked again before each event, because the previous one may have hidden the surface or
        // opened a popup or modal dialog. Real input would then no longer arrive here.
        if (!target || !target->isVisible() || QApplication::activePopupWidget())
            return;
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != target->window())
            return;
        user_.run([=] {
            QMouseEvent event(type, at, target->mapToGlobal(at), button, held, {});
            QApplication::sendEvent(target, &event);
        });
    };
    const Qt::MouseButton button = one_in(6) ? Qt::RightButton : Qt::LeftButton;
    // The last argument is the set of buttons down after the event, hence none on release. A move
    // changes no button and names none.
    send(QEvent::MouseButtonPress, from, button, button);
    send(QEvent::MouseMove, to, Qt::NoButton, button);
    send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    if (one_in(3)) {
        // A double click follows a full press and release and takes the place of the second press,
        // as Qt delivers it.
        send(QEvent::MouseButtonDblClick, to, button, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    return "use the mouse";
}

std::string random_user::press_key(QWidget& target) {
    const Qt::Key key = one_of(keys);
    const Qt::KeyboardModifiers modifiers = one_in(3) ? Qt::ShiftModifier : Qt::NoModifier;
    user_.run([&target, key, modifiers] { QTest::keyPress(&target, key, modifiers); });
    return "press " + QKeySequence(key).toString().toStdString();
}

} // namespace zolt::test
