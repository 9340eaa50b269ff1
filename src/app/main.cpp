// Program entry. Until the main frame exists this opens a plain main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvane");
  QMainWindow window;
  window.setWindowTitle("Orvane");
  window.resize(1024, 700);
  window.show();
  return QApplication::exec();
}
