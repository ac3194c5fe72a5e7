/*
 * Keeps a list from finger index to system id, with empty places for lifted fingers, and turns
 * finger changes into touch and drag events.
 */
#include "platform/finger_indices.hpp"

#include <algorithm>

namespace game {

int32_t FingerIndices::press(int64_t id) {
  if (std::optional<int32_t> held = find(id)) return *held;
  auto free = std::find(held_.begin(), held_.end(), std::nullopt);
  // Insertion may move the storage, so the iterator is taken anew from insert.
  if (free == held_.end()) free = held_.insert(held_.end(), std::nullopt);
  *free = id;
  return static_cast<int32_t>(free - held_.begin());
}

std::optional<int32_t> FingerIndices::find(int64_t id) const {
  const auto held = std::find(held_.begin(), held_.end(), std::optional<int64_t>(id));
  if (held == held_.end()) return std::nullopt;
  return static_cast<int32_t>(held - held_.begin());
}

std::optional<int32_t> FingerIndices::release(int64_t id) {
  const std::optional<int32_t> index = find(id);
  // The place is emptied, not erased, so the other fingers keep their indices. With ids 7 and 8 at
  // 0 and 1, lifting 7 leaves 8 at 1 and the next finger takes 0; empty places at the end are
  // dropped.
  if (index) held_[static_cast<size_t>(*index)] = std::nullopt;
  while (!held_.empty() && !held_.back()) held_.pop_back();
  return index;
}

std::optional<PlatformEvent> FingerIndices::event(FingerChange change, int64_t id, Vec2 at) {
  if (change == FingerChange::Down) return TouchEvent(press(id), at, true);
  if (change == FingerChange::Move) {
    // Moves of an unknown finger are dropped, not numbered.
    if (std::optional<int32_t> index = find(id)) return DragEvent(*index, at);
    return std::nullopt;
  }
  if (std::optional<int32_t> index = release(id)) return TouchEvent(*index, at, false);
  return std::nullopt;
}

}  // namespace game
