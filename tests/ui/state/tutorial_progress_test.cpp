/*
 * Checks which tutorials count as cleared and the best result kept for each in tutorials.json.
 * Tests record clears or write a document by hand, then compare the stored text or ask what is
 * cleared and unlocked. An older adventures.json is taken over only while tutorials.json does not
 * exist.
 */
#include "ui/state/tutorial_progress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.hpp"
#include "saved_state.hpp"

namespace game {
namespace {

using TutorialProgressTest = testkit::SavedState;

// Turns alone decide. An equal count does not replace the record even with a score of 900, while
// 39 turns do with a score of 5.
TEST_F(TutorialProgressTest, a_clear_is_kept_when_it_takes_fewer_turns) {
  TutorialProgress::record_clear("basics", 40, 100);
  EXPECT_EQ(stored("tutorials.json"), R"({"basics":{"turns":40,"score":100}})");
  TutorialProgress::record_clear("basics", 40, 900);
  EXPECT_EQ(stored("tutorials.json"), R"({"basics":{"turns":40,"score":100}})");
  TutorialProgress::record_clear("basics", 39, 5);
  EXPECT_EQ(stored("tutorials.json"), R"({"basics":{"turns":39,"score":5}})");
}

// Neither entry has turns to compare with, so even a slow clear of 900 replaces it.
TEST_F(TutorialProgressTest, a_record_without_turns_or_not_a_record_gives_way) {
  folder.write("tutorials.json", R"({"a": {"score": 3}, "b": 7})");
  TutorialProgress::record_clear("a", 900, 1);
  TutorialProgress::record_clear("b", 900, 2);
  EXPECT_EQ(stored("tutorials.json"), R"({"a":{"turns":900,"score":1},"b":{"turns":900,"score":2}})");
}

TEST_F(TutorialProgressTest, the_older_document_moves_over_once) {
  folder.write("adventures.json", R"({"intro": {"turns": 12, "score": 4}})");
  EXPECT_TRUE(TutorialProgress::is_cleared("intro"));
  EXPECT_EQ(stored("tutorials.json"), R"({"intro":{"turns":12,"score":4}})");
  // tutorials.json exists by now, so a new older document is no longer looked at.
  folder.write("adventures.json", R"({"other": {"turns": 1, "score": 1}})");
  EXPECT_FALSE(TutorialProgress::is_cleared("other"));
}

// A damaged file still counts as present, so the older clears do not come back in its place.
TEST_F(TutorialProgressTest, an_unreadable_document_hides_the_older_one_and_is_kept_aside) {
  folder.write("tutorials.json", "not json");
  folder.write("adventures.json", R"({"intro": {"turns": 12, "score": 4}})");
  EXPECT_EQ(TutorialProgress::cleared(), Dict{});
  EXPECT_EQ(stored("tutorials.bad.json"), "not json");
  EXPECT_EQ(log.texts().size(), 1U);
}

// With one cleared, two opens but three still waits for two. An id outside the list stays locked.
TEST_F(TutorialProgressTest, a_tutorial_opens_once_every_earlier_one_is_cleared) {
  const std::vector<std::string> ids = {"one", "two", "three"};
  TutorialProgress::record_clear("one", 5, 5);
  EXPECT_TRUE(TutorialProgress::is_unlocked("one", ids));
  EXPECT_TRUE(TutorialProgress::is_unlocked("two", ids));
  EXPECT_FALSE(TutorialProgress::is_unlocked("three", ids));
  EXPECT_FALSE(TutorialProgress::is_unlocked("four", ids));
  TutorialProgress::reset();
  EXPECT_EQ(stored("tutorials.json"), "{}");
  EXPECT_FALSE(TutorialProgress::is_unlocked("two", ids));
}

}  // namespace
}  // namespace game
