#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/value.hpp"
#include "core/rules/skill_node.hpp"

namespace game {

// A hero's stats: exactly the keys of Attributes::STAT_KEYS, in that order, each of the type of its
// baseline value, start_hp never above max_hp. Every stat set a run holds has passed through clean_stats.
using StatSet = Dict;

// Skill-tree node ids: an owned list, a refund set, a track.
using NodeIds = std::vector<std::string>;

// The skill tree's tables and the rules that turn owned nodes into stats, allow purchases and refunds,
// and share out banked coins. Pure functions of their arguments.
class Attributes {
 public:
  static constexpr std::array<std::string_view, 4> TRACKS = {"body", "blade", "bag", "mind"};
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TRACK_COPY = {
      {{"body", "Body"}, {"blade", "Blade"}, {"bag", "Bag"}, {"mind", "Mind"}}};
  // A node's rune is drawn as the frame of its position here, so the order is fixed.
  static constexpr std::array<std::string_view, 20> RUNES = {
      "heart", "hearts", "cross", "warning", "slash", "crossed", "diamond", "skull", "lock",  "star",
      "stars", "slot",   "slots", "moon",    "steps", "eye",     "spiral",  "key",   "flask", "vial"};
  // The order is a stored format: share codes write one digit per stat in it and the signature joins in it.
  static constexpr std::array<std::string_view, 23> STAT_KEYS = {
      "start_hp",     "max_hp",          "potion_heal",    "tell_time",      "env_dmg",     "heavy_bonus",
      "swing_zone",   "parry_zone",      "overdrive_zone", "skill_unlocked", "skill_uses",  "bag_slots",
      "bag_stack",    "elixir_unlocked", "trail_len",      "sight_steps",    "start_key",   "start_potion",
      "start_elixir", "roll_attack",     "roll_defend",    "luck_heavy",     "luck_counter"};
  // BASELINE and NODES are built when the program starts: read them from functions, never from another
  // file's static initializer, which may run first.
  // The stats before any purchase; the type of each value is the type clean_stats gives that stat.
  static const StatSet BASELINE;
  // Table order is the order of every id list and of effect resolution.
  static const std::vector<SkillNode> NODES;
  // The nodes whose effects make up the tutorial's stats.
  static constexpr std::array<std::string_view, 5> TUTORIAL_NODES = {"skill_unlock", "swing_75", "parry_75", "od_75",
                                                                     "tell_time"};

  static constexpr int64_t BANK_CHECKPOINT_PCT = 100;
  static constexpr int64_t BANK_DEATH_PCT = 50;
  // Coins for the first clear of a tutorial.
  static constexpr int64_t TUTORIAL_CLEAR_GRANT = 150;
  // Seconds the buy control must be held.
  static constexpr double HOLD_TO_BUY = 0.5;
  static constexpr std::string_view HP_TOTALS_NOW = "now {s} of {m} hearts";
  static constexpr std::string_view HP_TOTALS_STEP = "now {s} of {m} hearts -> {s2} of {m2}";

  // Stat sets arrive from files, links and pages. These bounds keep every sum of the rules far from overflow
  // and every heart row and bag small, and sit far beyond anything the tree or the debug page makes.
  static constexpr int64_t STAT_BOUND = 1'000'000;
  static constexpr int64_t HP_BOUND = 999;
  static constexpr int64_t SIZE_BOUND = 64;
  // The real stats (the tell time and the zones) lie in [0, REAL_BOUND]; hit points are at least 1.
  static constexpr double REAL_BOUND = 100.0;

  // The node with that id, or null.
  static const SkillNode* node(std::string_view id);
  static bool has_node(std::string_view id);
  static NodeIds all_ids();
  static NodeIds track_nodes(std::string_view track);
  static NodeIds chain_nodes(std::string_view chain);
  // 0 for an id no node has.
  static int64_t price(std::string_view id);
  // Empty for an id no node has.
  static std::string title(std::string_view id);
  static int64_t cost(const NodeIds& ids);

  // The table's ids that the list holds, each once, in table order.
  static NodeIds normalize(const NodeIds& owned);
  // "unknown", "owned", "needs", or the empty text when the node may be bought. Coins are not asked.
  static std::string buy_refusal(const NodeIds& owned, std::string_view id);
  static bool can_buy(const NodeIds& owned, std::string_view id);
  // The owned nodes that lose a need, transitively, once the id is gone; in table order.
  static NodeIds dependents(const NodeIds& owned, std::string_view id);
  // The id, then its dependents; empty when the id is not owned.
  static NodeIds refund_set(const NodeIds& owned, std::string_view id);
  // The normalised list with the id and its missing prerequisites added.
  static NodeIds debug_on(const NodeIds& owned, std::string_view id);
  // The normalised list without the id's refund set.
  static NodeIds debug_off(const NodeIds& owned, std::string_view id);
  static NodeIds unlock_all();

  // The stats of those nodes: effects in table order, later rows winning, then adds. Needs are not looked at.
  static StatSet resolve(const NodeIds& owned);
  // Any value made into a sound stat set, key by key, falling back to the baseline.
  static StatSet clean_stats(const Value& stats);
  // The stats joined by commas in key order, reals with three decimals. The state hash is taken over it.
  static std::string signature(const Value& stats);
  // One clean stat as the signature writes it.
  static std::string stat_signature(const Value& value);
  static StatSet max_stats();
  static StatSet demo_stats();
  // The baseline with the tutorial nodes' effects; the run cleans it.
  static StatSet tutorial_kit();

  // The node's description with its placeholders filled from its own changes; empty for an unknown id.
  static std::string node_desc(std::string_view id);
  // The same for any node record: each "{stat}" becomes the node's effect value, else its add amount.
  static std::string desc_of(const SkillNode& node);
  // The hearts line of a node that adds hit points, else the empty text.
  static std::string node_totals(const NodeIds& owned, std::string_view id);
  // Half the points: "2" for 4, "2.5" for 5.
  static std::string hearts_text(int64_t points);

  // Whether leaving that depth by its stairs banks the coins gathered since the last checkpoint.
  static bool is_bank_checkpoint(int64_t depth, std::string_view mode = "endless");
  static int64_t bank_checkpoint(int64_t coins);
  static int64_t bank_death(int64_t coins);

  // The problems of the shipped table as texts; empty when it is sound. For authoring: the game never calls it.
  static std::vector<std::string> validate();
  // The same check over a table of node records and a track label record.
  static std::vector<std::string> validate_table(const Array& nodes, const Dict& track_copy);

 private:
  // The keys a description names in braces, left to right, each once.
  static std::vector<std::string> placeholders(std::string_view desc);
};

}  // namespace game
