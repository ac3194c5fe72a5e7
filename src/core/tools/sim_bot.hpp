#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "core/tools/sim_search.hpp"

namespace game {

class Halbrand;
class Necromancer;
class Run;
class Warden;
class Wizard;

// The simulator's scripted player: one action per call from what the run shows, answering timing challenges by
// the mode it plays and drawing its Tells and blade locks on generators of its own, seeded from the run's seed.
class SimBot {
 public:
  struct Action {
    std::string_view name;
    int64_t arg = 0;
  };

  SimBot(std::string_view mode, double tell_p, double lock_p, int64_t run_seed);

  Action next(const Run& run);
  // The grade the bot answers a challenge of that kind with; Tells and locks may draw.
  int64_t grade(std::string_view kind);

 private:
  Action _wizard(const Run& run, const Wizard& wizard);
  Action _halbrand(const Run& run, const Halbrand& halbrand);
  Action _necromancer(const Run& run, const Necromancer& necromancer);
  Action _warden(const Run& run, const Warden& warden);
  Action _medallion(const Run& run);
  // The target of the medallion rules for the level the hero is on; sets wizard when its rules take over.
  Point _medallion_target(const Run& run, const Wizard*& wizard) const;

  static Action step_to(const Run& run, Point next);
  static Action move(int32_t dir) { return {"move", dir}; }
  // A bump of the first closed side, else a move the other way given.
  static Action bump_or(const Run& run, int32_t dir);
  // The empty set, sized to the maze.
  const CellMarks& nothing(const Maze& maze);
  // Fills the goals of closing in on a body once the marked cells are known: every active cell outside them (but
  // except) while the hero stands on one, else the cells across the body's open sides (within the room given, and
  // unmarked with spare_marked). True instead when the hero may strike the body and stands across an open side
  // from it.
  static constexpr int32_t ANY_ROOM = -2;
  bool _strike_or_goals(const Run& run, Point body, bool may_strike, Point except, int32_t room, bool spare_marked);

  std::string mode_;
  double tell_p_ = 1.0;
  double lock_p_ = 0.0;
  Rng tell_rng_;
  Rng lock_rng_;
  SimSearch search_;
  CellMarks marked_;
  CellMarks goals_;
  CellMarks none_;
};

}  // namespace game
