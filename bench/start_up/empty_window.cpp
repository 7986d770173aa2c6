// The least that a Qt program with a main window does: what ZOLT's start-up is compared with.
// With an argument the window shows it as its one menu title, which makes Qt load its fonts.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    if (argc > 1)
        window.menuBar()->addMenu(QString::fromUtf8(argv[1]));
    window.show();
    return QApplication::exec();
}
