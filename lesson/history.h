#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The changes made since the window opened, to go back through and forward
// again: every state the user brought about is one step, as far back as the
// start. A new change after going back drops the steps ahead, as every
// desktop program's undo does.
namespace lesson {

template <class State>
class History {
 public:
  explicit History(State start) : start_(start), states_{std::move(start)} {}

  const State& current() const { return states_[at_]; }
  const State& start() const { return start_; }

  // A change to state; nothing when it is what is shown already.
  void record(const State& state) {
    if (state == current()) return;
    states_.resize(at_ + 1);
    states_.push_back(state);
    ++at_;
  }

  bool canUndo() const { return at_ > 0; }
  bool canRedo() const { return at_ + 1 < states_.size(); }
  // The state to show; nothing where there is no step.
  std::optional<State> undo() {
    if (!canUndo()) return std::nullopt;
    return states_[--at_];
  }
  std::optional<State> redo() {
    if (!canRedo()) return std::nullopt;
    return states_[++at_];
  }

 private:
  State start_;
  std::vector<State> states_;
  std::size_t at_ = 0;
};

}  // namespace lesson
