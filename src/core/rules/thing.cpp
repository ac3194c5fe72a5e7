#include "core/rules/thing.hpp"

#include <fmt/format.h>

#include "base/text_form.hpp"

namespace game {

namespace {

// When a snapshot keeps the thing's number.
enum class Remembered { NEVER, ALWAYS, UNLESS_ONE };

struct KindRule {
  bool blocks;
  bool stops_shots;
  bool stack;
  Remembered value;
};

// Indexed by kind, in the order of Thing::NAMES.
constexpr std::array<KindRule, Thing::NAMES.size()> KIND_RULES = {{
    {false, false, false, Remembered::NEVER},      // trap
    {false, false, false, Remembered::ALWAYS},     // coin
    {true, true, false, Remembered::NEVER},        // crate
    {false, false, true, Remembered::UNLESS_ONE},  // potion
    {false, false, true, Remembered::UNLESS_ONE},  // key
    {false, false, false, Remembered::NEVER},      // stairs
    {false, false, true, Remembered::UNLESS_ONE},  // elixir
    {true, true, false, Remembered::ALWAYS},       // rubble
    {false, false, false, Remembered::NEVER},      // crack
    {true, false, false, Remembered::NEVER},       // hole: shots pass over it
    {false, false, false, Remembered::ALWAYS},     // door
    {false, false, false, Remembered::ALWAYS},     // arrive
    {true, true, false, Remembered::NEVER},        // chest
    {false, false, false, Remembered::NEVER},      // piece
}};

bool is_kind(int32_t kind) { return kind >= 0 && static_cast<size_t>(kind) < Thing::NAMES.size(); }

// A number that is no kind has no properties at all.
KindRule rule_of(int32_t kind) {
  return is_kind(kind) ? KIND_RULES[static_cast<size_t>(kind)] : KindRule{false, false, false, Remembered::NEVER};
}

}  // namespace

Thing Thing::make(int32_t kind, Point at, int64_t value) { return Thing{kind, at, value, false}; }

std::string Thing::kind_name() const {
  return is_kind(kind) ? std::string(NAMES[static_cast<size_t>(kind)]) : std::string();
}

bool Thing::blocks() const { return rule_of(kind).blocks; }

bool Thing::stops_shots() const { return rule_of(kind).stops_shots; }

bool Thing::is_stack() const { return rule_of(kind).stack; }

ThingSnapshot Thing::snapshot() const {
  ThingSnapshot seen{{"kind", kind_name()}};
  if (kind == TRAP) seen.set("sprung", sprung);
  Remembered remembered = rule_of(kind).value;
  if (remembered == Remembered::ALWAYS || (remembered == Remembered::UNLESS_ONE && value != 1)) {
    seen.set("value", value);
  }
  return seen;
}

std::string Thing::signature() const {
  return text_of([&](TextOut& out) { write_signature(out); });
}

void Thing::write_signature(TextOut& out) const {
  out.write(kind_name());
  out.point(at);
  out.number(value);
  if (sprung) out.write("s");
}

}  // namespace game
