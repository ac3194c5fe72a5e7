#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/parts_out.hpp"
#include "base/point.hpp"
#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/bosses/boss.hpp"
#include "core/bosses/wizard.hpp"
#include "core/floors/floor_data.hpp"
#include "core/floors/fog.hpp"
#include "core/floors/generator_knobs.hpp"
#include "core/floors/maze.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/edit_entry.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/floor_item.hpp"
#include "core/rules/hero.hpp"
#include "core/rules/input_letters.hpp"
#include "core/rules/interior_entry.hpp"
#include "core/rules/lab_respawn.hpp"
#include "core/rules/level_state.hpp"
#include "core/rules/pending_qte.hpp"
#include "core/rules/qte_slots.hpp"
#include "core/rules/run_stats.hpp"
#include "core/rules/start_flags.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/turn.hpp"
#include "core/rules/turn_scratch.hpp"
#include "core/rules/wall_trap.hpp"

namespace game {

// The end-of-run summary: fixed keys in a fixed order, then those of the run's mode.
using ScoreSummary = Dict;

// One play-through from its first floor to its end: the start settings, the run's seeded generators, the current
// floor with what stands on it, the hero, the counters of the score and the recorded letters. Everything that
// makes or drives a run goes through the constructor and the action door below; the turn rules do the work of
// every action on the fields.
class Run {
 public:
  static constexpr Point START_SIZE = {7, 10};
  static constexpr Point MAX_SIZE = {11, 14};
  // The period of elite and boss depths and of banking checkpoints.
  static constexpr int64_t ELITE_EVERY = 4;
  static constexpr int64_t INTERIORS_FROM = ELITE_EVERY + 1;
  static constexpr int64_t FIRST_BOSS_DEPTH = 2 * ELITE_EVERY;
  static constexpr int64_t ADV_FLOORS = 6;
  static constexpr int64_t ADV_ELITE_FLOOR = 3;
  // Rooms and interiors asked of the generator on adventure floors, by depth.
  static constexpr std::array<std::pair<int64_t, int32_t>, 2> ADV_ROOMS = {{{4, 2}, {5, 3}}};
  static constexpr std::array<std::pair<int64_t, int32_t>, 2> ADV_INTERIORS = {{{4, 1}, {5, 2}}};
  static constexpr std::array<std::string_view, 4> FIGHT_FOES = {"wizard", "halbrand", "necromancer", "warden"};
  // In rotation order.
  static constexpr std::array<std::string_view, 3> BOSS_FOES = {"halbrand", "necromancer", "warden"};
  // An endless or fight start floor comes from records and links; deeper ones are no game anyone plays.
  static constexpr int64_t MAX_START_FLOOR = 9999;
  // Enemy ids of depth d start at d times this, plus 1.
  static constexpr int64_t IDS_PER_DEPTH = 1000;
  // One chance in this many that the exit of a medallion floor lies inside an interior.
  static constexpr int64_t EXIT_INSIDE_ROLL = 3;
  // Loose medallion pieces keep at least this many steps from the stairs where the floor allows.
  static constexpr int64_t EXIT_PIECE_GAP = 3;

  // Builds the first floor before it returns and draws nothing on dice. A fight is {"foe", "phase"}; an empty
  // stats dictionary means the baseline.
  explicit Run(int64_t seed = 0, bool rooms = false, std::vector<FloorData> floors = {}, std::string chain_id = "",
               int64_t start_floor = 1, bool interiors = true, const Dict& stats = {}, const Dict& fight = {},
               std::string_view mode = "", std::string_view boss = "");
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // ---- Start settings, modes and endings. ----

  // The adventure boss of a run seed, from a generator of its own.
  static std::string draw_adv_boss(int64_t seed);
  static QteSlots default_qte_slots();
  // The defaults, with each slot of a dictionary that holds one of its allowed values.
  static QteSlots clean_qte_slots(const Value& value);
  static bool qte_slots_custom(const Value& value);
  // The depths of a chain of n authored floors: one more for the Wizard's floor from 3 floors on.
  static int64_t tutorial_total(int64_t n);

  bool is_tutorial() const { return mode == "tutorial"; }
  bool is_adventure() const { return mode == "adventure"; }
  bool is_fight() const { return !fight_foe.empty(); }
  bool tutorial_has_elite() const;
  int64_t total_floors() const;
  bool on_last_floor() const;
  // The depth that sets the strength of enemies spawned during play.
  int64_t foe_depth() const;
  // The attack grade forced on enemies, -1 for a drawn one; and why, for the trace.
  int64_t forced_enemy_grade() const;
  std::string forced_grade_reason() const;
  bool in_duel() const { return duel_enemy_id != NO_ENEMY; }
  bool qte_pending() const { return !pending_qte.empty(); }
  // The enemy the hero is engaged with, -1 for none.
  int64_t focus_enemy_id() const;

  void end_adventure(Array& events);
  void end_fight(Array& events);

  // ---- The action door. ----

  // "qte", "move", "attack", "skill", "item", "cycle", "swap" or "throw" with its argument; any other name is
  // refused as "unknown".
  Array act(std::string_view action, int64_t arg = 0);
  Array move(int64_t dir);
  Array attack();
  Array skill();
  Array use_item();
  Array cycle_item();
  Array swap(int64_t slot);
  // dir -1 throws the way the hero faces.
  Array throw_rock(int64_t dir = -1);
  Array resolve_qte(int64_t grade);
  Array debug_edit(const Dict& stats, bool immortal, bool infinite_skill);
  // Applies the planned edit due at this letter.
  Array replay_edit();
  Array lab_respawn(int32_t kind, Point cell);

  int32_t fsm_mode() const;
  bool hazard_tell() const;
  // Why the action would be refused now; empty when it would be accepted.
  std::string refusal(std::string_view action) const;
  bool accepts(std::string_view action) const { return refusal(action).empty(); }
  std::string boss_skill_refusal() const;

  // The action of a letter with its argument; ["", 0] for anything that is not one letter of an action.
  static std::pair<std::string, int64_t> letter_action(std::string_view letter);
  StartFlags start_flags() const;

  // ---- The run's side of the trace. ----

  void start_trace(Trace& attached);
  void end_trace();
  void trace_end(std::string_view reason, const Dict& extra = {});
  void trace_room();
  // One ranged draw lo..hi on dice, traced when a trace is attached.
  int64_t roll(std::string_view label, int64_t lo, int64_t hi, int64_t threshold = -1, std::string_view outcome = "");
  // The index of one of the options by one ranged draw on dice, even over a single option.
  int64_t pick(std::string_view label, const Array& options);

  // One text per broken rule of the run's state; empty when all hold.
  std::vector<std::string> invariants() const;

  // ---- Floor schedule and building. ----

  bool is_elite_depth(int64_t d) const;
  bool is_boss_depth(int64_t d) const;
  std::string boss_kind(int64_t d) const;
  int64_t boss_phase(int64_t d) const;
  // An adventure boss, when given, is the boss of every boss depth.
  static std::string boss_kind_for(int64_t d, std::string_view adv_boss = "");
  static int64_t boss_phase_for(int64_t d, std::string_view adv_boss = "");
  // The room level handed to the generator; 0 for none.
  int32_t room_floor_for(int64_t d) const;
  GeneratorKnobs adv_plan(int64_t d) const;
  bool medallion_floor() const;
  // On a medallion floor, all the pieces it needs are held: the sealed stairs open. A floor that found no cell for
  // its loose pieces needs fewer, down to none.
  bool medallion_whole() const;
  bool medallion_look() const;
  // The authored floor of depth d, or none.
  const FloorData* tutorial_floor(int64_t d) const;
  static Point floor_size(int64_t d);
  static uint32_t floor_seed(int64_t run_seed, int64_t floor);
  // Builds the floor of the current depth and puts the hero on it.
  void build_floor();

  // ---- Medallion floors and interiors. ----

  // A level's fields: the live ones for the current level, else its stash; none for a level the floor lacks.
  std::optional<LevelState> level_state(int64_t level_number) const;
  // The turn rules call these when the hero steps onto a door, and onto an arrival cell once the interior's
  // Wizards have acted; a hero they killed does not leave.
  // Each is true when the hero changed level; a refused one reports why and changes nothing.
  bool enter_interior(int64_t interior_id, Array& events);
  bool leave_interior(Array& events);
  // A dying Wizard's piece, when it is one of the current interior's and the interior carries one.
  void elite_piece_drop(const Wizard& wizard, Point cell, Array& events);
  // The interiors step of building a medallion floor on the main level just built: interiors, doors, the exit,
  // keys and loose pieces, drawn on the generator given. build_floor hands it floor_rng; tests their own.
  void _build_interiors(Rng& rng);

  // ---- Exploration and fog. ----

  // Half the active cells, halves rounded up.
  static int64_t full_floor_bonus(int64_t active_cells);
  Fog new_fog(int32_t width, int32_t height) const;
  int32_t fog_sight() const;
  void refresh_fog();
  // Every fog of the floor takes the stats' trail and sight, and the bonus cells follow the stats.
  void apply_fog_stats();

  // ---- Score and queries. ----

  int64_t score() const;
  ScoreSummary score_card() const;
  Point size() const { return maze.size(); }
  Thing* thing_at(Point cell);
  const Thing* thing_at(Point cell) const;
  Enemy* enemy_at(Point cell);
  const Enemy* enemy_at(Point cell) const;
  // Whether an enemy other than that one stands on the cell.
  bool other_enemy_at(Point cell, const Enemy& self) const;
  Enemy* enemy_by_id(int64_t id);
  const Enemy* enemy_by_id(int64_t id) const;
  Wizard* elite_with_rubble(Point cell);
  const Wizard* elite_with_rubble(Point cell) const;
  Wizard* elite_of(const Enemy& enemy);
  const Wizard* elite_of(const Enemy& enemy) const;
  // The enemy of the duel in progress, or none.
  Enemy* duel_enemy() { return enemy_by_id(duel_enemy_id); }
  std::optional<FloorItem> floor_item() const;
  // "unvisited", "visited" or "cleared".
  std::string door_state(int64_t interior_id) const;

  // ---- Hashes. ----

  uint32_t floor_hash() const;
  static uint32_t floor_hash_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies,
                                const std::vector<WallTrap>& traps);
  // The array a floor hash is taken over.
  static Array floor_parts_of(const Maze& maze, const ThingMap& things, const std::vector<Enemy>& enemies,
                              const std::vector<WallTrap>& traps);
  uint32_t state_hash() const;
  // The array the state hash is taken over.
  Array state_parts() const;

  // ---- Fields. ----

  static constexpr int64_t NO_ENEMY = -1;

  // Start settings.
  int64_t seed_value = 0;
  std::string mode = "endless";
  std::string adv_boss;
  std::string fight_foe;
  int64_t fight_phase = 1;
  bool rooms_on = false;
  bool interiors_on = true;
  std::vector<FloorData> tutorial;
  std::string tutorial_id;
  int64_t first_floor = 1;
  RunStats stats;
  StatSet start_stats;
  QteSlots qte_slots = default_qte_slots();
  bool lab = false;
  int64_t lab_enemy_grade = -1;
  std::vector<LabRespawn> lab_respawns;

  // Every draw during play; seeded once.
  Rng dice;
  // Every draw of floor building; seeded anew for each floor.
  Rng floor_rng;

  // The current floor; on a medallion floor, the current level.
  int64_t depth = 1;
  Maze maze;
  Fog fog{0, 0};
  ThingMap things;
  std::vector<Enemy> enemies;
  std::vector<WallTrap> traps;
  std::vector<Wizard> elites;
  std::unique_ptr<Boss> boss;
  uint32_t layout_hash = 0;
  int64_t next_enemy_id = 1;
  int64_t floor_turn = 0;
  int64_t floor_seen = 0;
  CellSet bonus_cells;
  bool floor_full = false;
  int64_t level = 0;
  // The current level's entry is empty: its fields are the live ones.
  std::vector<std::optional<LevelState>> levels;
  std::vector<InteriorEntry> interiors;
  int64_t pieces_needed = 0;
  int64_t pieces_held = 0;
  int64_t exit_level = 0;

  // The hero and what holds the hero.
  Hero hero;
  int64_t duel_enemy_id = NO_ENEMY;
  // "strike", "overdrive", "swing", "lock", "parry" or "tell"; empty for none.
  std::string pending_qte;
  PendingQte qte_data;

  // Counters and outcome.
  bool over = false;
  bool cleared = false;
  int64_t turn = 0;
  int64_t steps = 0;
  int64_t explored = 0;
  int64_t full_floors = 0;
  int64_t full_bonus = 0;
  int64_t kills = 0;
  int64_t banked = 0;
  int64_t coins_at_checkpoint = 0;

  // Recording.
  InputLetters inputs;
  std::vector<EditEntry> edits;
  std::vector<EditEntry> edit_plan;
  std::optional<StartFlags> edit_from;
  Trace* trace = nullptr;

  // The turn rules the door calls, and the buffers of their searches.
  TurnEntries turn_rules;
  TurnScratch turn_scratch;

 private:
  // The door's common path: the mode table's refusal, else the entry; then the list is finished.
  template <typename Entry>
  Array _enter(std::string_view action, Entry entry);
  void _finish(Array& events);
  void _mark_visible(Array& events) const;
  // Appends the letter when the list is accepted, with its trace records.
  void _record(std::string_view letter, const Array& events);
  static bool _refused(const Array& events);
  static bool _accepted(const Array& events);
  std::string _own_refusal(std::string_view action) const;

  void _floor_trace();
  Dict _floor_cue() const;

  // The bonus cells of the main level, from its maze and things.
  CellSet _bonus_cells(const Maze& main, const ThingMap& main_things) const;
  // Brings explored up to date and pays the floor's bonus once every bonus cell is known; the event goes to
  // events when there is a list to take it.
  void _count_exploration(Array* events);
  // A maze of that size filled and cracked, its enemy ids from next_enemy_id on.
  void _build_generated(Point floor);
  void _put_hero_on_floor();
  // The layout hash of a floor with interiors: the main level as built, the medallion's plan and every interior.
  uint32_t _interiors_layout_hash() const;

  // The things and elites of a level: the live fields for the current one; none for a level not stashed.
  struct LevelView {
    const ThingMap* things = nullptr;
    const std::vector<Wizard>* elites = nullptr;
  };
  LevelView _level_view(int64_t level_number) const;
  void _write_state(PartsOut& out) const;
  // A pending timed input: its key, slot and grade; with a hazard's stage or a boss's edge, their directions,
  // source and cell.
  void _write_qte(PartsOut& out) const;
  // The level the hero is on, the pieces held, which interiors were visited, then each stashed level's floor hash,
  // fog and elites.
  void _write_other_levels(PartsOut& out) const;
};

}  // namespace game
