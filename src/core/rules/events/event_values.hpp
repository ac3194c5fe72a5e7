#pragma once

#include <span>
#include <vector>

#include "base/point.hpp"
#include "base/value.hpp"

namespace game {

// A list of cells, directions, ids or texts as the plain array an event holds.
template <typename T>
Array array_of(std::span<const T> items) {
  Array array;
  array.reserve(items.size());
  for (const T& item : items) array.emplace_back(item);
  return array;
}

// One array of cells per lane, in the lanes' order.
inline Array lanes_array(std::span<const std::vector<Point>> lanes) {
  Array array;
  array.reserve(lanes.size());
  for (const std::vector<Point>& lane : lanes) array.emplace_back(array_of<Point>(lane));
  return array;
}

}  // namespace game
