/*
 * Builds log records by hand, so that a test can state just the spans and entries its case needs.
 * Opening a span also adds an entry, and the other builders add entries to a span by the id that
 * span() returned. Entries are numbered in the order of the calls, so make the calls in the order
 * the run would have logged them. The record handed out at the end is a copy of both lists, with
 * telemetry and header supplied by the caller.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "base/value.hpp"

// Small hand-made game logs: the entries and spans a trace would hold, built one by one.
namespace game::testkit {

class LogKit {
 public:
  // A span and its opening entry; the id is returned.
  int64_t span(std::string_view kind, Dict attrs, int64_t parent = 0, int64_t step = 0) {
    // Ids count from 1, which leaves 0 free to mean no parent. A span's index in the list is its
    // id minus 1.
    const auto id = static_cast<int64_t>(spans.size()) + 1;
    // A step_end of -1 marks the span as still open, and nothing in the kit closes it.
    spans.emplace_back(Dict{{"id", id},
                            {"parent", parent},
                            {"kind", kind},
                            {"step_start", step},
                            {"step_end", -1},
                            {"attrs", std::move(attrs)}});
    // The opening entry belongs to the parent, not to the new span. Its attrs are empty because
    // the real ones were moved into the span above.
    entry(step, parent, 0, "span_open", {{"id", id}, {"kind", kind}, {"parent", parent}, {"attrs", Dict{}}});
    return id;
  }
  // The letter is N whatever the action; depth is the floor the entry claims, which may differ
  // from the span's own.
  void input(int64_t step, int64_t span, std::string_view action, int64_t depth = 1) {
    entry(step, span, 0, "cue", {{"kind", "input"}, {"attrs", Dict{{"letter", "N"}, {"action", action}, {"arg", 0}}}},
          depth);
  }
  void draw(int64_t step, int64_t span, std::string_view label, int64_t value, int64_t threshold, double p,
            std::string_view outcome) {
    entry(step, span, 1, "draw",
          {{"label", label}, {"value", value}, {"lo", 0}, {"hi", 99}, {"threshold", threshold}, {"p", p},
           {"outcome", outcome}});
  }
  void decide(int64_t step, int64_t span, std::string_view choice, std::string_view reason) {
    entry(step, span, 1, "decide", {{"actor", "goblin:1"}, {"choice", choice}, {"reason", reason}, {"rejected", Array{}}});
  }
  void events(int64_t step, int64_t span, Array list) { entry(step, span, 2, "events", {{"events", std::move(list)}}); }

  // Being const, this can be called repeatedly with other telemetry over the same entries.
  Dict log(Value telemetry = Dict{}, Dict header = {}) const {
    return {{"header", std::move(header)}, {"spans", spans}, {"entries", entries}, {"telemetry", std::move(telemetry)}};
  }

  Array spans;
  Array entries;

 private:
  void entry(int64_t step, int64_t span, int64_t level, std::string_view type, std::initializer_list<Dict::Entry> keys,
             int64_t depth = 1) {
    // seq is the number of entries already made, so the first is 0.
    Dict made{{"seq", static_cast<int64_t>(entries.size())}, {"step", step},  {"depth", depth},
              {"span", span},                                {"level", level}, {"type", type}};
    for (const auto& [key, value] : keys) made.set(key, value);
    entries.emplace_back(std::move(made));
  }
};

}  // namespace game::testkit
