// Rows of the hero: stat signatures from the skill tree, hero and life signatures, and node texts.
#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "base/rng.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/hero.hpp"
#include "core/rules/life.hpp"
#include "rows.hpp"

namespace game::determinism {

// Prints signatures of stats, heroes and lives, then the text of the skill nodes in the order
// all_ids gives them. Apart from the armored lives, which take a fresh generator per seed, nothing
// here is random.
void hero_rows() {
  line(fmt::format("stats baseline {}", Attributes::signature(Attributes::resolve({}))));
  line(fmt::format("stats all {}", Attributes::signature(Attributes::resolve(Attributes::all_ids()))));
  line(fmt::format("stats max {}", Attributes::signature(Attributes::max_stats())));
  line(fmt::format("stats tutorial {}", Attributes::signature(Attributes::tutorial_kit())));
  // Stats no skill tree would give: huge, tiny, fractional, negative and NaN numbers, and a number
  // held as a string. The row fixes what the signature makes of them.
  Dict hostile{{"swing_zone", 1e300}, {"parry_zone", 1e-7},
               {"tell_time", 2.0005}, {"max_hp", 4.5},
               {"start_hp", -3},      {"overdrive_zone", std::numeric_limits<double>::quiet_NaN()},
               {"bag_slots", "4"}};
  line(fmt::format("stats hostile {}", Attributes::signature(hostile)));
  line(fmt::format("hero baseline {}", Hero(Attributes::resolve({})).signature()));
  line(fmt::format("hero max {}", Hero(Attributes::max_stats()).signature()));
  for (int64_t seed : {0, 1, 42}) {
    Life life(8, 8);
    Rng rng(seed);
    // Life and generator are both new for each seed, so the three rows differ only through the
    // seed.
    life.set_random_armored(rng);
    line(fmt::format("life armored {} {}", seed, life.signature()));
  }
  for (const auto& id : Attributes::all_ids()) line(fmt::format("node {} {}", id, Attributes::node_desc(id)));
}

}  // namespace game::determinism
