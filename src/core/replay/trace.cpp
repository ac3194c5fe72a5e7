/*
 * Builds the trace by appending entries to one list, each headed with its index and the current
 * step, depth and innermost open span. set_step has to come before the step's other entries,
 * because input later inserts its cue at the index remembered there and renumbers what follows.
 * Open spans form a stack of ids, and an id is an index into spans plus 1, so records must never
 * be removed from spans or reordered.
 */
#include "core/replay/trace.hpp"

#include <algorithm>
#include <utility>

#include "base/hash.hpp"

namespace game {

void Trace::set_step(int64_t n) {
  step = n;
  step_start_ = static_cast<int64_t>(entries.size());
  // Span and depth are saved too, since the step may open spans or change depth before input is
  // called.
  step_span_ = current_span();
  step_depth_ = depth;
}

int64_t Trace::span_open(std::string_view kind, Dict attrs) {
  int64_t id = static_cast<int64_t>(spans.size()) + 1;
  int64_t parent = current_span();
  spans.push_back(TraceSpan{
      {"id", id}, {"parent", parent}, {"kind", kind}, {"step_start", step}, {"step_end", -1}, {"attrs", attrs}});
  // Logged before the id goes on the open stack, so the entry stands in the parent.
  entries.push_back(
      _with(_now(PLAIN, "span_open"), {{"id", id}, {"kind", kind}, {"parent", parent}, {"attrs", attrs}}));
  open_.push_back(id);
  return id;
}

void Trace::span_close(int64_t id, const Dict& attrs) {
  // Without this test an unknown id would empty the stack in the loop below and then read past its
  // end.
  if (std::find(open_.begin(), open_.end(), id) == open_.end()) return;
  while (true) {
    int64_t innermost = open_.back();
    TraceSpan& record = spans[static_cast<size_t>(innermost - 1)];
    // Just the named span receives the close attributes. With 1, 3 and 4 open, closing 3 first
    // closes 4 with none, then 3 with these, and leaves 1 open.
    Dict given = innermost == id ? attrs : Dict();
    // Logged before the pop, so the entry stands in the span that it closes.
    entries.push_back(
        _with(_now(PLAIN, "span_close"), {{"id", innermost}, {"kind", record.get("kind")}, {"attrs", given}}));
    open_.pop_back();
    record.set("step_end", step);
    Value* held = record.find("attrs");
    if (Dict* merged = held ? held->if_dict() : nullptr) {
      // A close attribute replaces an open attribute of the same key.
      for (const auto& [key, value] : given) merged->set(key, value);
    }
    if (innermost == id) return;
  }
}

int64_t Trace::open_span(std::string_view kind) const {
  for (auto id = open_.rbegin(); id != open_.rend(); ++id) {
    if (spans[static_cast<size_t>(*id - 1)].get_text("kind") == kind) return *id;
  }
  return 0;
}

TraceSpan Trace::span(int64_t id) const {
  if (id < 1 || id > static_cast<int64_t>(spans.size())) return {};
  return spans[static_cast<size_t>(id - 1)];
}

void Trace::close_kind(std::string_view kind, const Dict& attrs) {
  int64_t id = open_span(kind);
  // Ids start at 1, so 0 can stand for no open span.
  if (id != 0) span_close(id, attrs);
}

void Trace::cue(int32_t level, std::string_view kind, Dict attrs) {
  entries.push_back(_cue(_now(level, "cue"), kind, std::move(attrs)));
}

void Trace::draw(std::string_view label, int64_t value, int64_t lo, int64_t hi, int64_t threshold, double p,
                 std::string_view outcome) {
  // Taken before the append, so it is the index that the new entry will get.
  last_draw_ = static_cast<int64_t>(entries.size());
  entries.push_back(_with(_now(ROLLS, "draw"), {{"label", label},
                                                {"value", value},
                                                {"lo", lo},
                                                {"hi", hi},
                                                {"threshold", threshold},
                                                {"p", p},
                                                {"outcome", outcome}}));
}

void Trace::annotate(std::string_view outcome, double p) {
  if (last_draw_ < 0) return;
  TraceEntry& latest = entries[static_cast<size_t>(last_draw_)];
  latest.set("outcome", outcome);
  if (p >= 0.0) latest.set("p", p);
}

void Trace::decide(std::string_view actor, std::string_view choice, std::string_view reason, Array rejected) {
  entries.push_back(
      _with(_now(ROLLS, "decide"),
            {{"actor", actor}, {"choice", choice}, {"reason", reason}, {"rejected", std::move(rejected)}}));
}

void Trace::events(const Array& list) { entries.push_back(_with(_now(RAW, "events"), {{"events", json_safe(list)}})); }

void Trace::state_hash(int64_t h) { entries.push_back(_with(_now(RAW, "hash"), {{"hash", hex8(h)}})); }

// With a step start of 5 and 7 entries, the cue becomes entry 5 and the old entries 5 and 6 become
// 6 and 7. The 0 passed as its sequence number is a filler that the renumbering loop overwrites.
void Trace::input(int32_t level, std::string_view letter, std::string_view action, int64_t arg) {
  Dict attrs{{"letter", letter}, {"action", action}, {"arg", arg}};
  TraceEntry cue = _cue(_head(0, step, step_depth_, step_span_, level, "cue"), "input", std::move(attrs));
  entries.insert(entries.begin() + step_start_, std::move(cue));
  for (size_t i = static_cast<size_t>(step_start_); i < entries.size(); ++i) entries[i].set("seq", i);
  // A draw logged within this step has moved up by one, and annotate must still find it. The value
  // -1 is below every step start and stays.
  if (last_draw_ >= step_start_) ++last_draw_;
}

// The cast keeps the low 32 bits, so -1 gives "ffffffff".
std::string Trace::hex8(int64_t h) { return game::hex8(static_cast<uint32_t>(h)); }

TraceEntry Trace::_head(int64_t seq, int64_t at_step, int64_t at_depth, int64_t in_span, int32_t level,
                        std::string_view type) {
  return TraceEntry{{"seq", seq},      {"step", at_step}, {"depth", at_depth},
                    {"span", in_span}, {"level", level},  {"type", type}};
}

// The sequence number is the present size of the list, so the entry has to be appended before
// another head is made.
TraceEntry Trace::_now(int32_t level, std::string_view type) const {
  return _head(static_cast<int64_t>(entries.size()), step, depth, current_span(), level, type);
}

TraceEntry Trace::_with(TraceEntry head, std::initializer_list<Dict::Entry> keys) {
  for (const auto& [key, value] : keys) head.set(key, value);
  return head;
}

TraceEntry Trace::_cue(TraceEntry head, std::string_view kind, Dict attrs) {
  return _with(std::move(head), {{"kind", kind}, {"attrs", std::move(attrs)}});
}

}  // namespace game
