#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/art.hpp"
#include "ui/play/hud.hpp"

namespace game::testkit {

// A HUD in a tree of its own, on the packaged art, showing a fresh endless run.
class HudFixture : public ::testing::Test {
 protected:
  HudFixture() : hud(tree.root().add<Hud>()) {}
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    hud.bind(run.get());
  }
  void TearDown() override { Art::clear_cache(); }

  // Shows a run of its own: a fight with a boss ({"foe", "phase"}) or an adventure.
  void show(std::unique_ptr<game::Run> made) {
    run = std::move(made);
    hud.set_boss(run->boss.get());
    hud.bind(run.get());
  }
  // The bag becomes these slots, the hand first.
  void hold(std::vector<BagSlot> slots) {
    run->hero.slots = std::move(slots);
    hud.sync_all();
  }
  // Every button shown: a duel on, the skill ready, a potion in hand and an elixir to switch to.
  void show_every_button() {
    run->hero.infinite_skill = true;
    hold({{"potion", 1}, {"elixir", 1}});
    hud.set_duel(true);
  }
  // Puts a potion under the hero: the run then offers it for a swap.
  void offer_floor_potion() {
    run->things.insert_or_assign(run->maze.idx(run->hero.at), Thing::make(Thing::POTION, run->hero.at, 1));
    hud.sync_all();
  }
  void frame(double dt) { tree.frame(dt); }

  SceneTree tree;
  Hud& hud;
  std::unique_ptr<game::Run> run = std::make_unique<game::Run>(5);
};

inline std::unique_ptr<game::Run> fight_run(const std::string& foe) {
  return std::make_unique<game::Run>(3, false, std::vector<FloorData>{}, "", 1, true, Dict{}, Dict{{"foe", foe}, {"phase", 1}});
}

}  // namespace game::testkit
