/*
 * Turns a DuelResult into a record, writing every field under its own name.
 */
#include "core/rules/duel_result.hpp"

namespace game {

Dict DuelResult::to_dict() const {
  Dict dict{{"by", by},
            {"id", id},
            {"skill", skill},
            {"crit", crit},
            {"miss", miss},
            {"dodged", dodged},
            {"damage", damage},
            {"lost", lost},
            {"armor_lost", armor_lost},
            {"killed", killed},
            {"events", events},
            {"band", band},
            {"margin", margin},
            {"grade", grade},
            {"sure", sure},
            {"countered", countered},
            {"hero_dead", hero_dead},
            {"enemy_dead", enemy_dead}};
  // The key is left out when there is no outcome, so its presence marks a blade lock and a "draw"
  // differs from no lock.
  if (outcome) dict.set("outcome", *outcome);
  return dict;
}

}  // namespace game
