#pragma once

#include "optics/experiment.h"

namespace app {

// A widget that shows an experiment, to those who describe it without
// knowing the widget (assistive technology).
class ExperimentView {
 public:
  virtual const optics::Experiment& experiment() const = 0;

 protected:
  ~ExperimentView() = default;
};

}  // namespace app
