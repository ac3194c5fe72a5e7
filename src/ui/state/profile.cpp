/*
 * Keeps one process-wide copy of the coins, owned nodes and seals in front of the stored document.
 * Getters fill the copy on first use and then answer from memory. Changes go through change(),
 * which takes the document lock, reads the document afresh, hands the values to a lambda and
 * writes them back when the lambda asks for it. Parsed values are bounded, validated and put in
 * order before they become the held state, and an unusable document is set aside and replaced by
 * defaults.
 */
#include "ui/state/profile.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace game {

namespace {

struct Held {
  bool loaded = false;
  int64_t coins = 0;
  NodeIds owned;
  std::vector<std::string> seals;
};

Held& held() {
  static Held values;
  return values;
}

bool known_seal(std::string_view id) {
  return std::find(Profile::SEAL_IDS.begin(), Profile::SEAL_IDS.end(), id) != Profile::SEAL_IDS.end();
}

// Walks the table and not the input, which sorts, drops unknown ids and removes duplicates in one
// pass: {"warden", "x", "halbrand", "warden"} gives {"halbrand", "warden"}.
std::vector<std::string> in_seal_order(const std::vector<std::string>& ids) {
  std::vector<std::string> ordered;
  for (const std::string_view id : Profile::SEAL_IDS) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) ordered.emplace_back(id);
  }
  return ordered;
}

// Members that are not texts read as ids nobody knows, and so are dropped.
std::vector<std::string> texts_of(const Array& array) {
  std::vector<std::string> texts;
  for (const Value& member : array) {
    if (std::optional<std::string> text = read_text(member)) texts.push_back(std::move(*text));
  }
  return texts;
}

// A count truncated toward zero and raised to 0; none for a non-number or one no play could bank.
std::optional<int64_t> read_coins(const Value& value) {
  const std::optional<double> number = read_real(value);
  // The bound is tested before the cast below, because casting a double beyond the range of
  // int64_t is undefined. It applies to the magnitude, so a hugely negative count is refused too,
  // while -3.7 becomes 0.
  if (!number || std::fabs(*number) > static_cast<double>(Profile::COINS_BOUND)) return std::nullopt;
  if (const std::optional<int64_t> whole = read_int(value)) return std::max<int64_t>(*whole, 0);
  return std::max<int64_t>(static_cast<int64_t>(std::trunc(*number)), 0);
}

// The stored values, or none when the document is present but unusable.
std::optional<Held> parse(const std::string& text) {
  Held read;
  read.loaded = true;
  // A missing document gives loaded defaults, which is different from none: none makes
  // load_profile set the document aside.
  if (text.empty()) return read;
  const std::optional<Value> parsed = parse_json(text);
  const Dict* document = parsed ? read_dict(*parsed) : nullptr;
  if (document == nullptr) return std::nullopt;
  // An absent key keeps its default, but a key holding the wrong type rejects the whole document.
  if (const Value* coins = document->find("coins")) {
    const std::optional<int64_t> count = read_coins(*coins);
    if (!count) return std::nullopt;
    read.coins = *count;
  }
  if (const Value* owned = document->find("owned")) {
    const Array* ids = read_array(*owned);
    if (ids == nullptr) return std::nullopt;
    read.owned = Profile::validate_owned(texts_of(*ids));
  }
  if (const Value* seals = document->find("seals")) {
    const Array* ids = read_array(*seals);
    if (ids == nullptr) return std::nullopt;
    read.seals = in_seal_order(texts_of(*ids));
  }
  return read;
}

void write_held() {
  const Held& values = held();
  Profile::FILE.write(Profile::document(values.coins, values.owned, values.seals));
}

// Reads the stored document again under the lock, lets the change apply itself, and writes when it says so.
template <typename Change>
auto change(Change apply) {
  // The lock lives until the function returns, so it spans the read, the change and the write. The
  // lambda returns a pair: the caller's result, then whether to write.
  DocumentLock turn;
  Profile::load_profile(true);
  const auto result = apply(held());
  if (result.second) write_held();
  return result.first;
}

// Refunds the listed nodes that are owned at their full price; nothing is written when none is.
template <typename List>
int64_t refund(List listed) {
  return change([&listed](Held& values) {
    int64_t coins = 0;
    bool refunded = false;
    // The lambdas return their list by value, so erasing from values.owned inside the loop does
    // not disturb the iteration.
    for (const std::string& id : listed(values.owned)) {
      const auto at = std::find(values.owned.begin(), values.owned.end(), id);
      if (at == values.owned.end()) continue;
      coins += Attributes::price(id);
      values.owned.erase(at);
      refunded = true;
    }
    // The bound caps the balance only; the returned sum stays the full price of the refunded
    // nodes.
    values.coins = std::min(values.coins + coins, Profile::COINS_BOUND);
    return std::pair{coins, refunded};
  });
}

}  // namespace

void Profile::load_profile(bool force) {
  // A forced load replaces the held values even when they are loaded, so unsaved edits to them are
  // lost.
  if (held().loaded && !force) return;
  const std::string text = FILE.read();
  std::optional<Held> read = parse(text);
  if (!read) {
    FILE.keep_aside();
    read = Held{};
    // Marked as loaded so the next getter does not read the document again.
    read->loaded = true;
  }
  held() = std::move(*read);
}

// Writes the held values as they stand, without the lock and fresh read that change() brings.
void Profile::save() {
  held().loaded = true;
  write_held();
}

int64_t Profile::get_coins() {
  load_profile();
  return held().coins;
}

NodeIds Profile::get_owned() {
  load_profile();
  return held().owned;
}

bool Profile::owns(std::string_view id) {
  const NodeIds owned = get_owned();
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

StatSet Profile::stats() {
  // A filled check_stats bypasses the owned nodes entirely, and the profile is not even loaded.
  if (!check_stats.empty()) return Attributes::clean_stats(Value(check_stats));
  return Attributes::resolve(get_owned());
}

std::string Profile::buy_refusal(std::string_view id) {
  load_profile();
  std::string refusal = Attributes::buy_refusal(held().owned, id);
  // An empty refusal means the node can be bought. The price is checked only when the rules allow
  // the node, so their reason takes precedence over "coins"; a balance equal to the price is
  // enough.
  if (refusal.empty() && Attributes::price(id) > held().coins) refusal = "coins";
  return refusal;
}

bool Profile::buy(std::string_view id) {
  return change([id](Held& values) {
    // buy_refusal's own load returns at once here, because change() has just loaded, so the check
    // sees the same fresh values that are charged below.
    if (!buy_refusal(id).empty()) return std::pair{false, false};
    values.coins -= Attributes::price(id);
    values.owned.emplace_back(id);
    values.owned = Attributes::normalize(values.owned);
    return std::pair{true, true};
  });
}

int64_t Profile::refund_node(std::string_view id) {
  return refund([id](const NodeIds& owned) { return Attributes::refund_set(owned, id); });
}

int64_t Profile::refund_chain(std::string_view chain) {
  return refund([chain](const NodeIds& owned) {
    NodeIds listed;
    for (const std::string& id : Attributes::chain_nodes(chain)) {
      if (std::find(owned.begin(), owned.end(), id) == owned.end()) continue;
      for (std::string& member : Attributes::refund_set(owned, id)) {
        // The refund sets of two nodes in a chain can overlap, so each id is listed once.
        if (std::find(listed.begin(), listed.end(), member) == listed.end()) listed.push_back(std::move(member));
      }
    }
    return listed;
  });
}

int64_t Profile::refund_all() {
  return refund([](const NodeIds& owned) { return owned; });
}

void Profile::add_coins(int64_t amount) {
  change([amount](Held& values) {
    // The amount is capped before the addition so the sum cannot overflow: at most the bound
    // twice, 2,000,000,000,000, which is then cut back to the bound. Zero or a negative amount
    // leaves the balance alone, though the document is still written.
    if (amount > 0) values.coins = std::min(values.coins + std::min(amount, COINS_BOUND), COINS_BOUND);
    return std::pair{true, true};
  });
}

void Profile::debug_set_owned(const NodeIds& owned) {
  change([&owned](Held& values) {
    values.owned = validate_owned(owned);
    return std::pair{true, true};
  });
}

void Profile::debug_set_coins(int64_t coins) {
  change([coins](Held& values) {
    values.coins = std::clamp<int64_t>(coins, 0, COINS_BOUND);
    return std::pair{true, true};
  });
}

void Profile::reset() {
  change([](Held& values) {
    values.coins = 0;
    values.owned.clear();
    values.seals.clear();
    return std::pair{true, true};
  });
}

std::vector<std::string> Profile::get_seals() {
  load_profile();
  return held().seals;
}

bool Profile::has_seal(std::string_view id) {
  const std::vector<std::string> seals = get_seals();
  return std::find(seals.begin(), seals.end(), id) != seals.end();
}

int64_t Profile::seal_count() { return static_cast<int64_t>(get_seals().size()); }

bool Profile::has_all_seals() { return seal_count() >= static_cast<int64_t>(SEAL_IDS.size()); }

bool Profile::add_seal(std::string_view id) {
  return change([id](Held& values) {
    // An unknown or already held seal returns false and skips the write.
    if (!known_seal(id) || std::find(values.seals.begin(), values.seals.end(), id) != values.seals.end()) {
      return std::pair{false, false};
    }
    values.seals.emplace_back(id);
    values.seals = in_seal_order(values.seals);
    return std::pair{true, true};
  });
}

void Profile::set_seals(int64_t n) {
  change([n](Held& values) {
    // Out-of-range counts are clamped before the iterator arithmetic: with three seals, 5 holds
    // all three and -1 holds none.
    const auto count = static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(SEAL_IDS.size())));
    values.seals.assign(SEAL_IDS.begin(), SEAL_IDS.begin() + static_cast<std::ptrdiff_t>(count));
    return std::pair{true, true};
  });
}

NodeIds Profile::validate_owned(const NodeIds& ids) {
  NodeIds kept;
  for (const std::string& id : Attributes::normalize(ids)) {
    // Each node is tested against those kept so far, so dropping one also drops the later nodes
    // that need it.
    if (Attributes::can_buy(kept, id)) kept.push_back(id);
  }
  return kept;
}

std::string Profile::document(int64_t coins, const NodeIds& owned, const std::vector<std::string>& seals) {
  Array owned_ids(owned.begin(), owned.end());
  Array seal_ids(seals.begin(), seals.end());
  Dict text;
  text.set("coins", Value(coins));
  text.set("owned", Value(std::move(owned_ids)));
  text.set("seals", Value(std::move(seal_ids)));
  return write_json(Value(std::move(text)));
}

}  // namespace game
