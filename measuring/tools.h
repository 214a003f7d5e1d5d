#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <optional>
#include <vector>

#include "measuring/overlay.h"
#include "render/frame.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace measuring {

// The pictures the tools measure, as the widget that shows them presents
// them: the tools read the experiment, map the widget's points to client
// pixels (1×) and ask for what they cover to be painted again.
class PictureView {
 public:
  // What the pictures show now.
  virtual const render::Frame& frame() const = 0;
  virtual QPointF toClient(QPointF widgetPoint) const = 0;
  // Repaints the part of the widget that presents this client region.
  virtual void updateClient(const QRegion& clientRegion) = 0;

 protected:
  ~PictureView() = default;
};

// Where a key of the tools takes the cursor.
enum class CursorMove {
  kLeft,
  kRight,
  kLeftMore,
  kRightMore,
  kLeftEdge,
  kRightEdge,
  kPreviousPeak,
  kNextPeak,
  kRulerEnd
};

// A key of the tools and what it does, for the keys' own handling and for
// the list of keys in Help.
struct KeyBinding {
  QKeyCombination keys;
  CursorMove move;
  const char* what;  // Polish, for i18n::translate("measuring", …)
};
// A gesture of the mouse over the pictures and what it does.
struct Gesture {
  const char* how;
  const char* what;
};

// The measuring tools of a client area: the pointer's reading with its
// hairline, the ruler (left-drag; Shift snaps its ends to the maxima of the
// drawn curve), the marks of the orders' places, and the cursor (Ctrl+M, or
// a click on the chart with Ctrl held) with its ruler (Space). The cursor
// stays at its x while the parameters change and while the keyboard works
// the controls; Escape takes it away. They are drawn over the presented
// pictures and never into the client image, so the pictures, the exports and
// the tests that read the image stay what they are.
class Tools : public QObject {
  Q_OBJECT

 public:
  // Watches the mouse and keys of the widget that shows the pictures, which
  // owns it and paints it over them (paint).
  Tools(QWidget* area, PictureView& view);

  // The cursor on the chart at x, the pictures taking the keyboard ("Pomiar"
  // puts it at 0).
  void startCursor(double xMm);
  // The cursor put at x, or taken away, the keyboard left where it is (a
  // lesson's file opened).
  void placeCursor(std::optional<double> xMm);
  // The marks of the orders ("Pokaż rzędy prążków"), off at every start.
  void showOrders(bool shown);
  // The pointer's label and hairline ("Odczyt pod wskaźnikiem"), on unless
  // the user turned them off (the window keeps it).
  void showReadings(bool shown);
  // The pointer, the cursor, the ruler and the marks on the kept pattern
  // ("Pomiar na odniesieniu"), or back on the live one; off at every start.
  void readKept(bool onKept);

  // The cursor's keys while the pictures have the focus, and the mouse's
  // gestures over them.
  static const std::vector<KeyBinding>& cursorKeys();
  static const std::vector<Gesture>& gestures();

  const State& state() const { return state_; }
  const Overlay& overlay() const { return overlay_; }

  // Takes away one tool, the ruler first, then the cursor; false when none
  // is on (Escape, which the window decides).
  bool takeAwayOne();

  // What a screen reader hears of the picture while the cursor or a ruler is
  // on it, the numbers the labels show: "x = 1,2 cm, natężenie 0,44" and the
  // ruler's length and spacings; empty while neither is.
  QString spokenReading() const;

  // Paints the tools on the widget where the client area stands at origin
  // at a zoom level.
  void paint(QPainter& painter, double level, QPoint origin) const;

  // Its labels and spoken reading in the language spoken now; what the
  // tools are doing stays.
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
  void mouseMoved(QPoint client, bool snap);
  void mousePressed(const QMouseEvent& mouse, QPoint client, bool snap);
  void mouseReleased(const QMouseEvent& mouse, QPoint client);
  bool keyEvent(QKeyEvent* key, bool onlyAsking);
  // Where a cursor key takes the cursor; nothing where there is nowhere to go.
  std::optional<double> cursorTarget(CursorMove move) const;
  void rulerEndAtCursor();
  // The x under a client column, or the nearest maximum to it with Shift.
  double xUnder(QPoint client, bool snap) const;
  void dragTo(QPoint client, bool snap);
  void moveCursor(double xMm);
  void leaveCursor();

  QWidget* area_;
  PictureView& view_;
  State state_;
  Overlay overlay_;
  QPoint lastDrag_;
  QString spoken_;
};

}  // namespace measuring
