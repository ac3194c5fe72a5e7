#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string_view>
#include <vector>

#include "scripted_rng.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game::testkit {

// An overlay whose zones come from scripted draws and whose clock moves only when the test says so.
struct QteFixture {
  explicit QteFixture(std::vector<double> units = {}) {
    auto rng = std::make_unique<ScriptedRng>();
    for (double u : units) rng->then_unit(u);
    zones = rng.get();
    overlay = std::make_unique<QteOverlay>(std::move(rng));
    overlay->auto_advance = false;
  }

  QteOverlay& start(std::string_view kind, GameEvent ev = {}) {
    overlay->start(kind, ev, RectF{40, 100, 32, 32});
    return *overlay;
  }
  // Moves the challenge clock to t in one step.
  void at(double t) { overlay->advance(t - overlay->challenge().t); }
  const QteOverlay::Challenge& c() const { return overlay->challenge(); }

  ScriptedRng* zones = nullptr;
  std::unique_ptr<QteOverlay> overlay;
};

}  // namespace game::testkit
