#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/rng.hpp"
#include "base/value.hpp"

namespace game {

// One record of the trace. Every entry begins with "seq" (its index), "step", "depth", "span" (the innermost
// open span, 0 for none), "level" and "type"; the keys of its type follow.
using TraceEntry = Dict;

// One span: "id" (its index plus 1), "parent", "kind", "step_start", "step_end" (-1 while open) and "attrs"
// (the open attributes, with the close attributes merged in when it closes).
using TraceSpan = Dict;

// The structured record of one run: every accepted input, traced draw and decision, the events and state hash
// of each input, and nested spans for the run, its floors, rooms, duels, exchanges and tells. It never changes
// what the run does: the traced draws draw alike with or without a trace.
class Trace {
 public:
  // Detail levels: the story, the mechanics, the technical line.
  static constexpr int32_t PLAIN = 0;
  static constexpr int32_t ROLLS = 1;
  static constexpr int32_t RAW = 2;

  // Sets the step and remembers where the next input cue goes: here, in the innermost open span, at this depth.
  void set_step(int64_t n);
  // Entries below this index are final: nothing is ever inserted before it.
  int64_t settled() const { return step_start_; }
  int64_t current_span() const { return open_.empty() ? 0 : open_.back(); }

  int64_t span_open(std::string_view kind, Dict attrs = {});
  // Closes the span and every span opened inside it, innermost first; an id that is not open changes nothing.
  void span_close(int64_t id, const Dict& attrs = {});
  // The innermost open span of the kind, 0 when none.
  int64_t open_span(std::string_view kind) const;
  // The span record, empty when there is no such id.
  TraceSpan span(int64_t id) const;
  void close_kind(std::string_view kind, const Dict& attrs = {});

  void cue(int32_t level, std::string_view kind, Dict attrs = {});
  void draw(std::string_view label, int64_t value, int64_t lo, int64_t hi, int64_t threshold = -1, double p = -1.0,
            std::string_view outcome = "");
  // Sets the outcome of the latest draw, and its chance when p is 0 or more; nothing before the first draw.
  void annotate(std::string_view outcome, double p = -1.0);
  // Actors are an enemy's kind and id joined by ":", or a mechanism such as "scan".
  void decide(std::string_view actor, std::string_view choice, std::string_view reason, Array rejected = {});
  void events(const Array& list);
  void state_hash(int64_t h);
  // Inserts the input cue of the current step at the remembered step start.
  void input(int32_t level, std::string_view letter, std::string_view action, int64_t arg);

  // A ranged draw lo..hi; with a trace, logged with the chance that the value is at most threshold.
  static int64_t roll(Rng& rng, Trace* trace, std::string_view label, int64_t lo, int64_t hi, int64_t threshold = -1,
                      std::string_view outcome = "");
  // The index of one of the options, by one ranged draw even over a single option; with a trace, logged with the
  // chosen option's text form. An empty list makes no draw and gives -1.
  static int64_t pick(Rng& rng, Trace* trace, std::string_view label, const Array& options);
  // The low 32 bits of h as 8 lower-case hexadecimal digits.
  static std::string hex8(int64_t h);
  // A copy the JSON writer holds alike: grid points and rectangles become arrays of their numbers.
  static Value json_safe(const Value& value);

  std::vector<TraceEntry> entries;
  std::vector<TraceSpan> spans;
  int64_t step = 0;
  int64_t depth = 1;

 private:
  // The leading keys every entry shares.
  static TraceEntry _head(int64_t seq, int64_t at_step, int64_t at_depth, int64_t in_span, int32_t level,
                          std::string_view type);
  // The head of an entry made now, to be appended.
  TraceEntry _now(int32_t level, std::string_view type) const;
  // The head followed by the keys of its type, in order.
  static TraceEntry _with(TraceEntry head, std::initializer_list<Dict::Entry> keys);
  static TraceEntry _cue(TraceEntry head, std::string_view kind, Dict attrs);

  std::vector<int64_t> open_;
  int64_t step_start_ = 0;
  int64_t step_span_ = 0;
  int64_t step_depth_ = 1;
  // Index of the latest draw entry, -1 before the first.
  int64_t last_draw_ = -1;
};

}  // namespace game
