#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/attributes.hpp"
#include "ui/state/profile_port.hpp"
#include "ui/state/saved_document.hpp"

namespace game {

// What the player has earned across runs: banked coins, owned skill-tree nodes and boss seals. The only way to
// buy and refund nodes, and the source of the hero's starting stats. Each change reads the stored document
// again, applies itself and writes the document at once, so two running games lose nothing to each other.
class Profile {
 public:
  static constexpr std::string_view PROFILE_KEY = "mh_profile";
  static constexpr SavedDocument FILE = {PROFILE_KEY, "profile.json"};
  static constexpr auto& SEAL_IDS = ProfilePort::SEAL_IDS;
  // More coins than any play can bank: a stored count above it is not a count.
  static constexpr int64_t COINS_BOUND = 1'000'000'000'000;

  Profile() = delete;

  // Replaces the profile as the source of stats when not empty: a hook for automated play.
  static inline Dict check_stats;

  static void load_profile(bool force = false);
  static void save();

  static int64_t get_coins();
  static NodeIds get_owned();
  static bool owns(std::string_view id);
  static StatSet stats();
  static std::string buy_refusal(std::string_view id);
  static bool buy(std::string_view id);
  static int64_t refund_node(std::string_view id);
  static int64_t refund_chain(std::string_view chain);
  static int64_t refund_all();
  static void add_coins(int64_t amount);
  static void debug_set_owned(const NodeIds& owned);
  static void debug_set_coins(int64_t coins);
  static void reset();

  static std::vector<std::string> get_seals();
  static bool has_seal(std::string_view id);
  static int64_t seal_count();
  static bool has_all_seals();
  static bool add_seal(std::string_view id);
  static void set_seals(int64_t n);

  // Owned ids in table order, each kept only when its needs are kept before it.
  static NodeIds validate_owned(const NodeIds& ids);
  // The stored text of these values.
  static std::string document(int64_t coins, const NodeIds& owned, const std::vector<std::string>& seals);
};

// The profile as the play scene sees it.
class StoredProfile : public ProfilePort {
 public:
  StatSet stats() const override { return Profile::stats(); }
  bool add_seal(std::string_view boss) override { return Profile::add_seal(boss); }
  std::vector<std::string> seals() const override { return Profile::get_seals(); }
  void set_seals(int64_t count) override { Profile::set_seals(count); }
  int64_t coins() const override { return Profile::get_coins(); }
  void add_coins(int64_t amount) override { Profile::add_coins(amount); }
  NodeIds owned() const override { return Profile::get_owned(); }
  void debug_set_owned(const NodeIds& owned) override { Profile::debug_set_owned(owned); }
  void debug_set_coins(int64_t coins) override { Profile::debug_set_coins(coins); }
};

}  // namespace game
