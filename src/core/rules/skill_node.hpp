#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/point.hpp"
#include "base/value.hpp"

namespace game {

// One node of the skill tree: what it costs, what it needs and which stats it changes.
struct SkillNode {
  std::string id{};
  std::string track{};
  // Nodes of one chain are refunded together.
  std::string chain{};
  int64_t price = 0;
  std::string title{};
  std::string rune{};
  // A stat key in braces is filled from the node's own changes.
  std::string desc{};
  // Stats set to a value.
  Dict effect{};
  // Stats raised by an amount.
  Dict add{};
  // Ids that must all be owned.
  std::vector<std::string> needs_all{};
  // Ids of which one must be owned; empty means no such need.
  std::vector<std::string> needs_any{};
  // The last, dearest node of a line, drawn larger.
  bool capstone = false;
  // Column and row in its track's graph.
  Point pos{};

  // The record form, keys in table order; of "effect" and "add" only the ones that change something.
  Dict to_dict() const;
};

}  // namespace game
