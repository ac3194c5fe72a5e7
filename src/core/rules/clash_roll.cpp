/*
 * Copies a finished clash into a record, the dice as two arrays; totals, margin and band go in as
 * stored, never recomputed.
 */
#include "core/rules/clash_roll.hpp"

#include "core/rules/events/event_values.hpp"

namespace game {

Dict ClashRoll::to_dict() const {
  return Dict{{"a_dice", array_of<int64_t>(a_dice)},
              {"d_dice", array_of<int64_t>(d_dice)},
              {"a_sum", a_sum},
              {"d_sum", d_sum},
              {"a_mod", a_mod},
              {"d_mod", d_mod},
              {"a_total", a_total},
              {"d_total", d_total},
              {"margin", margin},
              {"band", band}};
}

}  // namespace game
