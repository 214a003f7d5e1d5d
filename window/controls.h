#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "a11y/experiment_view.h"
#include "optics/experiment.h"

namespace window {

// A horizontal scroll bar that behaves like a classic desktop one whatever
// the style: it takes keyboard focus, Left/Up step back and Right/Down step
// forward by the small change, Page Up/Page Down by the large change,
// Home/End go to the ends, and a click in the trough steps by the large
// change instead of jumping (the look's style sees to that). Ctrl with Left
// or Right goes ten small changes at once, as one change: three of the
// quantities have a large change of one step. Its range and steps are
// those of the quantity it sets.
class ScrollBar : public QScrollBar, public a11y::QuantityControl {
  Q_OBJECT
 public:
  ScrollBar(QWidget* parent, optics::Control control);

  optics::Control control() const override { return control_; }
  // A hidden quantity's bar shows no thumb, whatever its value; its owner
  // greys it.
  bool valueHidden() const override { return valueHidden_; }
  void setValueHidden(bool hidden);

  // The keys of a focused bar and what they do, for the keys' handling and
  // for the list of keys in Help.
  struct Key {
    QKeyCombination keys;
    SliderAction action;
    int times;         // how many of the action at once
    const char* what;  // Polish, for i18n::translate("window", …)
  };
  static constexpr int kManySteps = 10;
  static const std::vector<Key>& keys();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The focus shows as a dotted frame along the bar's edge, at every level,
  // from the start on.
  void paintEvent(QPaintEvent* event) override;

 private:
  optics::Control control_;
  bool valueHidden_ = false;
};

// A framed group of radio items with its caption on the frame's top line;
// selectionChanged fires when the selected item changes, by mouse or
// keyboard.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  int selectedItem() const;
  void selectItem(int index);
  QRadioButton* item(int index) const;

 signals:
  void selectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QButtonGroup buttons_;
};

}  // namespace window
