#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optics/experiment.h"

// An exercise: an experiment whose hidden quantities the pupils measure,
// and how near their answers must come.
namespace lesson {

// How near an answer must come to the true value, in thousandths of it:
// 30 is 3 %. From 0.5 % to 10 % in steps of 0.5 %.
inline constexpr int kDefaultTolerancePermille = 30;
inline constexpr int kTolerancePermilleStep = 5;
inline constexpr int kSmallestTolerancePermille = 5;
inline constexpr int kLargestTolerancePermille = 100;
constexpr bool isTolerance(int permille) {
  return permille >= kSmallestTolerancePermille && permille <= kLargestTolerancePermille &&
         permille % kTolerancePermilleStep == 0;
}

// One pupil's unknown: the short code the pupil types in (empty when the
// task is not one of a class set), the experiment it stands for with its
// hidden quantities, and the tolerance its answers are checked with.
struct Task {
  std::string code;
  optics::Experiment experiment;
  int tolerancePermille = kDefaultTolerancePermille;

  friend bool operator==(const Task&, const Task&) = default;
};

// A task's code: eight characters of the base-32 alphabet that has no O, I,
// L or U (0-9, then A-Z without them), the last a check character. It
// carries every control's position, the slit option, the hidden quantities
// and the tolerance, so that any copy of the program opens the same task
// from it, with no network and no list. The experiment must hide at least
// one quantity.
std::string taskCode(const optics::Experiment& experiment, int tolerancePermille);
// The code as shown and printed: "ABCD-EF12".
std::string shownCode(std::string_view code);
// The task a code stands for, read as people type codes: in either case,
// with blanks and hyphens anywhere, O for 0 and I or L for 1. Nothing for
// text that is no task's code (a character off the alphabet, a wrong length
// or check character, values off the controls' ranges).
std::optional<Task> taskOfCode(std::string_view typed);

// The pupils' unknowns drawn from a seed: the same seed, experiment,
// hidden quantities and count give the same tasks on every system. The
// hidden quantities get positions drawn evenly from their controls' ranges,
// no two tasks alike; the others keep the experiment's. A hidden slit width
// makes the slits of finite width.
struct ClassSetRequest {
  optics::Experiment experiment;
  optics::ControlSet hidden;
  int tolerancePermille = kDefaultTolerancePermille;
  std::uint64_t seed = 0;
  int count = 30;
};
inline constexpr int kLargestClassSet = 200;
// How many different unknowns the hidden quantities allow.
std::uint64_t differentUnknowns(const optics::ControlSet& hidden);
// The tasks; nothing when nothing is hidden, the count is below 1 or above
// kLargestClassSet, the tolerance is none of the allowed ones, or the
// hidden quantities allow fewer different unknowns than the count.
std::optional<std::vector<Task>> classSet(const ClassSetRequest& request);
// One task drawn as a class set of one draws it.
std::optional<Task> randomTask(const ClassSetRequest& request);

// What an answer comes to against the hidden value: within the tolerance,
// or too large or too small. The answer is worked out on its decimal digits
// exactly, in the quantity's unit (nm, mm, m, nm), with '.' or ',' as the
// separator; the tolerance's edges count as right.
enum class Verdict { kRight, kTooLarge, kTooSmall };
// Nothing for text that is no number of at most 12 digits.
std::optional<Verdict> checkAnswer(const Task& task, optics::Control control, std::string_view answer);

}  // namespace lesson
