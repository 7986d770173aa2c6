#include "driver/event_loop.h"

#include "platform/wl/task_window.h"

#include <QApplication>
#include <QTimer>

namespace zolt::test {
namespace {

// An event can post another, which can start a timer that is due at once, and so on. No chain in
// the program is longer than this.
constexpr int settling_rounds = 6;

void drop_platform_remarks(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QStringLiteral("This plugin does not support")) &&
        !message.startsWith(QStringLiteral("QStandardPaths")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void start_toolkit() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // GLib keeps a record of nested loops that two stacks would confuse.
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(drop_platform_remarks);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    static std::string name = "test";
    static int argc = 1;
    static std::array<char*, 2> argv{name.data(), nullptr};
    // Never destroyed: Qt cannot be shut down safely after main has returned.
    [[maybe_unused]] static auto* volatile toolkit = new wl_application(argc, argv.data(), name);
}

driver::event_loop::event_loop() {
    run([] {});
}

driver::event_loop::~event_loop() {
    events_.quit();
    program_.resume();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void driver::event_loop::run(std::function<void()> code) {
    auto done = std::make_shared<bool>(false);
    QTimer::singleShot(0, &events_, [code = std::move(code), done] {
        code();
        *done = true;
    });
    settle(settling_rounds, done);
    program_.resume();
}

void driver::event_loop::settle(int rounds, std::shared_ptr<bool> done) {
    QTimer::singleShot(0, &events_, [this, rounds, done = std::move(done)] {
        const bool waiting = *done || QApplication::activeModalWidget();
        if (waiting && rounds == 0)
            program_.yield();
        else
            settle(waiting ? rounds - 1 : settling_rounds, done);
    });
}

} // namespace zolt::test
