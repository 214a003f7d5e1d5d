// Undo and redo through the changes since the start, a new change dropping
// the steps ahead, the start state one step like any other.
#include "lesson/history.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(History, BackToTheStartAndForwardAgain) {
  lesson::History<int> h(1);
  EXPECT_FALSE(h.canUndo());
  EXPECT_FALSE(h.undo().has_value());
  for (int v : {2, 3, 3, 4}) h.record(v);  // the same state twice is one step
  EXPECT_EQ(h.current(), 4);
  EXPECT_EQ(h.undo(), std::optional(3));
  EXPECT_EQ(h.undo(), std::optional(2));
  EXPECT_EQ(h.redo(), std::optional(3));
  EXPECT_EQ(h.undo(), std::optional(2));
  EXPECT_EQ(h.undo(), std::optional(1));
  EXPECT_FALSE(h.undo().has_value()) << "as far back as the start";
  EXPECT_EQ(h.redo(), std::optional(2));
  // A change after going back drops what lay ahead.
  h.record(7);
  EXPECT_FALSE(h.canRedo());
  EXPECT_EQ(h.undo(), std::optional(2));
  EXPECT_EQ(h.redo(), std::optional(7));
  // Going to the start is a change of its own, undone like any other.
  h.record(h.start());
  EXPECT_EQ(h.current(), 1);
  EXPECT_EQ(h.undo(), std::optional(7));
}

}  // namespace
