#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/rules/attributes.hpp"

namespace game {

// The run's stats, which keep their signature for the state hash from one change to the next. Every way to change
// them makes it anew, so that hashing the state never builds it; none hands out a stat to change in place.
class RunStats : public StatSet {
 public:
  RunStats() : RunStats(StatSet()) {}
  RunStats(StatSet stats);
  RunStats& operator=(StatSet stats);

  void set(std::string key, Value value);
  bool erase(std::string_view key);
  const Value* find(std::string_view key) const { return StatSet::find(key); }
  const std::string& signature() const;

 private:
  std::string signature_;
};

}  // namespace game
