// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to put an empty frameless 700x500 window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setFixedSize(700, 500);
  window.show();
  return app.exec();
}
