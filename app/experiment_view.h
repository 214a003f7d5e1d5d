#pragma once

#include <QRect>

#include "optics/experiment.h"

namespace app {

// A widget that shows an experiment, to those who describe it without
// knowing the widget (assistive technology).
class ExperimentView {
 public:
  virtual const optics::Experiment& experiment() const = 0;
  // Where a part of the drawn client area (its 1:1 pixels) shows in the
  // widget, at whatever size the widget shows it.
  virtual QRect toWidget(const QRect& clientArea) const = 0;

 protected:
  ~ExperimentView() = default;
};

}  // namespace app
