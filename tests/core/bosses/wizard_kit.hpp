#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "core/bosses/wizard.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

constexpr int64_t WIZARD_ID = 9;

// A 5 x 5 open arena laid out from rows, its Wizard standing on the cell given as the level's only elite.
inline Wizard& arena_with(Run& run, const std::vector<std::string>& rows, Point wizard_at, int64_t life = Wizard::HP) {
  lay_out(run, rows);
  run.enemies.push_back(Wizard::make_enemy(WIZARD_ID, wizard_at, life));
  Wizard wizard;
  wizard.enemy_id = WIZARD_ID;
  wizard.hp = life;
  wizard.side = Wizard::side_of(wizard_at);
  run.elites = {wizard};
  return run.elites.front();
}

// The labels of the trace's draws, in order.
inline std::vector<std::string> draw_labels(const Trace& trace) {
  std::vector<std::string> labels;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == "draw") labels.push_back(entry.get_text("label"));
  }
  return labels;
}

// "choice reason [rejected]" of every decision of the Wizard.
inline std::vector<std::string> wizard_decisions(const Trace& trace) {
  std::vector<std::string> texts;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") != "decide") continue;
    texts.push_back(entry.get_text("choice") + " " + entry.get_text("reason") + " " + text_form(entry.get("rejected")));
  }
  return texts;
}

}  // namespace game::testkit
