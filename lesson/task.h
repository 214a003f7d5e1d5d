#pragma once

#include <string>

#include "optics/experiment.h"

// An exercise: an experiment whose hidden quantities the pupils measure.
namespace lesson {

// One pupil's unknown in a class set: the short code the pupil types in and
// the experiment it stands for, its hidden quantities included.
struct Task {
  std::string code;
  optics::Experiment experiment;

  friend bool operator==(const Task&, const Task&) = default;
};

}  // namespace lesson
