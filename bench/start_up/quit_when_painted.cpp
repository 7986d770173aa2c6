// Preloaded into a Qt program, ends it as soon as its main window has been painted.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>

namespace {

class paint_watcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->inherits("QMainWindow"))
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        return false;
    }
};

void watch() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new paint_watcher(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
