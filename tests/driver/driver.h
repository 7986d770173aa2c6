#pragma once

#include "platform/wl/canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace zolt::test {

/// Starts Qt on its offscreen platform, once for the whole test program.
void start_toolkit();

/// A user for the real widgets. Every action returns when the program is waiting for the user
/// again, be it in a modal dialog. Labels are given without their "&". Asking for something that is
/// not on the screen, or is disabled, throws with a description of what is there.
///
/// "The dialog" is the topmost modal dialog or, when there is none, the newest modeless one.
class driver {
public:
    driver();
    ~driver();

    /// Runs some code as the program would, so that it may open modal dialogs.
    void run(std::function<void()> code);

    /// A path such as "Edit/Insert/File Name".
    void menu(std::string_view path);
    bool enabled(std::string_view path) const;

    /// To the widget with the keyboard: a key such as "Ctrl+X", "Return" or "Esc", or a text.
    void key(std::string_view name);
    void type(std::string_view text);

    /// A button, radio button, check box or tab of the dialog, or an item of an open pop-up menu.
    void press(std::string_view label);
    void press(wl_id button);

    /// An item of one of the dialog's lists.
    void choose(std::string_view item);
    void double_click(std::string_view item);

    /// Types the name into the file dialog and accepts it, with the kind of file whose title
    /// begins with Filter chosen first when one is given.
    void choose_file(std::string_view path, std::string_view filter = {});

    /// Runs something that prints, and has it print to a PDF file. Gives the text of each page.
    std::vector<std::string> print_to_pdf(const std::string& file,
                                          const std::function<void()>& start_printing);

    /// Picks a size in the font dialog and accepts it.
    void choose_font_size(int points);

    /// Presses OK, and gives what `dialog` gave before.
    std::string ok();

    /// The left button goes down and up again, in a control of the dialog or the active child
    /// window.
    void drag(wl_id control, pnt from, pnt to);
    void click(pnt point, wl_button button = wl_button::left);
    void double_click(pnt point);

    /// Moves the mouse in a drawn control of the dialog, and gives the cursor that it then has.
    wl_cursor hover(wl_id control, pnt point);

    /// Types over all that an edit field of the dialog holds.
    void overtype(wl_id control, std::string_view text);

    /// Drags the thumb of a scroll bar of the dialog.
    void scroll(wl_id control, int position);

    /// The close box of the dialog, of the active child window, of the task window.
    void close_dialog();
    void close_child();
    void close_task_window();

    void activate(std::string_view child_caption);

    /// Cancels modal dialogs until none is left.
    void cancel_modal_dialogs();

    /// The dialog's caption, ": " and the texts of its labels and multi-line fields; "" without
    /// one.
    std::string dialog() const;
    bool modal_dialog_open() const;

    std::string text(wl_id control) const;
    wl_window control(wl_id id) const;
    bool enabled(wl_id control) const;

    /// What a drawn control of the dialog shows at a point.
    wl_color color_at(wl_id control, pnt point) const;

    std::vector<std::string> items() const;
    std::string selected_item() const;

    std::string caption() const;
    std::string status_left() const;
    std::string status_right() const;
    std::string messages() const;
    std::string clipboard() const;
    /// As another program copies a text.
    void set_clipboard(std::string_view text);

    /// The captions of the child windows, the oldest first.
    std::vector<std::string> children() const;
    std::string child_caption() const;
    std::string child_text() const;

    /// The colour of a point of the active child window, and how far that can be scrolled.
    wl_color child_pixel(pnt point) const;
    wl_size child_scroll_range() const;

    /// The nodes of the active tree window that no fold hides, each before its children.
    struct tree_node {
        std::string label;
        rct box;
        bool selected = false;
        bool in_sight = false;
    };
    std::vector<tree_node> tree_nodes() const;

    /// Of the dialog, or else the task window.
    void screenshot(const std::string& file) const;

    /// For what the driver has no word for. Null when there is none.
    QWidget* dialog_widget() const;
    QWidget* child_widget() const;

private:
    struct event_loop;
    std::unique_ptr<event_loop> loop_;
};

/// For each row of dots of the first page of a PDF file, drawn at 150 to the inch, whether it
/// holds ink as dark as that of the letters.
std::vector<bool> inked_rows(const std::string& file);

} // namespace zolt::test
