#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace app {

// A horizontal scroll bar that behaves like a classic desktop one whatever
// the style: it takes keyboard focus, Left/Up step back and Right/Down step
// forward by SmallChange, PageUp/PageDown by LargeChange, Home/End go to the
// ends, and a click in the trough steps by LargeChange instead of jumping.
class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  ScrollBar(QWidget* parent, int min, int max, int position, int smallChange, int largeChange);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A framed group of radio items; selectionChanged fires when the selected
// item changes, by mouse or keyboard.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  int itemIndex() const;
  void setItemIndex(int index);
  QRadioButton* item(int index) const;

 signals:
  void selectionChanged();

 private:
  QButtonGroup buttons_;
};

// The main window's client area: shows a surface image that the drawing
// routines paint; what happens on a paint request is the owner's business.
class ClientArea : public QWidget {
  Q_OBJECT
 public:
  using PaintHandler = std::function<void()>;
  ClientArea(const QImage* surface, PaintHandler onPaint, QWidget* parent);

  // Shows the surface as it stands now, without running the paint handler.
  void present();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* surface_;
  PaintHandler onPaint_;
  bool presenting_ = false;
};

}  // namespace app
