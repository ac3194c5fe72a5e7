#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/attributes.hpp"

namespace game {

// What the play scene reads and writes of the player's profile: the stats of the owned skill-tree nodes and the
// adventure seals.
class ProfilePort {
 public:
  // The seals, one per adventure boss, in the order they are shown.
  static constexpr std::array<std::string_view, 3> SEAL_IDS = {"halbrand", "necromancer", "warden"};

  virtual ~ProfilePort() = default;

  virtual StatSet stats() const = 0;
  // Adds the boss's seal; true when it was not held before.
  virtual bool add_seal(std::string_view boss) = 0;
  // The seals held, in SEAL_IDS order.
  virtual std::vector<std::string> seals() const = 0;
};

// A profile that owns no node and keeps its seals for the process only.
class NullProfile : public ProfilePort {
 public:
  StatSet stats() const override { return {}; }
  bool add_seal(std::string_view boss) override {
    if (std::find(SEAL_IDS.begin(), SEAL_IDS.end(), boss) == SEAL_IDS.end() || held(boss)) return false;
    seals_.emplace_back(boss);
    return true;
  }
  std::vector<std::string> seals() const override {
    std::vector<std::string> ordered;
    for (const std::string_view id : SEAL_IDS) {
      if (held(id)) ordered.emplace_back(id);
    }
    return ordered;
  }

 private:
  bool held(std::string_view id) const { return std::find(seals_.begin(), seals_.end(), id) != seals_.end(); }
  std::vector<std::string> seals_;
};

}  // namespace game
