// The yardstick for start-up time and memory: about the least a Qt Widgets
// program of the same outline can be, a menu bar over one 632 x 434 area
// painted with a fill.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Area : public QWidget {
 public:
  Area() {
    setFixedSize(632, 434);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(10, 120, 200)); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.menuBar()->addAction(QStringLiteral("Koniec"));
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("Pomoc"));
  help->addAction(QStringLiteral("Opis programu"));
  help->addAction(QStringLiteral("O programie"));
  window.setCentralWidget(new Area);
  window.show();
  return application.exec();
}
