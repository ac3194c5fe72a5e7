/*
 * Checks that PlayThrough::setup_from_query() turns a query into a seed, challenge slots and owned
 * nodes, or gives nothing and logs one reason.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/play_through.hpp"
#include "base/error_log.hpp"

namespace game {
namespace {

TEST(PlayThroughSetupTest, AQueryGivesTheSeedSlotsAndNodesOrAReason) {
  const std::optional<PlayThrough::Setup> setup =
      PlayThrough::setup_from_query("?seed=-5&attack=strike&skill=lock&nodes=skill_unlock,swing_75");
  ASSERT_TRUE(setup.has_value());
  EXPECT_EQ(setup->seed, -5);
  // The expected slots start from the defaults, so slots the query doesn't name must keep their
  // default.
  QteSlots slots = Run::default_qte_slots();
  slots.set("attack", "strike");
  slots.set("skill", "lock");
  EXPECT_EQ(setup->slots, slots);
  EXPECT_EQ(setup->owned, (NodeIds{"skill_unlock", "swing_75"}));

  struct Case {
    const char* query;
    const char* reason;
  };
  // A missing seed, a zero and trailing letters share one reason. "lock" is refused for attack
  // though the skill slot takes it above. The doubled comma yields an empty id, which is looked up
  // like any other and leaves a gap in the reason.
  for (const Case& c : {
           Case{"", "a play needs a seed, a whole number other than 0"},
           Case{"?seed=0", "a play needs a seed, a whole number other than 0"},
           Case{"?seed=5x", "a play needs a seed, a whole number other than 0"},
           Case{"?seed=5&attack=lock", "a play's attack slot cannot be lock"},
           Case{"?seed=5&nodes=skill_unlock,,swing_75", "a play cannot own the node : the tree has none of that id"},
           Case{"?seed=5&nodes=wings", "a play cannot own the node wings: the tree has none of that id"},
       }) {
    SCOPED_TRACE(c.query);
    ErrorLogCapture errors;
    EXPECT_FALSE(PlayThrough::setup_from_query(c.query).has_value());
    EXPECT_EQ(errors.texts(), std::vector<std::string>{c.reason});
  }
}

}  // namespace
}  // namespace game
