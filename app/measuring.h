#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <optional>
#include <vector>

#include "optics/experiment.h"
#include "render/layout.h"

class QAction;
class QLocale;
class QMenu;
class QPainter;

namespace app {

class ClientArea;

// What the measuring tools are doing: where the pointer reads, the ruler,
// the keyboard's cursor, the marks of the fringes' orders. Positions on the
// screen are x in mm as the axis labels them (readings.h).
struct MeasuringState {
  // The pointer over the chart or the strip, in client pixels.
  std::optional<QPoint> pointer;

  struct Ruler {
    double fromMm;
    double toMm;
    int row;  // the client row its line runs along
  };
  std::optional<Ruler> ruler;
  bool dragging = false;  // its far end follows the mouse
  bool anchored = false;  // its far end follows the keyboard's cursor

  std::optional<double> cursorMm;  // the keyboard's cursor on the chart
  bool orders = false;             // maxima and the envelope's dark bands marked

  friend bool operator==(const MeasuringState&, const MeasuringState&) = default;
};

// The keyboard's ruler runs across the strip, clear of the cursor's label.
inline constexpr int kKeyboardRulerRow = render::kStripArea.top() + 26;

// The tools as they stand on the client area (client pixels, 1×).
struct Overlay {
  struct Label {
    QRect box;
    QStringList lines;
    friend bool operator==(const Label&, const Label&) = default;
  };
  struct Mark {
    int x;
    int order;
    friend bool operator==(const Mark&, const Mark&) = default;
  };
  struct RulerLine {
    int left;
    int right;
    int row;
    Label label;
    friend bool operator==(const RulerLine&, const RulerLine&) = default;
  };

  std::vector<Mark> maxima;
  std::vector<int> darkBands;
  std::optional<int> hairline;
  std::optional<int> cursor;
  std::optional<RulerLine> ruler;
  std::vector<Label> labels;  // the pointer's and the cursor's

  friend bool operator==(const Overlay&, const Overlay&) = default;
};

// Where the tools stand for this state and experiment.
Overlay layOut(const MeasuringState& state, const optics::Experiment& experiment, const QLocale& locale);
// Draws them with a painter in client coordinates; nothing where the
// overlay is empty.
void paintOverlay(QPainter& painter, const Overlay& overlay);
// The client pixels paintOverlay may touch.
QRegion regionOf(const Overlay& overlay);

// The measuring tools of a client area: the pointer's reading with its
// hairline, the ruler (left-drag; Shift snaps its ends to the maxima), the
// marks of the orders, and the keyboard's cursor (Ctrl+M) with its ruler
// (Space). They are drawn over the presented pictures and never into the
// client image, so the pictures, the exports and the tests that read the
// image stay what they are.
class Measuring : public QObject {
  Q_OBJECT

 public:
  // Watches the area's mouse and keys and draws over it; the area owns it.
  explicit Measuring(ClientArea* area);

  // "Pomiar" (Ctrl+M): the cursor on the chart at x = 0.
  // "Pokaż rzędy prążków": the marks of the orders, off at every start.
  QAction* ordersAction() const { return orders_; }
  // Both, for the pictures' menu.
  void addMenuItems(QMenu& menu) const;

  const MeasuringState& state() const { return state_; }
  const Overlay& overlay() const { return overlay_; }

  // Takes away one tool, the ruler first, then the keyboard's cursor; false
  // when none is on (Escape, which the window decides).
  bool takeAwayOne();

  // What a screen reader hears of the picture while the cursor or a ruler is
  // on it, the numbers the labels show: "x = 1,2 cm, natężenie 0,44" and the
  // ruler's length and spacings; empty while neither is.
  QString spokenReading() const;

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
  // Lays the tools out anew, repaints what they covered and cover now, and
  // tells a screen reader when what it hears has changed.
  void refresh();

  ClientArea* area_;
  QAction* measure_;
  QAction* orders_;
  MeasuringState state_;
  Overlay overlay_;
  QPoint lastDrag_;
  QString spoken_;
};

}  // namespace app
