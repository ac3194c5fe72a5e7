#include "core/rules/events/event_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace game {
namespace {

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
  EXPECT_EQ(find_event_form("qte", "boss")->keys().back(), (EventKey{"grade", KeyRole::late}));
}

TEST(EventCatalogue, EveryFormHasDistinctSnakeCaseKeysAndNoKindKey) {
  for (const EventForm& form : event_forms()) {
    SCOPED_TRACE(std::string(form.kind) + " " + std::string(form.form));
    EXPECT_TRUE(snake_case(form.kind));
    std::set<std::string_view> seen;
    for (const EventKey& key : form.keys()) {
      EXPECT_TRUE(snake_case(key.name)) << key.name;
      EXPECT_NE(key.name, "kind");
      EXPECT_TRUE(seen.insert(key.name).second) << key.name << " twice";
    }
  }
}

TEST(EventCatalogue, OnlyTheseKindsHaveSeveralNamedForms) {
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
      EXPECT_EQ(forms, std::vector<std::string_view>{""}) << kind;
    } else {
      EXPECT_EQ(forms, named->second) << kind;
    }
  }
}

TEST(EventCatalogue, FindsAFormOnlyByItsKindAndFormName) {
  EXPECT_EQ(find_event_form("hit", "boss")->layout, "target id damage crit lost armor_lost hp dead");
  EXPECT_EQ(find_event_form("move")->kind, "move");
  EXPECT_EQ(find_event_form("hit"), nullptr);
  EXPECT_EQ(find_event_form("move", "duel"), nullptr);
  EXPECT_EQ(find_event_form("teleport"), nullptr);
}

}  // namespace
}  // namespace game
