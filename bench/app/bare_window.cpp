// The floor for start-up figures: a bare Qt Widgets window of the game's size, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(769, 587);
    window.show();
    return QApplication::exec();
}
