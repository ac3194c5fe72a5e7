// The floor schedule, floor sizes and seeds, and building the floor of the current depth.
#include <algorithm>
#include <array>
#include <limits>

#include "base/hash.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/floors/cracks.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/floors/populate.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Returns the first entry for the depth. No entry gives nullopt, which callers can tell from a
// planned count of 0.
template <size_t N>
std::optional<int32_t> planned_for(const std::array<std::pair<int64_t, int32_t>, N>& plan, int64_t d) {
  for (const auto& [depth, count] : plan) {
    if (depth == d) return count;
  }
  return std::nullopt;
}

// A modulo that is never negative.
int64_t non_negative_mod(int64_t a, int64_t n) { return ((a % n) + n) % n; }

}  // namespace

// Outside fights, tutorials and adventures, elites take the multiples of ELITE_EVERY that no boss
// claims, so a depth is never both.
bool Run::is_elite_depth(int64_t d) const {
  if (is_fight()) return fight_foe == "wizard";
  if (is_tutorial()) return tutorial_has_elite() && d == ELITE_EVERY;
  if (is_adventure()) return d == ADV_ELITE_FLOOR;
  return d % ELITE_EVERY == 0 && !is_boss_depth(d);
}

// False in a fight even against a boss foe: build_floor picks a fight's arena by fight_foe, before
// it asks about depths.
bool Run::is_boss_depth(int64_t d) const {
  if (is_adventure()) return d == ADV_FLOORS;
  if (is_fight() || is_tutorial()) return false;
  return d >= FIRST_BOSS_DEPTH && d % ELITE_EVERY == 0;
}

std::string Run::boss_kind(int64_t d) const { return boss_kind_for(d, is_adventure() ? adv_boss : ""); }

int64_t Run::boss_phase(int64_t d) const { return boss_phase_for(d, is_adventure() ? adv_boss : ""); }

// An adventure's boss wins at any depth. Otherwise FIRST_BOSS_DEPTH gets the first foe of the
// list, each further ELITE_EVERY depths the next one, and the list starts over at its end.
std::string Run::boss_kind_for(int64_t d, std::string_view adventure_boss) {
  if (!adventure_boss.empty()) return std::string(adventure_boss);
  // The division rounds toward zero; only the modulo is kept from going negative.
  const int64_t turn_of_rotation = (d - FIRST_BOSS_DEPTH) / ELITE_EVERY;
  const int64_t n = static_cast<int64_t>(BOSS_FOES.size());
  return std::string(BOSS_FOES[static_cast<size_t>(non_negative_mod(turn_of_rotation, n))]);
}

// Without an adventure boss, the phase rises by one per full pass through the foe list and stops
// at 3. With n foes, the first n boss floors are phase 1, the next n phase 2 and the rest phase 3.
int64_t Run::boss_phase_for(int64_t d, std::string_view adventure_boss) {
  if (!adventure_boss.empty()) return 1;
  const int64_t rotations = std::max<int64_t>(0, (d - FIRST_BOSS_DEPTH) / ELITE_EVERY);
  const int64_t n = static_cast<int64_t>(BOSS_FOES.size());
  return std::clamp<int64_t>(1 + rotations / n, 1, 3);
}

// Gives the generator 0 when rooms are off and on an adventure's first floor; otherwise the depth,
// clamped so that the narrowing cannot wrap.
int32_t Run::room_floor_for(int64_t d) const {
  if (!rooms_on || (is_adventure() && d == 1)) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(d, 0, std::numeric_limits<int32_t>::max()));
}

// Outside adventures both knobs stay unset, leaving the counts unplanned.
GeneratorKnobs Run::adv_plan(int64_t d) const {
  if (!is_adventure()) return {};
  GeneratorKnobs knobs;
  knobs.rooms = planned_for(ADV_ROOMS, d);
  knobs.interiors = planned_for(ADV_INTERIORS, d);
  return knobs;
}

bool Run::medallion_floor() const {
  // A fight's floor is its arena.
  if (!rooms_on || !interiors_on || is_fight()) return false;
  // What counts is that the depth has an entry in the plan, whatever its number.
  if (is_adventure()) return planned_for(ADV_INTERIORS, depth).has_value();
  return !is_tutorial() && !is_elite_depth(depth) && !is_boss_depth(depth) && depth >= INTERIORS_FROM;
}

bool Run::medallion_look() const { return is_tutorial() || rooms_on; }

// Maps a depth to an authored floor, or null where there is none. The elite floor at ELITE_EVERY
// uses up a depth but no authored floor, so deeper ones shift back by one: depth ELITE_EVERY - 1
// reads index ELITE_EVERY - 2, and depth ELITE_EVERY + 1 reads ELITE_EVERY - 1.
const FloorData* Run::tutorial_floor(int64_t d) const {
  if (!is_tutorial() || d < 1) return nullptr;
  int64_t index = d - 1;
  if (tutorial_has_elite() && d >= ELITE_EVERY) {
    if (d == ELITE_EVERY) return nullptr;
    index = d - 2;
  }
  if (index >= static_cast<int64_t>(tutorial.size())) return nullptr;
  return &tutorial[static_cast<size_t>(index)];
}

Point Run::floor_size(int64_t d) {
  // The growth steps alternate, a column first; a side at its maximum hands its step to the other side.
  const int64_t room_x = MAX_SIZE.x - START_SIZE.x;
  const int64_t room_y = MAX_SIZE.y - START_SIZE.y;
  // Depths below 1 get the start size. The upper bound is the sum of both sides' room, so every
  // growth step finds a side to go to.
  const int64_t growth = std::clamp<int64_t>(d, 1, 1 + room_x + room_y) - 1;
  const int64_t columns_due = (growth + 1) / 2;
  const int64_t rows_due = growth / 2;
  // With room for 3 columns and 5 rows, growth 7 makes 4 columns and 3 rows due. Columns stop at
  // 3, and the spare step makes the rows 3 + 1 = 4, again 7 in all.
  const int64_t columns = std::min(room_x, columns_due + std::max<int64_t>(0, rows_due - room_y));
  const int64_t rows = std::min(room_y, rows_due + std::max<int64_t>(0, columns_due - room_x));
  return {START_SIZE.x + static_cast<int32_t>(columns), START_SIZE.y + static_cast<int32_t>(rows)};
}

// Depends on nothing but its two arguments, so a floor's seed is the same however the earlier
// floors were played.
uint32_t Run::floor_seed(int64_t run_seed, int64_t floor) {
  // The seed's eight bytes as a two's-complement integer, then the floor number's four low bytes, lowest first.
  const uint64_t seed_bits = static_cast<uint64_t>(run_seed);
  const uint64_t floor_bits = static_cast<uint64_t>(floor);
  std::array<char, 12> bytes{};
  // Shifting the bytes out, rather than copying memory, gives the same order on every machine and
  // so the same seed.
  for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<char>((seed_bits >> (8 * i)) & 0xFF);
  for (size_t i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>((floor_bits >> (8 * i)) & 0xFF);
  const uint32_t h = fmix32(fnv1a32(std::string_view(bytes.data(), bytes.size())));
  // Zero is replaced by 1, so no floor is ever seeded with 0.
  return h == 0 ? 1 : h;
}

// Clears the old floor's state, lets one builder fill the run, then derives the rest from the
// result. The builders and the interiors draw from the same floor_rng, so an added, dropped or
// reordered draw changes what comes after it on that floor.
void Run::build_floor() {
  const Point floor = floor_size(depth);
  floor_rng = Rng(floor_seed(seed_value, depth));
  elites.clear();
  boss.reset();
  level = 0;
  levels.clear();
  interiors.clear();
  pieces_needed = 0;
  pieces_held = 0;
  exit_level = 0;

  // Each depth numbers its enemies from its own block: depth 3 starts at 3 * IDS_PER_DEPTH + 1.
  const int64_t first_id = depth * IDS_PER_DEPTH + 1;
  next_enemy_id = first_id;
  // The first match wins: fight, boss, elite, authored floor, generated floor. A tutorial's depth
  // beyond its authored floors therefore ends up generated.
  if (is_fight() && fight_foe == "halbrand") {
    Halbrand::build(*this, floor_rng, first_id, fight_phase);
  } else if (is_fight() && fight_foe == "necromancer") {
    Necromancer::build(*this, floor_rng, first_id, fight_phase);
  } else if (is_fight() && fight_foe == "warden") {
    Warden::build(*this, floor_rng, first_id, fight_phase);
  } else if (is_boss_depth(depth) && boss_kind(depth) == "halbrand") {
    Halbrand::build(*this, floor_rng, first_id, boss_phase(depth), true);
  } else if (is_boss_depth(depth) && boss_kind(depth) == "necromancer") {
    Necromancer::build(*this, floor_rng, first_id, boss_phase(depth), true);
  } else if (is_boss_depth(depth) && boss_kind(depth) == "warden") {
    Warden::build(*this, floor_rng, first_id, boss_phase(depth), true);
  } else if (is_elite_depth(depth)) {
    Wizard::build(*this, floor_rng, first_id);
  } else if (const FloorData* authored = tutorial_floor(depth)) {
    authored->install(*this, first_id);
  } else {
    _build_generated(floor);
  }

  floor_turn = 0;
  // Moves past the enemies just placed before the interiors are built, because those number their
  // own enemies from here.
  next_enemy_id += static_cast<int64_t>(enemies.size());
  if (medallion_floor()) _build_interiors(floor_rng);
  // Taken before the hero arrives and after the interiors have added doors, keys and pieces, so it
  // covers the finished layout. With interiors it covers every level, not just the main one.
  layout_hash = interiors.empty() ? floor_hash() : _interiors_layout_hash();
  _put_hero_on_floor();
  if (trace) _floor_trace();
}

// The order is fixed by what each step reads: filling needs the maze and its doors, and the cracks
// come last because they are placed with the things and enemies known.
void Run::_build_generated(Point floor) {
  maze = MazeGenerator::generate_with(floor_rng, floor.x, floor.y, room_floor_for(depth), adv_plan(depth),
                                      medallion_floor());
  maze.seed_value = seed_value;
  PopulateResult filled = Populate::fill(floor_rng, maze, depth, next_enemy_id, Populate::MAX_CRATES, maze.doors);
  things = std::move(filled.things);
  enemies = std::move(filled.enemies);
  traps = std::move(filled.traps);
  elites = std::move(filled.elites);
  Cracks::place(floor_rng, maze, things, enemies, depth);
}

// Has to run last: the fog takes its size from the final maze, and the bonus walk reads the final
// things. The hero is moved before the fog is refreshed, as the view is taken from hero.at.
void Run::_put_hero_on_floor() {
  hero.at = maze.start;
  hero.has_key = false;
  hero.skill_spent = 0;
  duel_enemy_id = NO_ENEMY;
  pending_qte.clear();
  qte_data = PendingQte{};

  fog = new_fog(maze.width, maze.height);
  refresh_fog();
  // Starting from zero makes the count below credit the whole arrival view to explored.
  floor_seen = 0;
  floor_full = false;
  bonus_cells = _bonus_cells(maze, things);
  // The arrival view goes into no event list: a floor it completes pays its bonus without an event.
  _count_exploration(nullptr);
}

}  // namespace game
