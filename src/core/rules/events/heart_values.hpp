#pragma once

#include <span>

#include "base/value.hpp"
#include "core/rules/life.hpp"

namespace game {

// Heart views as an event holds them: one {"fill", "armored"} record per slot, in order.
inline Array heart_array(std::span<const HeartView> views) {
  Array array;
  array.reserve(views.size());
  for (const HeartView& view : views) array.emplace_back(view.to_dict());
  return array;
}

}  // namespace game
