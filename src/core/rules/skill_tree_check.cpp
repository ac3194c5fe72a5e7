// The authoring check of the skill-tree table. It reads the nodes as records, so that any table, however
// broken, can be checked.
#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "base/json_readers.hpp"
#include "base/text_form.hpp"
#include "core/rules/attributes.hpp"

namespace game {

namespace {

// Lives as long as the program, because record_of returns a reference to it.
const Dict NO_RECORD;

// A value that is no dictionary reads as an empty record, so the checks go on and report its
// missing fields.
const Dict& record_of(const Value& value) {
  const Dict* record = read_dict(value);
  return record ? *record : NO_RECORD;
}

template <size_t N>
bool listed(const std::array<std::string_view, N>& names, const Value& value) {
  const std::string* text = value.if_text();
  return text && std::find(names.begin(), names.end(), *text) != names.end();
}

// Anything that is not text counts as blank, and so does text made of whitespace alone.
bool blank(const Value& value) {
  const std::string* text = value.if_text();
  return !text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// The needs of a node, all-of first, as texts.
std::vector<std::string> needs_of(const Dict& node) {
  std::vector<std::string> needs;
  for (std::string_view list : {"needs_all", "needs_any"}) {
    const Array* items = read_array(node.get(list));
    if (!items) continue;
    // Needs and ids both go through text_form, so a need that is not text can still match an id of
    // the same form.
    for (const Value& item : *items) needs.push_back(text_form(item));
  }
  return needs;
}

// One node's records, read once.
struct Entry {
  // Points into the array given to TableCheck, or at NO_RECORD, so the array must outlive the
  // entries.
  const Dict* node;
  std::string id;
  std::vector<std::string> needs;
};

class TableCheck {
 public:
  // Every value gets an entry, even one that is no record, so an entry's index is its place in the
  // table. The duplicate, cell and order checks rely on that.
  explicit TableCheck(const Array& nodes) {
    for (const Value& value : nodes) {
      const Dict& node = record_of(value);
      entries_.push_back({&node, text_form(node.get("id")), needs_of(node)});
    }
  }

  // The first node with the id, or -1.
  int64_t index_of(std::string_view id) const {
    // With duplicate ids the first node wins, so every need leads to that one.
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].id == id) return static_cast<int64_t>(i);
    }
    return -1;
  }

  // Whether following needs from the node leads back to it.
  bool in_cycle(size_t start) const {
    // Walks the needs with a stack, marking each node once so that a loop elsewhere can't keep it
    // going. The start is tested before the marks. If a needs b, b needs c and c needs b, the
    // answer is true for b and c but false for a, which only leads into the loop.
    std::vector<bool> seen(entries_.size(), false);
    std::vector<size_t> open{start};
    while (!open.empty()) {
      size_t at = open.back();
      open.pop_back();
      for (const std::string& need : entries_[at].needs) {
        int64_t next = index_of(need);
        if (next < 0) continue;
        if (static_cast<size_t>(next) == start) return true;
        if (seen[static_cast<size_t>(next)]) continue;
        seen[static_cast<size_t>(next)] = true;
        open.push_back(static_cast<size_t>(next));
      }
    }
    return false;
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace

// The built-in nodes are turned into records first, so they pass through the same checks as any
// other table.
std::vector<std::string> Attributes::validate() {
  Array nodes;
  for (const SkillNode& node : NODES) nodes.emplace_back(node.to_dict());
  Dict labels;
  for (const auto& [track, label] : TRACK_COPY) labels.set(std::string(track), label);
  return validate_table(nodes, labels);
}

// The problems come in a fixed order: those of each node in table order, then missing track
// labels, then cycles, then nodes listed before their needs.
std::vector<std::string> Attributes::validate_table(const Array& nodes, const Dict& track_copy) {
  TableCheck table(nodes);
  const std::vector<Entry>& entries = table.entries();
  std::vector<std::string> problems;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Dict& node = *entries[i].node;
    const std::string& id = entries[i].id;
    const Dict& effect = record_of(node.get("effect"));
    const Dict& add = record_of(node.get("add"));

    // The first holder of an id finds itself and passes; each later one finds an earlier index.
    // Three nodes with one id give two texts.
    if (table.index_of(id) < static_cast<int64_t>(i)) problems.push_back(fmt::format("duplicate node id {}", id));
    const Value& track = node.get("track");
    if (!listed(TRACKS, track)) problems.push_back(fmt::format("{}: unknown track {}", id, text_form(track)));
    std::optional<int64_t> price = read_int(node.get("price"));
    // A price that can't be read as an integer is shown in its raw form, one of 0 or less as the
    // number.
    if (!price || *price <= 0) {
      std::string shown = price ? fmt::format("{}", *price) : text_form(node.get("price"));
      problems.push_back(fmt::format("{}: price {}", id, shown));
    }
    for (const auto& [key, value] : effect) {
      if (!BASELINE.contains(key)) problems.push_back(fmt::format("{}: effect on unknown stat {}", id, key));
    }
    for (const auto& [key, amount] : add) {
      if (!BASELINE.contains(key)) {
        // An unknown stat gets this text alone. For a known one, both the baseline and the amount
        // must be numbers, as adding needs two of them.
        problems.push_back(fmt::format("{}: add on unknown stat {}", id, key));
      } else if (!read_real(BASELINE.get(key)) || !read_real(amount)) {
        problems.push_back(fmt::format("{}: add on {}, not a number", id, key));
      }
    }
    if (effect.empty() && add.empty()) problems.push_back(fmt::format("{}: no effect or add", id));
    for (const std::string& need : entries[i].needs) {
      if (table.index_of(need) < 0) problems.push_back(fmt::format("{}: needs unknown node {}", id, need));
      // A node that needs itself is also found by the cycle check below, so the first node of its
      // id gets both texts.
      if (need == id) problems.push_back(fmt::format("{}: needs itself", id));
    }
    for (std::string_view field : {"title", "desc", "rune"}) {
      if (blank(node.get(field))) problems.push_back(fmt::format("{}: no {}", id, field));
    }
    const std::string* rune = node.get("rune").if_text();
    // An empty rune was already reported as missing above, so it is not called unknown as well.
    if (rune && !rune->empty() && !listed(RUNES, node.get("rune"))) {
      problems.push_back(fmt::format("{}: unknown rune {}", id, *rune));
    }
    if (const std::string* desc = node.get("desc").if_text()) {
      for (const std::string& key : placeholders(*desc)) {
        if (!effect.contains(key) && !add.contains(key)) {
          // The doubled braces print as single ones: for the key "hp" the text says {hp}.
          problems.push_back(fmt::format("{}: desc names {{{}}}, not in its effect or add", id, key));
        }
      }
    }
    std::optional<Point> pos = read_point(node.get("pos"));
    // Without a readable position the loop doesn't run. Looking only at earlier nodes reports a
    // pair once, and the break stops at the first match: three nodes on one cell give two texts,
    // each naming the first node.
    for (size_t j = 0; pos && j < i; ++j) {
      const Dict& earlier = *entries[j].node;
      if (earlier.get("track") == track && read_point(earlier.get("pos")) == pos) {
        std::string cell = fmt::format("{} {}", text_form(track), text_form(*pos));
        problems.push_back(fmt::format("{} and {} share the cell {}", entries[j].id, id, cell));
        break;
      }
    }
  }

  // Goes by the known tracks, so a label for some other track is not reported.
  for (std::string_view track : TRACKS) {
    const std::string* label = track_copy.get(track).if_text();
    if (!label || label->empty()) problems.push_back(fmt::format("track {}: no label in TRACK_COPY", track));
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    // Later duplicates are skipped: needs lead to the first node of an id, so a walk from a
    // duplicate could never return to it.
    bool first_of_its_id = table.index_of(entries[i].id) == static_cast<int64_t>(i);
    if (first_of_its_id && table.in_cycle(i)) {
      problems.push_back(fmt::format("{} is in a needs cycle", entries[i].id));
    }
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    for (const std::string& need : entries[i].needs) {
      // An unknown need has index -1 and a need for itself has index i, so neither is reported
      // again here.
      if (table.index_of(need) > static_cast<int64_t>(i)) {
        problems.push_back(fmt::format("{} is listed before its need {}", entries[i].id, need));
      }
    }
  }
  return problems;
}

}  // namespace game
