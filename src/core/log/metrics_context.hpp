#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.hpp"

// What every metric of a game log reads: its spans by id, the input cue of each step, the telemetry's step
// times and the fight of the header. A log may come back from a file, so everything is read through the
// checked readers and a wrong type counts as absent.
namespace game::metrics {

class MetricsContext {
 public:
  explicit MetricsContext(const Dict& log);

  const Array& entries() const { return *entries_; }
  // The telemetry record; none when the log has none or it is empty.
  const Dict* telemetry() const { return telemetry_; }
  const std::vector<double>& t() const { return t_; }
  const std::vector<double>& cum() const { return cum_; }
  bool timed() const { return !t_.empty(); }
  // The input cue of each step, in step order.
  const std::map<int64_t, const Dict*>& input_cues() const { return input_cues_; }

  // Calls visit(entry, event) for every event of the kind in the events entries, in order.
  template <typename Visit>
  void each_event(std::string_view kind, const Visit& visit) const {
    for (const Value& item : *entries_) {
      const Dict* entry = item.if_dict();
      if (!entry || entry->get_text("type") != "events") continue;
      const Array* events = entry->get("events").if_array();
      for (size_t i = 0; events && i < events->size(); ++i) {
        const Dict* event = (*events)[i].if_dict();
        if (event && event->get_text("kind") == kind) visit(*entry, *event);
      }
    }
  }

  // The innermost span open when the step began; 0 for a step without an input cue.
  int64_t span_of_step(int64_t step) const;
  // The action of the step's input cue, empty without one.
  std::string action_of_step(int64_t step) const;
  // The nearest span of the kind from the span up through its parents, itself included; none when there is none.
  const Dict* nearest(int64_t span, std::string_view kind) const;
  // The same for the first span of any of the kinds.
  const Dict* nearest_of(int64_t span, std::span<const std::string_view> kinds) const;
  // The enemy kind a span's draws and hits are about, empty when none.
  std::string enemy_of(int64_t span) const;
  // The depth that sets the strength of the foes in a span.
  int64_t foe_depth(int64_t span) const;

 private:
  const Dict* span(int64_t id) const;

  const Array* entries_;
  const Dict* telemetry_ = nullptr;
  std::map<int64_t, const Dict*> spans_;
  std::map<int64_t, const Dict*> input_cues_;
  std::vector<double> t_;
  std::vector<double> cum_;
  std::string fight_boss_;
  bool fight_ = false;
};

// "Halbrand", "Zerie", "Marrogh", "the goblin"; "the enemy" for none.
std::string foe_name(std::string_view kind);
// Below 1%, the percent with one decimal; else the nearest whole percent.
std::string chance_text(double p);
Dict highlight(int64_t step, int64_t span, std::string_view kind, std::string_view sentence);

}  // namespace game::metrics
