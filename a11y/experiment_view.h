#pragma once

#include <QRect>
#include <QString>

#include "optics/experiment.h"
#include "render/frame.h"

class QScrollBar;

// What assistive technology reads of the main window, through interfaces
// the window's widgets implement: it finds nothing by name or by search.
namespace a11y {

// A scroll bar that sets one quantity of the experiment: a screen reader
// meets it as a slider in that quantity's units.
class QuantityControl {
 public:
  virtual optics::Control control() const = 0;
  // Whether its quantity is hidden from the pupils: then it tells no value.
  virtual bool valueHidden() const = 0;

 protected:
  ~QuantityControl() = default;
};

// A widget that shows an experiment: the drawn pictures and read-outs, and
// the controls that set it.
class ExperimentView {
 public:
  // What the widget shows now.
  virtual const render::Frame& frame() const = 0;
  // Where a part of the drawn client area (its 1:1 pixels) shows in the
  // widget, at whatever size the widget shows it.
  virtual QRect toWidget(const QRect& clientArea) const = 0;
  // The bar that sets the control's quantity.
  virtual QScrollBar* bar(optics::Control control) const = 0;
  // What the measuring tools read while they are on the picture; empty
  // while they are not.
  virtual QString measuredReading() const = 0;

 protected:
  ~ExperimentView() = default;
};

}  // namespace a11y
