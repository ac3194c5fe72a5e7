/*
 * Tests the event catalogue in three respects: how a layout text turns into keys with roles, which
 * forms and late keys the catalogue holds, and what event_problems reports about an event. A
 * form's layout is read through keys(), find_event_form picks one form by kind and form name, and
 * event_forms gives them all for the checks that hold across the catalogue. The expected tables
 * are written out by hand, so a change to late keys or named forms has to be made here as well.
 */
#include "core/rules/events/event_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/game_event.hpp"

namespace game {

// Failures name the key and its role.
void PrintTo(const EventKey& key, std::ostream* out) {
  // The texts are picked by the number of the role, so they must follow the order of KeyRole, and
  // a new role needs a text here or the index runs past the array. GoogleTest finds PrintTo
  // through the namespace of EventKey, which is why it stands outside the unnamed one.
  constexpr const char* ROLES[] = {"required", "optional", "late", "optional_late"};
  *out << key.name << " (" << ROLES[static_cast<int>(key.role)] << ")";
}

namespace {

// Accepts lower-case letters and underscores only, so a digit fails, as does an underscore at
// either end. The test for empty comes first because front() and back() need at least one
// character.
bool snake_case(std::string_view name) {
  return !name.empty() && name.front() != '_' && name.back() != '_' &&
         std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

TEST(EventCatalogue, ALayoutReadsAsRequiredOptionalAndLateKeys) {
  const EventForm* form = find_event_form("enemy_move");
  ASSERT_NE(form, nullptr);
  const std::vector<EventKey> expected = {
      {"id", KeyRole::required},   {"enemy_kind", KeyRole::required}, {"from", KeyRole::required},
      {"to", KeyRole::required},   {"dir", KeyRole::required},        {"chase", KeyRole::optional},
      {"diag", KeyRole::optional}, {"visible", KeyRole::late},
  };
  EXPECT_EQ(form->keys(), expected);
  // The last key shows the two sorts of late key: grade may be absent, enemy_kind may not. The
  // extra brackets around EventKey keep the comma inside its braces from splitting the macro's
  // arguments.
  EXPECT_EQ(find_event_form("qte", "boss")->keys().back(), (EventKey{"grade", KeyRole::optional_late}));
  EXPECT_EQ(find_event_form("qte", "edge")->keys().back(), (EventKey{"enemy_kind", KeyRole::late}));
}

// These keys are late: set after the event was built, after every other key. A key marked optional as well
// is present only in its named case, so it may be missing also from an event the run returns.
TEST(EventCatalogue, LateKeysAreExactlyTheseAndOptionalOnlyInTheirNamedCases) {
  using Late = std::vector<EventKey>;
  constexpr KeyRole must = KeyRole::late;
  constexpr KeyRole may = KeyRole::optional_late;
  // Lists the late keys by kind and form, in catalogue order. A form that is not listed must have
  // none.
  const std::map<std::pair<std::string_view, std::string_view>, Late> late = {
      {{"enemy_move", ""}, {{"visible", must}}},
      {{"enemy_turn", ""}, {{"visible", must}}},
      {{"qte", "duel"}, {{"grade", may}}},
      {{"sure", ""}, {{"lucky", may}}},
      {{"boss_engage", ""}, {{"enemy_kind", may}}},
      {{"qte", "boss"}, {{"enemy_kind", may}, {"grade", may}}},
      {{"boss_release", ""}, {{"enemy_kind", may}}},
      {{"boss_shove", "warden"}, {{"rim", may}}},
      {{"ring_fall", ""}, {{"hero_from", may}, {"hero_to", may}}},
      {{"edge", ""}, {{"enemy_kind", must}}},
      {{"qte", "edge"}, {{"enemy_kind", must}}},
      {{"edge_result", ""}, {{"enemy_kind", must}}},
      {{"lost_turn", ""}, {{"enemy_kind", must}}},
  };
  for (const EventForm& form : event_forms()) {
    Late found;
    // Turns true at the first late key and stays so. From then on an ordinary key has is_late()
    // false against late_seen true and fails, which keeps the late keys together at the end.
    bool late_seen = false;
    for (const EventKey& key : form.keys()) {
      if (key.is_late()) {
        found.push_back(key);
        late_seen = true;
      }
      EXPECT_EQ(key.is_late(), late_seen) << form.kind << " " << form.form << ": a key before a late one";
    }
    const auto entry = late.find({form.kind, form.form});
    // Compares names, roles and order at once, so a key that changes from late to optional late
    // fails too.
    EXPECT_EQ(found, entry == late.end() ? Late{} : entry->second) << form.kind << " " << form.form;
  }
}

TEST(EventCatalogue, ALayoutMarksAKeyOptionalAndLate) {
  // A made-up layout with every combination: brackets mark a key optional, and everything after
  // the bar is late. So b is optional, c is late, d is both, and f shows that a key that must be
  // there may follow optional ones.
  const EventForm form{"test", "", "a [b] | c [d] [e] f"};
  const std::vector<EventKey> expected = {
      {"a", KeyRole::required},      {"b", KeyRole::optional},      {"c", KeyRole::late},
      {"d", KeyRole::optional_late}, {"e", KeyRole::optional_late}, {"f", KeyRole::late},
  };
  EXPECT_EQ(form.keys(), expected);
  // The two questions are independent: may_be_absent() is true for b and d, is_late() for c and d.
  EXPECT_FALSE(expected[0].may_be_absent());
  EXPECT_TRUE(expected[1].may_be_absent());
  EXPECT_FALSE(expected[2].may_be_absent());
  EXPECT_TRUE(expected[3].may_be_absent());
  EXPECT_FALSE(expected[1].is_late());
  EXPECT_TRUE(expected[2].is_late());
  EXPECT_TRUE(expected[3].is_late());
}

using Problems = std::vector<std::string>;

// An event as an action returns it: the kind known, every required key present (late ones too), no key the
// catalogue lacks, keys in the catalogue's order.
TEST(EventCatalogue, AnEventConformsWhenItFitsAFormOfItsKind) {
  const Point a{1, 2};
  const Point b{2, 2};
  struct Row {
    const char* name;
    // A Value and not a GameEvent, so that a row can also pass something that is no record, such
    // as the number 3.
    Value event;
    Problems problems;
  };
  // An order problem names the key that comes too late, not the one that came too early: with
  // lucky ahead of band and damage, those two are reported. A hit does not say its form, so the
  // nearest one is used: the hit with pips but no dead has one problem as a duel hit, while as a
  // boss hit it would lack dead and have pips too many.
  const Row rows[] = {
      {"a step", GameEvent{{"kind", "move"}, {"from", a}, {"to", b}, {"dir", 1}}, {}},
      {"not a record", Value(3), {"not a record"}},
      {"no kind", GameEvent{{"from", a}}, {"no kind"}},
      {"a kind of a wrong type", GameEvent{{"kind", 4}}, {"no kind"}},
      {"the kind not first",
       GameEvent{{"from", a}, {"kind", "move"}, {"to", b}, {"dir", 1}},
       {"move: kind is not the first key"}},
      {"an unknown kind", GameEvent{{"kind", "teleport"}, {"to", b}}, {"unknown kind teleport"}},
      {"a required key missing", GameEvent{{"kind", "move"}, {"from", a}, {"to", b}}, {"move: key dir missing"}},
      {"a key the catalogue lacks",
       GameEvent{{"kind", "move"}, {"from", a}, {"to", b}, {"dir", 1}, {"speed", 2}},
       {"move: key speed is not in the catalogue"}},
      {"keys out of order",
       GameEvent{{"kind", "move"}, {"to", b}, {"from", a}, {"dir", 1}},
       {"move: key from out of order"}},
      {"optional keys given",
       GameEvent{{"kind", "enemy_move"},
                 {"id", 1},
                 {"enemy_kind", "skelly"},
                 {"from", a},
                 {"to", b},
                 {"dir", 1},
                 {"chase", true},
                 {"visible", false}},
       {}},
      {"a late key missing",
       GameEvent{{"kind", "enemy_turn"}, {"id", 1}, {"enemy_kind", "skelly"}, {"at", a}, {"dir", 1}},
       {"enemy_turn: late key visible missing"}},
      {"a late key before another",
       GameEvent{{"kind", "enemy_turn"}, {"id", 1}, {"enemy_kind", "skelly"}, {"at", a}, {"visible", true}, {"dir", 1}},
       {"enemy_turn: key dir out of order"}},
      {"an optional late key absent", GameEvent{{"kind", "qte"}, {"qte", "strike"}, {"id", 1}, {"slot", "attack"}}, {}},
      {"an optional late key given",
       GameEvent{{"kind", "qte"}, {"qte", "parry"}, {"id", 1}, {"slot", "defend"}, {"grade", 2}},
       {}},
      {"an optional late key too early",
       GameEvent{{"kind", "sure"},
                 {"by", "player"},
                 {"id", 1},
                 {"qte", ""},
                 {"grade", -1},
                 {"lucky", true},
                 {"band", "heavy"},
                 {"damage", 2}},
       {"sure: key band out of order", "sure: key damage out of order"}},
      {"a hit fits the form it is nearest",
       GameEvent{{"kind", "hit"},
                 {"target", "enemy"},
                 {"id", 1},
                 {"damage", 1},
                 {"crit", false},
                 {"lost", 1},
                 {"armor_lost", 0},
                 {"hp", 1},
                 {"pips", Array{}}},
       {"hit (duel): key dead missing"}},
      {"a refusal", GameEvent{{"kind", "rejected"}, {"action", "move"}, {"reason", "bad_dir"}}, {}},
      {"a refusal for no listed reason",
       GameEvent{{"kind", "rejected"}, {"action", "move"}, {"reason", "bad_dri"}},
       {"rejected: reason bad_dri is not a refusal reason"}},
      {"a refusal with a reason of a wrong type",
       GameEvent{{"kind", "rejected"}, {"action", "move"}, {"reason", 3}},
       {"rejected: reason is not a text"}},
  };
  // Texts and their order must match exactly; an empty list means the event conforms.
  for (const Row& row : rows) EXPECT_EQ(event_problems(row.event), row.problems) << row.name;
}

TEST(EventCatalogue, EveryFormHasDistinctSnakeCaseKeysAndNoKindKey) {
  for (const EventForm& form : event_forms()) {
    SCOPED_TRACE(std::string(form.kind) + " " + std::string(form.form));
    EXPECT_TRUE(snake_case(form.kind));
    std::set<std::string_view> seen;
    for (const EventKey& key : form.keys()) {
      EXPECT_TRUE(snake_case(key.name)) << key.name;
      // Every event has kind in front of its layout's keys, so a layout that listed it would ask
      // for it twice.
      EXPECT_NE(key.name, "kind");
      // insert reports false in second when the name is already there. The set is made anew for
      // each form, since different forms share names.
      EXPECT_TRUE(seen.insert(key.name).second) << key.name << " twice";
    }
  }
}

TEST(EventCatalogue, OnlyTheseKindsHaveSeveralNamedForms) {
  // The form names stand in the order in which the catalogue lists them, and the comparison below
  // keeps to that order.
  const std::map<std::string_view, std::vector<std::string_view>> several = {
      {"qte", {"tell", "duel", "boss", "edge"}},
      {"hit", {"hero", "duel", "throw", "throw_warden", "boss", "necromancer"}},
      {"boss_leap", {"halbrand", "warden"}},
      {"boss_shove", {"halbrand", "warden"}},
  };
  std::map<std::string_view, std::vector<std::string_view>> forms_of;
  for (const EventForm& form : event_forms()) forms_of[form.kind].push_back(form.form);
  for (const auto& [kind, forms] : forms_of) {
    const auto named = several.find(kind);
    if (named == several.end()) {
      // A kind outside the table must have exactly one form with an empty name; a second unnamed
      // form would give two empty names and fail.
      EXPECT_EQ(forms, std::vector<std::string_view>{""}) << kind;
    } else {
      EXPECT_EQ(forms, named->second) << kind;
    }
  }
}

TEST(EventCatalogue, FindsAFormOnlyByItsKindAndFormName) {
  // The layout has neither brackets nor a bar, so all keys of this form are required when it is
  // built.
  EXPECT_EQ(find_event_form("hit", "boss")->layout, "target id damage crit lost armor_lost hp dead");
  EXPECT_EQ(find_event_form("move")->kind, "move");
  // Without a form name the lookup asks for the unnamed form, which hit does not have; it does not
  // fall back to the first named one. In the same way move has no form called duel.
  EXPECT_EQ(find_event_form("hit"), nullptr);
  EXPECT_EQ(find_event_form("move", "duel"), nullptr);
  EXPECT_EQ(find_event_form("teleport"), nullptr);
}

}  // namespace
}  // namespace game
