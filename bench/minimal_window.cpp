// The yardstick for start-up time and memory: about the least a Qt Widgets
// program of the same outline can be, a menu bar over one 632 x 434 area
// painted with a fill.
//
// With --scale N (1 to 6, fractions too: a fitted level) it is also the
// floor under key to pixels: the area N times larger, and each Left or
// Right repaints the place of the chart, the strip and the figure, N times
// larger too, in the other of two colours, as a change of wavelength
// repaints Lumora's three pictures.
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "render/layout.h"

namespace {

constexpr QRect kBand = render::kPicturesBounds;

class Area : public QWidget {
 public:
  // keys: the band shows and Left and Right repaint it.
  Area(double scale, bool keys) : scale_(scale), keys_(keys) {
    setFixedSize(scaled(632), scaled(434));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(10, 120, 200));
    if (keys_) painter.fillRect(band(), second_ ? QColor(200, 60, 10) : QColor(10, 200, 60));
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!keys_ || (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)) {
      QWidget::keyPressEvent(event);
      return;
    }
    second_ = !second_;
    update(band());
  }

 private:
  int scaled(int v) const { return static_cast<int>(std::ceil(v * scale_)); }
  QRect band() const { return {scaled(kBand.x()), scaled(kBand.y()), scaled(kBand.width()), scaled(kBand.height())}; }
  double scale_;
  bool keys_;
  bool second_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool keys = argc == 3 && std::strcmp(argv[1], "--scale") == 0;
  const double scale = keys ? std::clamp(std::atof(argv[2]), 1.0, 6.0) : 1;
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.menuBar()->addAction(QStringLiteral("Koniec"));
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("Pomoc"));
  help->addAction(QStringLiteral("Opis programu"));
  help->addAction(QStringLiteral("O programie"));
  auto* area = new Area(scale, keys);
  window.setCentralWidget(area);
  window.show();
  if (keys) {
    // No window manager hands it the keyboard.
    window.activateWindow();
    area->setFocus();
  }
  return application.exec();
}
