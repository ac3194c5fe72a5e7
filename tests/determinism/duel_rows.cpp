// Rows of duels: a fixed run of blows per seed, with their results and the traced draws behind them.
#include <fmt/format.h>

#include "base/json.hpp"
#include "base/rng.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/hero.hpp"
#include "core/rules/life.hpp"
#include "rows.hpp"

namespace game::determinism {

namespace {

// Plays one fixed sequence of blows for seeds 1 to 8 and prints the results as JSON, followed by
// the trace they filled. The generator, trace, hero and goblin last for the whole sequence of a
// seed, so a blow meets whatever the earlier ones left, and moving a call changes the rows after
// it.
std::string json_of(const Dict& record) { return write_json(Trace::json_safe(record)); }

}  // namespace

void duel_rows() {
  for (int64_t seed = 1; seed <= 8; ++seed) {
    Rng rng(seed);
    Trace trace;
    Hero hero(Attributes::resolve({}));
    // Overrides the life that came with the resolved stats, so the blows start from fixed numbers.
    hero.life = Life(8, 8);
    Enemy goblin = Enemy::make_goblin(3, {2, 1}, 4);
    line(fmt::format("duel {} plain {}", seed,
                     json_of(Duel::player_attack(rng, hero, goblin, "", -1, &trace).to_dict())));
    line(fmt::format("duel {} swing {}", seed,
                     json_of(Duel::player_attack(rng, hero, goblin, "swing", 1, &trace).to_dict())));
    line(
        fmt::format("duel {} skill {}", seed, json_of(Duel::player_skill(rng, goblin, "strike", 0, &trace).to_dict())));
    // Rolled before the blow because the grade is both printed and passed on; the parried blow
    // below uses a fixed grade of 2 instead.
    int64_t grade = goblin.roll_grade(rng, &trace);
    line(fmt::format("duel {} enemy {} {}", seed, grade,
                     json_of(Duel::enemy_attack(rng, goblin, hero, grade, -1, &trace).to_dict())));
    line(fmt::format("duel {} parried {}", seed,
                     json_of(Duel::enemy_attack(rng, goblin, hero, 2, 1, &trace).to_dict())));
    // One draw per statement: the order in which arguments are evaluated is not fixed.
    DropRoll enemy_drop = Duel::roll_enemy_drop(rng, &trace);
    DropRoll crate_drop = Duel::roll_crate_drop(rng, &trace, false);
    line(fmt::format("duel {} drops {} {}", seed, json_of(enemy_drop.to_dict()), json_of(crate_drop.to_dict())));
    // Draws from the shared generator but is given no trace, so its draws are missing from the
    // trace row.
    line(fmt::format("duel {} skelly {}", seed, Enemy::make_skelly(9, {0, 0}, rng, 4).signature()));
    // Read only after the last traced call, so the row covers the whole sequence.
    Array entries(trace.entries.begin(), trace.entries.end());
    line(fmt::format("duel {} trace {}", seed, write_json(Trace::json_safe(entries))));
  }
  // Needs no generator, so it is printed once, outside the seeds.
  Dict odds = Duel::band_odds(0, 0);
  line(fmt::format("band_odds 0 0 {}", write_json(odds)));
}

}  // namespace game::determinism
