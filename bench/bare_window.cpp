// The yardstick of the start-up benchmark: a bare Qt Widgets program that
// shows one empty window of the main window's client size and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(523, 430);
    window.show();
    return QApplication::exec();
}
