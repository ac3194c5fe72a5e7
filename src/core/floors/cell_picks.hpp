#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "core/floors/generator_kit.hpp"
#include "core/rules/enemy.hpp"

// Picks and tests over lists of cells that the builders of interiors and medallion floors share.
namespace game::cell_picks {

// A raw draw's position in a list of count entries (count > 0), as the generator picks.
inline size_t raw_pick(Rng& rng, size_t count) {
  return static_cast<size_t>(generator::draw_index(rng, static_cast<int64_t>(count)));
}

template <typename Items, typename Item>
bool holds(const Items& items, const Item& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

inline bool has_enemy(const std::vector<Enemy>& enemies, Point cell) {
  return std::any_of(enemies.begin(), enemies.end(), [&](const Enemy& enemy) { return enemy.at == cell; });
}

}  // namespace game::cell_picks
