// The yardstick of the start-up benchmark: a bare Qt Widgets program that
// shows one empty window of the main window's client size and waits. Built
// with KALORIN_WITH_TEXT, the window shows one line of text in the system's
// default face as well.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(523, 430);
#ifdef KALORIN_WITH_TEXT
    QLabel text(QStringLiteral("Тело имеет массу m"), &window);
#endif
    window.show();
    return QApplication::exec();
}
