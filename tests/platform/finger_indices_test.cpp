/*
 * Checks how arbitrary finger ids are mapped to small indices, and how finger changes become touch
 * and drag events. The first test calls press, find and release directly. The second feeds changes
 * through event and compares the results as text, which line_of produces. In both, one
 * FingerIndices lives through the whole test, so each expectation depends on the calls before it.
 */
#include "platform/finger_indices.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/event_line.hpp"

namespace game {
namespace {

// Turns a missing event into "none" and an event of an unexpected type into "another kind", so
// that either shows up as a readable mismatch.
std::string line_of(const std::optional<PlatformEvent>& event) {
  if (!event) return "none";
  if (const auto* touch = std::get_if<TouchEvent>(&*event)) return event_line(*touch);
  if (const auto* drag = std::get_if<DragEvent>(&*event)) return event_line(*drag);
  return "another kind";
}

TEST(FingerIndices, AFingerTakesTheLowestFreeIndexAndKeepsItUntilLifted) {
  FingerIndices fingers;
  EXPECT_EQ(fingers.press(7001), 0);
  EXPECT_EQ(fingers.press(42), 1);
  EXPECT_EQ(fingers.press(7001), 0);  // already down
  EXPECT_EQ(fingers.find(42), 1);
  EXPECT_EQ(fingers.release(7001), 0);
  EXPECT_EQ(fingers.find(7001), std::nullopt);
  EXPECT_EQ(fingers.press(-5), 0);  // the freed index, while 42 keeps 1
  // Index 0 is held by -5 and 1 by 42, so the lowest free one is 2.
  EXPECT_EQ(fingers.press(9), 2);
  EXPECT_EQ(fingers.release(42), 1);
  // A second release finds nothing to free and gives no index.
  EXPECT_EQ(fingers.release(42), std::nullopt);
  EXPECT_EQ(fingers.release(9), 2);
  EXPECT_EQ(fingers.release(-5), 0);
  EXPECT_EQ(fingers.press(3), 0);  // all lifted: numbering starts again
}

TEST(FingerIndices, AFingerGivesTouchesAndDragsOnlyWhileItIsDown) {
  const struct {
    FingerChange change;
    int64_t id;
    const char* line;
  } steps[] = {
      {FingerChange::Move, 5, "none"},
      {FingerChange::Up, 5, "none"},
      {FingerChange::Down, 5, "touch 0 press (10.0, 20.0)"},
      {FingerChange::Down, 8, "touch 1 press (10.0, 20.0)"},
      {FingerChange::Move, 8, "drag 1 (10.0, 20.0)"},
      {FingerChange::Up, 5, "touch 0 release (10.0, 20.0)"},
      {FingerChange::Up, 5, "none"},
      {FingerChange::Move, 5, "none"},
  };
  // Shared by all steps, so the order of the table matters: finger 5 gives "none" before its Down
  // and again after its Up, while 8 gets index 1 because 5 still holds 0.
  FingerIndices fingers;
  for (const auto& step : steps) {
    EXPECT_EQ(line_of(fingers.event(step.change, step.id, {10.0f, 20.0f})), step.line) << step.id;
  }
}

}  // namespace
}  // namespace game
