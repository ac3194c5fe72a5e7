#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/point.hpp"

namespace game {

// The cells from which a whole room is seen, each with that room's id, in the order they were set.
class PeekMap {
 public:
  struct Entry {
    Point cell;
    int32_t room = -1;
  };
  using const_iterator = std::vector<Entry>::const_iterator;

  // Replaces the room of a cell already present in place, or appends the cell.
  void set(Point cell, int32_t room) {
    for (Entry& entry : entries_) {
      if (entry.cell == cell) {
        entry.room = room;
        return;
      }
    }
    entries_.push_back({cell, room});
  }

  // The room seen from the cell, or none when the cell peeks nowhere.
  std::optional<int32_t> room_seen_from(Point cell) const {
    for (const Entry& entry : entries_) {
      if (entry.cell == cell) return entry.room;
    }
    return std::nullopt;
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
