/*
 * Reads and clicks the help viewer, a top-level window of its own that the driver's dialog methods
 * do not look for. The viewer is searched for anew in every call, so a closed one is noticed at
 * once. Clicks go through the driver's `run` and return when the program is at rest.
 */
#include "driver/help_reader.h"

#include "platform/wl/qt/convert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>

namespace zolt::test {
namespace {

// Knows the viewer by a visible text browser directly inside a window without a parent. Gives null
// when there is none: `page` then returns "", and the other methods throw.
QTextBrowser* open_page() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        auto* page = window->findChild<QTextBrowser*>({}, Qt::FindDirectChildrenOnly);
        if (page && page->isVisible() && !window->parent())
            return page;
    }
    return nullptr;
}

QTextBrowser& required_page() {
    if (QTextBrowser* page = open_page())
        return *page;
    throw std::runtime_error("the help viewer is not open");
}

// Clicks the native window and leaves it to Qt to find the widget there, so the point is first
// converted to the window's coordinates.
void click(driver& user, const QWidget& widget, QPoint point) {
    QWindow* window = widget.window()->windowHandle();
    const QPoint place = widget.mapTo(widget.window(), point);
    user.run([=] { QTest::mouseClick(window, Qt::LeftButton, {}, place); });
}

} // namespace

std::string help_reader::page() const {
    const QTextBrowser* page = open_page();
    return page ? page->window()->windowTitle().toStdString() + ": " +
                      page->toPlainText().toStdString()
                : "";
}

void help_reader::press(std::string_view label) {
    for (const auto* button : required_page().window()->findChildren<QAbstractButton*>()) {
        if (button->text().remove(u'&') == qt::to_qt(label))
            return click(user_, *button, button->rect().center());
    }
    throw std::runtime_error("the help viewer has no button " + std::string(label));
}

void help_reader::follow(std::string_view words) {
    QTextBrowser& page = required_page();
    QTextCursor place = page.document()->find(qt::to_qt(words));
    if (place.isNull())
        throw std::runtime_error("the topic does not say " + std::string(words));
    // Puts the cursor behind the first letter and drops the selection: words found at 10 to 15
    // give position 11. At 10 the click would fall on the edge of the link.
    place.setPosition(place.selectionStart() + 1);
    // Also scrolls the words into sight, without which the click could miss the viewport.
    page.setTextCursor(place);
    click(user_, *page.viewport(), page.cursorRect().center());
}

// One pixel of exactly this colour is enough, but only the part of the topic in sight is searched.
bool help_reader::shows_color(wl_color color) const {
    const QImage shown = required_page().viewport()->grab().toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) == qt::to_qt(color))
                return true;
        }
    }
    return false;
}

} // namespace zolt::test
