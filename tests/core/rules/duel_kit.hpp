#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/json.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/hero.hpp"
#include "life_kit.hpp"
#include "scripted_rng.hpp"

namespace game::testkit {

// A baseline hero with the hearts given as the life signature writes them.
inline Hero hero_with(const std::string& hearts, int64_t max_hp = 4) {
  Hero hero(Attributes::BASELINE);
  hero.life = life_of(max_hp, hearts);
  return hero;
}

// Goblin 3 at (2, 1) with those hearts; a melee enemy with no hit cap.
inline Enemy goblin_with(const std::string& hearts, int64_t max_hp = 4) {
  Enemy goblin = Enemy::make_goblin(3, {2, 1});
  goblin.life = life_of(max_hp, hearts);
  return goblin;
}

// Every draw answered in turn with the ranged values given.
inline void script(ScriptedRng& rng, std::initializer_list<int64_t> values) {
  for (int64_t value : values) rng.then_range(value);
}

// Events as the game log writes them.
inline std::string json_of(const Array& events) { return write_json(Trace::json_safe(Value(events))); }

}  // namespace game::testkit
