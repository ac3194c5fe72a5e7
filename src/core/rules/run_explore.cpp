// Exploration, the fogs, the score and the score card.
#include <algorithm>
#include <limits>

#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Clamps before narrowing, so a large stat saturates instead of wrapping: 3,000,000,000 becomes
// 2,147,483,647.
int32_t stat_int32(const StatSet& stats, std::string_view key) {
  return static_cast<int32_t>(std::clamp<int64_t>(stats.get_int(key), std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Cells the bonus walk never enters.
bool stops_the_walk(const ThingMap& things, int32_t index) {
  auto found = things.find(index);
  if (found == things.end()) return false;
  const int32_t kind = found->second.kind;
  return kind == Thing::TRAP || kind == Thing::CRACK || kind == Thing::HOLE;
}

}  // namespace

// Half the active cells, rounded up: 7 cells give 3 + 1 = 4, 8 give 4. Adding the remainder avoids
// the overflow that adding 1 before the division could cause.
int64_t Run::full_floor_bonus(int64_t active_cells) { return active_cells / 2 + active_cells % 2; }

Fog Run::new_fog(int32_t width, int32_t height) const {
  Fog made(width, height);
  made.trail_len = stat_int32(stats, "trail_len");
  made.sight_steps = fog_sight();
  return made;
}

// A warden or necromancer overrides the hero's own sight stat, so the boss has to be in place
// before a fog is made or its stats are applied.
int32_t Run::fog_sight() const {
  const std::string foe = boss ? boss->foe() : "";
  if (foe == "warden") return Warden::SIGHT_ALL;
  if (foe == "necromancer") return Necromancer::SIGHT_ALL;
  return stat_int32(stats, "sight_steps");
}

void Run::refresh_fog() { fog.refresh(maze, hero.at, things); }

// Brings the live fog and every stashed one in line with the current stats, then redoes what
// depends on them. Call it after a stat change, as the fogs keep their own copies of the values.
void Run::apply_fog_stats() {
  auto take_stats = [this](Fog& f) {
    f.trail_len = stat_int32(stats, "trail_len");
    f.sight_steps = fog_sight();
    // Shortening keeps the front entries and drops the rest. A length of zero or less leaves the
    // stored trail uncut.
    if (f.trail_len > 0 && static_cast<int64_t>(f.trail.size()) > f.trail_len) {
      f.trail.resize(static_cast<size_t>(f.trail_len));
    }
  };
  take_stats(fog);
  for (std::optional<LevelState>& stashed : levels) {
    if (stashed) take_stats(stashed->fog);
  }
  // The bonus belongs to the main level, which is live at level 0 and otherwise stashed as the
  // first entry of levels.
  const bool on_main = level == 0 || levels.empty() || !levels.front();
  bonus_cells = on_main ? _bonus_cells(maze, things) : _bonus_cells(levels.front()->maze, levels.front()->things);
  refresh_fog();
}

// Walks breadth first from the start around traps, cracks and holes, then collects every cell in
// sight of the walk. Sight here is the plain stat, not fog_sight(), so a boss does not widen the
// set.
CellSet Run::_bonus_cells(const Maze& main, const ThingMap& main_things) const {
  CellSet bonus;
  if (!main.in_bounds(main.start)) return bonus;
  const size_t cells = static_cast<size_t>(main.cell_count());
  std::vector<uint8_t> entered(cells, 0);
  std::vector<Point> walked{main.start};
  entered[static_cast<size_t>(main.idx(main.start))] = 1;
  // The list is both the queue and the result. It grows during the loop, so it is stepped through
  // by index; an iterator could be invalidated.
  for (size_t head = 0; head < walked.size(); ++head) {
    main.each_open_neighbor_with_index(walked[head], [&](Point next, int32_t index) {
      if (entered[static_cast<size_t>(index)] || stops_the_walk(main_things, index)) return;
      // Marked when queued, not when expanded, so a cell reached from two sides is listed once.
      entered[static_cast<size_t>(index)] = 1;
      walked.push_back(next);
    });
  }
  // What is seen from any walked cell, by cell index.
  std::vector<uint8_t> in_sight(cells, 0);
  Sight sight;
  for (Point seen : sight.from_any(main, walked, stat_int32(stats, "sight_steps"))) {
    in_sight[static_cast<size_t>(main.idx(seen))] = 1;
  }
  for (size_t i = 0; i < cells; ++i) {
    // Indices come in rising order, so the end is the right insertion hint for each.
    if (in_sight[i]) bonus.insert(bonus.end(), static_cast<int32_t>(i));
  }
  return bonus;
}

void Run::_count_exploration(Array* events) {
  const int64_t known = fog.known_count();
  // Only the gain since the last count is added: 46 known cells after 40 add 6. floor_seen is
  // stashed and restored with its level, so going back to a level does not pay for its cells
  // again.
  explored += known - floor_seen;
  floor_seen = known;
  // The bonus belongs to the main level.
  if (floor_full || level != 0) return;
  for (int32_t index : bonus_cells) {
    if (!fog.is_known(maze.cell_at(index))) return;
  }
  floor_full = true;
  const int64_t bonus = full_floor_bonus(maze.active_count());
  full_floors += 1;
  full_bonus += bonus;
  if (events) events->push_back(explored_all_event(depth, bonus));
}

// Computed on demand from the counters: 120 explored, 30 bonus, 5 kills and 12 gold give 120 + 30
// + 10 + 12 = 172.
int64_t Run::score() const { return explored + full_bonus + 2 * kills + hero.gold; }

ScoreSummary Run::score_card() const {
  ScoreSummary card{
      {"score", score()},   {"explored", explored}, {"full_floors", full_floors}, {"full_bonus", full_bonus},
      {"steps", steps},     {"kills", kills},       {"coins", hero.gold},         {"floor", depth},
      {"seed", seed_value}, {"turns", turn}};
  if (is_fight()) {
    card.set("fight", fight_foe);
    card.set("phase", fight_phase);
    card.set("cleared", cleared);
  } else if (is_tutorial()) {
    card.set("tutorial", tutorial_id);
    card.set("floors", total_floors());
    card.set("cleared", cleared);
  } else {
    card.set("banked", banked);
    if (is_adventure()) {
      card.set("adventure", adv_boss);
      card.set("cleared", cleared);
    }
  }
  return card;
}

}  // namespace game
