/*
 * Packs the outcome of one harm, events included, into a keyed record.
 */
#include "core/rules/hero_hit.hpp"

namespace game {

Dict HeroHit::to_dict() const {
  return Dict{{"dodged", dodged},         {"damage", damage}, {"lost", lost},
              {"armor_lost", armor_lost}, {"dead", dead},     {"events", events}};
}

}  // namespace game
