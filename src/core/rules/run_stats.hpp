#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/rules/attributes.hpp"

namespace game {

// The run's stats, which keep their signature for the state hash until they next change. Every way to change them
// drops it; none hands out a stat to change in place.
class RunStats : public StatSet {
 public:
  RunStats() = default;
  RunStats(StatSet stats) : StatSet(std::move(stats)) {}
  RunStats& operator=(StatSet stats);

  void set(std::string key, Value value);
  bool erase(std::string_view key);
  const Value* find(std::string_view key) const { return StatSet::find(key); }
  const std::string& signature() const;

 private:
  mutable std::optional<std::string> signature_;
};

}  // namespace game
