/*
 * Works out which skill nodes are owned, buyable or refunded, and folds owned nodes into a bounded
 * stat set. Owned ids are plain lists, and normalize puts them in the order of NODES, dropping
 * unknown ids and repeats. resolve starts from BASELINE, lays the nodes' effects and then their
 * adds over it, and ends in clean_stats, which also serves stats that come from elsewhere. The
 * remaining functions sign stats, fill in description texts and compute coin shares. No state is
 * kept between calls.
 */
#include "core/rules/attributes.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "base/text_form.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

bool holds(const NodeIds& ids, std::string_view id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void remove_id(NodeIds& ids, std::string_view id) { std::erase(ids, id); }

bool needs_met(const SkillNode& node, const NodeIds& owned) {
  auto owned_id = [&owned](const std::string& need) { return holds(owned, need); };
  // any_of over an empty list is false, so the empty test is what lets a node without alternatives
  // pass.
  return std::all_of(node.needs_all.begin(), node.needs_all.end(), owned_id) &&
         (node.needs_any.empty() || std::any_of(node.needs_any.begin(), node.needs_any.end(), owned_id));
}

template <typename Keep>
NodeIds ids_where(Keep keep) {
  NodeIds ids;
  for (const SkillNode& node : Attributes::NODES) {
    if (keep(node)) ids.push_back(node.id);
  }
  return ids;
}

// Each "{key}" of the text replaced by the value.
std::string fill_in(std::string text, std::string_view key, std::string_view value) {
  // Doubled braces are literal ones in a format string, so the key "s" gives "{s}".
  std::string braced = fmt::format("{{{}}}", key);
  // The search goes on behind the inserted value, so a value that contains the placeholder cannot
  // make the loop endless.
  for (size_t at = text.find(braced); at != std::string::npos; at = text.find(braced, at + value.size())) {
    text.replace(at, braced.size(), value);
  }
  return text;
}

// An add of the table: integers stay integers.
Value sum(const Value& base, const Value& amount) {
  if (base.is_int() && amount.is_int()) return base.as_int() + amount.as_int();
  // One real operand makes the sum real: 2 and 0.5 give 2.5. An operand that cannot be read counts
  // as 0.
  return read_real(base).value_or(0.0) + read_real(amount).value_or(0.0);
}

bool is_hp_key(std::string_view key) { return key == "max_hp" || key == "start_hp"; }

// A hero never starts dead.
int64_t lower_bound_of(std::string_view key) { return is_hp_key(key) ? 1 : -Attributes::STAT_BOUND; }

int64_t upper_bound_of(std::string_view key) {
  if (is_hp_key(key)) return Attributes::HP_BOUND;
  if (key == "bag_slots" || key == "sight_steps") return Attributes::SIZE_BOUND;
  return Attributes::STAT_BOUND;
}

// Held to its bounds, and -0.0 written as 0.0 so that it signs as "0.000".
double real_stat(double value) {
  // clamp returns -0.0 unchanged, since it compares equal to 0.0; hence the separate test below.
  const double held = std::clamp(value, 0.0, Attributes::REAL_BOUND);
  return held == 0.0 ? 0.0 : held;
}

// The value as the baseline's type, or the baseline when it is of no type that converts. read_real refuses
// NaN and the infinities, so those take the baseline too.
Value coerced(std::string_view key, const Value& value, const Value& baseline) {
  std::optional<double> number = read_real(value);
  if (baseline.is_bool()) {
    if (value.is_bool()) return value;
    return number ? Value(*number != 0.0) : baseline;
  }
  if (baseline.is_real()) return number ? Value(real_stat(*number)) : baseline;
  // An integer is taken directly, because a detour through a double could round it above 2^53.
  // Other numbers go to the nearest integer.
  std::optional<int64_t> whole = value.is_int() ? std::optional<int64_t>(value.as_int()) : std::nullopt;
  if (!whole && number) whole = nearest_int(*number);
  if (!whole) return baseline;
  // A start_hp of -5 becomes 1, while most other integer stats may be negative down to
  // -STAT_BOUND.
  return std::clamp(*whole, lower_bound_of(key), upper_bound_of(key));
}

std::string shown(const Value& value) {
  return value.is_real() ? real_text(snap_to(value.as_real(), 100)) : text_form(value);
}

// Adds the node and whatever it still needs, its first option standing in for an any-of need.
void fill_needs(std::string_view id, NodeIds& list, NodeIds& visited) {
  const SkillNode* node = Attributes::node(id);
  if (!node || holds(list, id) || holds(visited, id)) return;
  // Marked before the recursion, so that needs which form a circle end here instead of recursing
  // forever.
  visited.emplace_back(id);
  for (const std::string& need : node->needs_all) {
    if (!holds(list, need)) fill_needs(need, list, visited);
  }
  // Tested after the all-of needs are filled in, since one of those may already satisfy the any-of
  // need.
  bool any_present = std::any_of(node->needs_any.begin(), node->needs_any.end(),
                                 [&list](const std::string& need) { return holds(list, need); });
  if (!node->needs_any.empty() && !any_present) fill_needs(node->needs_any.front(), list, visited);
  list.emplace_back(id);
}

int64_t share(int64_t coins, int64_t pct) {
  // A negative amount counts as 0. For 257 coins at 30 percent, 2 * 30 is 60 and 57 * 30 / 100 is
  // 17, which gives 77, rounded down.
  int64_t c = std::max<int64_t>(0, coins);
  // Split so that the product cannot overflow: c * pct / 100 exactly.
  return c / 100 * pct + c % 100 * pct / 100;
}

}  // namespace

// The pointer leads into the NODES table and is null for an unknown id.
const SkillNode* Attributes::node(std::string_view id) {
  auto found = std::find_if(NODES.begin(), NODES.end(), [id](const SkillNode& n) { return n.id == id; });
  return found == NODES.end() ? nullptr : &*found;
}

bool Attributes::has_node(std::string_view id) { return node(id) != nullptr; }

NodeIds Attributes::all_ids() {
  return ids_where([](const SkillNode&) { return true; });
}

NodeIds Attributes::track_nodes(std::string_view track) {
  return ids_where([track](const SkillNode& n) { return n.track == track; });
}

NodeIds Attributes::chain_nodes(std::string_view chain) {
  return ids_where([chain](const SkillNode& n) { return n.chain == chain; });
}

int64_t Attributes::price(std::string_view id) {
  const SkillNode* n = node(id);
  return n ? n->price : 0;
}

std::string Attributes::title(std::string_view id) {
  const SkillNode* n = node(id);
  return n ? n->title : std::string();
}

// Unknown ids add 0, and an id listed twice is counted twice.
int64_t Attributes::cost(const NodeIds& ids) {
  int64_t total = 0;
  for (const std::string& id : ids) total += price(id);
  return total;
}

NodeIds Attributes::normalize(const NodeIds& owned) {
  NodeIds ids;
  for (const SkillNode& n : NODES) {
    if (holds(owned, n.id)) ids.push_back(n.id);
  }
  return ids;
}

// An empty text means that the node can be bought. Coins are not considered here, so a caller has
// to compare the price itself.
std::string Attributes::buy_refusal(const NodeIds& owned, std::string_view id) {
  const SkillNode* n = node(id);
  if (!n) return "unknown";
  if (holds(owned, id)) return "owned";
  if (!needs_met(*n, owned)) return "needs";
  return "";
}

bool Attributes::can_buy(const NodeIds& owned, std::string_view id) { return buy_refusal(owned, id).empty(); }

// Repeats passes until one removes nothing, so losses travel along chains: if B needs A and C
// needs B, taking A away also drops B and C. A node whose any-of need is still met by another node
// stays.
NodeIds Attributes::dependents(const NodeIds& owned, std::string_view id) {
  NodeIds remaining = normalize(owned);
  remove_id(remaining, id);
  NodeIds gone;
  for (bool removed = true; removed;) {
    removed = false;
    // Iterates over a copy, because remaining shrinks inside the loop. Looking up a candidate
    // cannot give null, as normalize kept just the ids of the table.
    for (const std::string& candidate : NodeIds(remaining)) {
      // Needs are judged against the list as it stands after this pass's earlier removals.
      if (needs_met(*node(candidate), remaining)) continue;
      remove_id(remaining, candidate);
      gone.push_back(candidate);
      removed = true;
    }
  }
  return normalize(gone);
}

// The id itself comes first, then its dependents in table order; an id that is not owned gives an
// empty list.
NodeIds Attributes::refund_set(const NodeIds& owned, std::string_view id) {
  if (!holds(owned, id)) return {};
  NodeIds set{std::string(id)};
  for (std::string& dependent : dependents(owned, id)) set.push_back(std::move(dependent));
  return set;
}

NodeIds Attributes::debug_on(const NodeIds& owned, std::string_view id) {
  NodeIds list = normalize(owned);
  if (!has_node(id) || holds(list, id)) return list;
  NodeIds visited;
  fill_needs(id, list, visited);
  // fill_needs appends needs ahead of the nodes that need them, and this puts the list back in
  // table order.
  return normalize(list);
}

NodeIds Attributes::debug_off(const NodeIds& owned, std::string_view id) {
  NodeIds list = normalize(owned);
  if (!holds(list, id)) return list;
  // The refund set is computed once, before the first removal, so shrinking the list does not
  // alter it.
  for (const std::string& refunded : refund_set(list, id)) remove_id(list, refunded);
  return list;
}

NodeIds Attributes::unlock_all() { return all_ids(); }

StatSet Attributes::resolve(const NodeIds& owned) {
  StatSet stats = BASELINE;
  // Effects overwrite and adds accumulate, so the adds need a second pass; in a single one, a
  // later effect would wipe out an earlier add. With a baseline of 6, an effect of 8 and an add of
  // 2, the result is 10 in whatever order the nodes stand.
  for (const SkillNode& n : NODES) {
    if (!holds(owned, n.id)) continue;
    for (const auto& [key, value] : n.effect) stats.set(key, value);
  }
  for (const SkillNode& n : NODES) {
    if (!holds(owned, n.id)) continue;
    for (const auto& [key, amount] : n.add) stats.set(key, sum(stats.get(key), amount));
  }
  return clean_stats(stats);
}

// The result holds exactly the keys of STAT_KEYS: unknown keys are dropped, missing ones take the
// baseline, and a value that is no dict gives the baseline throughout.
StatSet Attributes::clean_stats(const Value& stats) {
  const Dict* given = stats.if_dict();
  StatSet clean;
  for (std::string_view key : STAT_KEYS) {
    const Value& baseline = BASELINE.get(key);
    const Value* value = given ? given->find(key) : nullptr;
    clean.set(std::string(key), value ? coerced(key, *value, baseline) : baseline);
  }
  // Done after the loop, when both values are bounded: a start_hp of 8 with a max_hp of 6 becomes
  // 6.
  clean.set("start_hp", std::min(clean.get_int("start_hp"), clean.get_int("max_hp")));
  return clean;
}

std::string Attributes::signature(const Value& stats) {
  std::string text;
  // Cleaning first makes stats that differ just in unknown or out-of-range input sign alike. Keys
  // are not written, so a value's position alone tells its stat.
  for (const auto& [key, value] : clean_stats(stats)) {
    if (!text.empty()) text += ',';
    text += stat_signature(value);
  }
  return text;
}

std::string Attributes::stat_signature(const Value& value) {
  return value.is_real() ? with_decimals(value.as_real(), 3) : text_form(value);
}

StatSet Attributes::max_stats() { return resolve(all_ids()); }

StatSet Attributes::demo_stats() { return max_stats(); }

// Lays only the effects over the baseline, without adds or clean_stats. Each id in TUTORIAL_NODES
// must exist in NODES, because the lookup is dereferenced unchecked.
StatSet Attributes::tutorial_kit() {
  StatSet kit = BASELINE;
  for (std::string_view id : TUTORIAL_NODES) {
    for (const auto& [key, value] : node(id)->effect) kit.set(key, value);
  }
  return kit;
}

// Gives each key once, in order of first appearance: "{a} {b} {a}" yields a and b. An opening
// brace that is never closed ends the search.
std::vector<std::string> Attributes::placeholders(std::string_view desc) {
  std::vector<std::string> keys;
  for (size_t open = desc.find('{'); open != std::string_view::npos; open = desc.find('{', open + 1)) {
    size_t close = desc.find('}', open + 1);
    if (close == std::string_view::npos) break;
    std::string key(desc.substr(open + 1, close - open - 1));
    if (!holds(keys, key)) keys.push_back(std::move(key));
    open = close;
  }
  return keys;
}

std::string Attributes::node_desc(std::string_view id) {
  const SkillNode* n = node(id);
  return n ? desc_of(*n) : std::string();
}

std::string Attributes::desc_of(const SkillNode& node) {
  std::string text = node.desc;
  for (const std::string& key : placeholders(node.desc)) {
    // An effect takes precedence over an add of the same key, and a key found in neither keeps its
    // braces in the text.
    const Value* value = node.effect.find(key);
    if (!value) value = node.add.find(key);
    if (value) text = fill_in(std::move(text), key, shown(*value));
  }
  return text;
}

std::string Attributes::node_totals(const NodeIds& owned, std::string_view id) {
  const SkillNode* n = node(id);
  if (!n || !(n->add.contains("start_hp") || n->add.contains("max_hp"))) return "";
  StatSet now = resolve(owned);
  // An owned node shows the current totals alone; one not yet owned also gets the totals after
  // buying it, from a second resolve with the id appended.
  std::string line = fill_in(std::string(holds(owned, id) ? HP_TOTALS_NOW : HP_TOTALS_STEP), "s",
                             hearts_text(now.get_int("start_hp")));
  line = fill_in(std::move(line), "m", hearts_text(now.get_int("max_hp")));
  if (holds(owned, id)) return line;
  NodeIds with = owned;
  with.emplace_back(id);
  StatSet next = resolve(with);
  // The closing brace is part of the search, so filling "s" above left "{s2}" untouched.
  line = fill_in(std::move(line), "s2", hearts_text(next.get_int("start_hp")));
  return fill_in(std::move(line), "m2", hearts_text(next.get_int("max_hp")));
}

// Two points make one heart: 6 gives "3" and 5 gives "2.5".
std::string Attributes::hearts_text(int64_t points) {
  if (points % 2 == 0) return fmt::format("{}", points / 2);
  return with_decimals(static_cast<double>(points) / 2.0, 1);
}

bool Attributes::is_bank_checkpoint(int64_t depth, std::string_view mode) {
  if (depth <= 0) return false;
  // In adventure mode every depth above 0 counts, elsewhere just the multiples of ELITE_EVERY.
  return mode == "adventure" || depth % Run::ELITE_EVERY == 0;
}

int64_t Attributes::bank_checkpoint(int64_t coins) { return share(coins, BANK_CHECKPOINT_PCT); }

int64_t Attributes::bank_death(int64_t coins) { return share(coins, BANK_DEATH_PCT); }

}  // namespace game
