/*
 * Indexes a game log once, in the constructor, so that the metrics can go from a step to its input
 * cue, from there to a span, and up the parent links to the exchange, duel or floor around it. The
 * index holds pointers into the log, which must outlive the context and stay unchanged. Span id 0
 * stands for no span throughout. The free functions at the end turn foes and chances into the
 * wording that highlights share.
 */
#include "core/log/metrics_context.hpp"

#include <algorithm>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/log/game_log.hpp"
#include "core/log/telemetry_lists.hpp"
#include "core/replay/log_words.hpp"

namespace game::metrics {

using log_words::array_at;
using log_words::dict_at;
using log_words::int_at;
using log_words::text_at;

namespace {

// Passes a null span on as null, so callers can chain it onto nearest and test once.
const Dict* attrs_of(const Dict* span) { return span ? &dict_at(*span, "attrs") : nullptr; }

}  // namespace

MetricsContext::MetricsContext(const Dict& log) : entries_(&array_at(log, "entries")) {
  for (const Value& item : array_at(log, "spans")) {
    // emplace keeps the first span when an id occurs twice. A span without a readable id lands
    // under -1.
    if (const Dict* span = read_dict(item)) spans_.emplace(int_at(*span, "id", -1), span);
  }
  for (const Value& item : *entries_) {
    const Dict* entry = read_dict(item);
    if (!entry || text_at(*entry, "type") != "cue" || text_at(*entry, "kind") != "input") continue;
    const int64_t step = int_at(*entry, "step", -1);
    // The first input cue of a step wins, and a cue without a readable step, read as -1, is
    // dropped. Later code may therefore use these keys as indexes once it has checked the upper
    // end.
    if (step >= 0) input_cues_.emplace(step, entry);
  }
  const Dict* telemetry = read_dict(log.get("telemetry"));
  if (telemetry && !telemetry->empty()) telemetry_ = telemetry;
  t_ = TelemetryLists::of(log.get("telemetry")).t;
  cum_ = running_sums(t_);
  if (const Dict* fight = read_dict(dict_at(log, "header").get("fight"))) {
    fight_ = true;
    const std::string foe = text_at(*fight, "foe");
    // A fight against any other foe still sets fight_, which fixes foe_depth at 1, but leaves
    // fight_boss_ empty.
    if (foe == "halbrand" || foe == "warden") fight_boss_ = foe;
  }
}

const Dict* MetricsContext::span(int64_t id) const {
  const auto found = spans_.find(id);
  return found == spans_.end() ? nullptr : found->second;
}

int64_t MetricsContext::span_of_step(int64_t step) const {
  const auto found = input_cues_.find(step);
  return found == input_cues_.end() ? 0 : int_at(*found->second, "span");
}

std::string MetricsContext::action_of_step(int64_t step) const {
  const auto found = input_cues_.find(step);
  return found == input_cues_.end() ? std::string() : text_at(dict_at(*found->second, "attrs"), "action");
}

const Dict* MetricsContext::nearest(int64_t id, std::string_view kind) const { return nearest_of(id, {&kind, 1}); }

const Dict* MetricsContext::nearest_of(int64_t id, std::span<const std::string_view> kinds) const {
  // The limit on links ends the walk even if damaged parent links form a loop; a parent of 0 ends
  // it at the top.
  for (int walked = 0; walked < GameLog::SPAN_LINKS && id != 0; ++walked) {
    const Dict* at = span(id);
    if (!at) return nullptr;
    if (std::find(kinds.begin(), kinds.end(), text_at(*at, "kind")) != kinds.end()) return at;
    id = int_at(*at, "parent");
  }
  return nullptr;
}

std::string MetricsContext::enemy_of(int64_t id) const {
  // An exchange is looked for before a duel, at whatever height each lies. The first one found
  // settles the answer, even if its enemy_kind is empty.
  for (std::string_view kind : {"exchange", "duel"}) {
    if (const Dict* attrs = attrs_of(nearest(id, kind))) return text_at(*attrs, "enemy_kind");
  }
  const Dict* floor = attrs_of(nearest(id, "floor"));
  if (floor && log_words::flag_at(*floor, "boss")) {
    // A boss floor that names no boss counts as halbrand's, while an unknown name gives no enemy
    // at all.
    const std::string boss = text_at(*floor, "boss_kind", "halbrand");
    return boss == "halbrand" || boss == "warden" ? boss : std::string();
  }
  return fight_boss_;
}

int64_t MetricsContext::foe_depth(int64_t id) const {
  const Dict* floor = attrs_of(nearest(id, "floor"));
  // Header fights, authored floors and boss floors do not scale with depth, so they use 1, as does
  // a span outside any floor. Elsewhere a recorded depth below 1 is raised to 1.
  if (!floor || fight_ || log_words::flag_at(*floor, "authored") || log_words::flag_at(*floor, "boss")) return 1;
  return std::max<int64_t>(int_at(*floor, "depth", 1), 1);
}

std::string foe_name(std::string_view kind) {
  if (kind == "halbrand") return "Halbrand";
  if (kind == "necromancer") return std::string(Necromancer::SHORT);
  if (kind == "warden") return std::string(Warden::SHORT);
  if (kind.empty()) return "the enemy";
  return "the " + std::string(kind);
}

std::string chance_text(double p) {
  // So 0.004 gives "0.4%" rather than "0%", and 0.126 gives "13%".
  if (p < 0.01) return with_decimals(p * 100.0, 1) + "%";
  return std::to_string(nearest_int(p * 100.0).value_or(0)) + "%";
}

Dict highlight(int64_t step, int64_t span, std::string_view kind, std::string_view sentence) {
  return {{"step", step}, {"span", span}, {"kind", kind}, {"text", "★ " + std::string(sentence)}};
}

}  // namespace game::metrics
