#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QString>

#include "measuring/overlay.h"
#include "optics/experiment.h"

class QAction;
class QMenu;
class QPainter;
class QWidget;

namespace measuring {

// The pictures the tools measure, as the widget that shows them presents
// them: the tools read the experiment, map the widget's points to client
// pixels (1×) and ask for what they cover to be painted again.
class PictureView {
 public:
  virtual const optics::Experiment& experiment() const = 0;
  virtual QPointF toClient(QPointF widgetPoint) const = 0;
  // Repaints the part of the widget that presents this client region.
  virtual void updateClient(const QRegion& clientRegion) = 0;

 protected:
  ~PictureView() = default;
};

// The measuring tools of a client area: the pointer's reading with its
// hairline, the ruler (left-drag; Shift snaps its ends to the maxima), the
// marks of the orders, and the keyboard's cursor (Ctrl+M) with its ruler
// (Space). They are drawn over the presented pictures and never into the
// client image, so the pictures, the exports and the tests that read the
// image stay what they are.
class Tools : public QObject {
  Q_OBJECT

 public:
  // Watches the mouse and keys of the widget that shows the pictures, which
  // owns it and paints it over them (paint).
  Tools(QWidget* area, PictureView& view);

  // "Pomiar" (Ctrl+M): the cursor on the chart at x = 0.
  // "Pokaż rzędy prążków": the marks of the orders, off at every start.
  QAction* ordersAction() const { return orders_; }
  // Both, for the pictures' menu.
  void addMenuItems(QMenu& menu) const;

  const State& state() const { return state_; }
  const Overlay& overlay() const { return overlay_; }

  // Takes away one tool, the ruler first, then the keyboard's cursor; false
  // when none is on (Escape, which the window decides).
  bool takeAwayOne();

  // What a screen reader hears of the picture while the cursor or a ruler is
  // on it, the numbers the labels show: "x = 1,2 cm, natężenie 0,44" and the
  // ruler's length and spacings; empty while neither is.
  QString spokenReading() const;

  // Paints the tools with a painter in client coordinates (1×).
  void paint(QPainter& painter) const;

  // Its menu items, labels and spoken reading in the language spoken now;
  // what the tools are doing stays.
  void retranslate();

  // Lays the tools out anew for the experiment as it is now, repaints what
  // they covered and cover now; readingChanged when what a screen reader
  // hears has changed.
  void refresh();

 signals:
  void readingChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool mouseEvent(QEvent* event);
  bool keyPress(int key, Qt::KeyboardModifiers modifiers, bool onlyAsking);
  // The x under a client column, or the nearest maximum to it with Shift.
  double xUnder(QPoint client, bool snap) const;
  void dragTo(QPoint client, bool snap);
  void startCursor();
  void moveCursor(double xMm);
  void leaveCursor();

  QWidget* area_;
  PictureView& view_;
  QAction* measure_;
  QAction* orders_;
  State state_;
  Overlay overlay_;
  QPoint lastDrag_;
  QString spoken_;
};

}  // namespace measuring
