#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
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
  // Holds the first count seals of SEAL_IDS.
  virtual void set_seals(int64_t count) = 0;
  virtual int64_t coins() const = 0;
  virtual void add_coins(int64_t amount) = 0;
  virtual NodeIds owned() const = 0;
  virtual void debug_set_owned(const NodeIds& owned) = 0;
  virtual void debug_set_coins(int64_t coins) = 0;
};

// A profile that starts with no node and keeps its changes for the process only.
class NullProfile : public ProfilePort {
 public:
  StatSet stats() const override { return owned_.empty() ? StatSet{} : Attributes::resolve(owned_); }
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
  void set_seals(int64_t count) override {
    seals_.clear();
    for (int64_t i = 0; i < count && i < static_cast<int64_t>(SEAL_IDS.size()); ++i) seals_.emplace_back(SEAL_IDS[i]);
  }
  int64_t coins() const override { return coins_; }
  void add_coins(int64_t amount) override { coins_ += amount; }
  NodeIds owned() const override { return owned_; }
  void debug_set_owned(const NodeIds& owned) override { owned_ = owned; }
  void debug_set_coins(int64_t coins) override { coins_ = coins; }

 private:
  bool held(std::string_view id) const { return std::find(seals_.begin(), seals_.end(), id) != seals_.end(); }
  std::vector<std::string> seals_;
  int64_t coins_ = 0;
  NodeIds owned_;
};

}  // namespace game
