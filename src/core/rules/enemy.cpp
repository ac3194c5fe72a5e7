/*
 * Builds enemies with the life their kind and depth call for, rolls their attack grade and writes
 * their state for the hash. The make functions share with_life, and tuned adds the depth band for
 * goblins and skellies. Attack profiles are not stored: they are looked up from kind, depth and
 * the graded flag at each roll, so changing one of these fields changes later rolls.
 */
#include "core/rules/enemy.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "base/text_form.hpp"
#include "core/bosses/boss.hpp"
#include "core/bosses/wizard.hpp"
#include "core/floors/maze.hpp"

namespace game {

namespace {

Enemy with_life(int32_t kind, int64_t id, Point cell, int64_t hp) {
  Enemy enemy;
  enemy.kind = kind;
  enemy.id = id;
  enemy.at = cell;
  enemy.life = Life(hp, hp);
  return enemy;
}

// A duelling kind with the full life of its band.
Enemy tuned(int32_t kind, int64_t id, Point cell, int64_t depth) {
  // A kind without a tuning row would get 0 hp here, so only goblins and skellies are passed in.
  Enemy enemy = with_life(kind, id, cell, Enemy::tuning(kind, depth).value_or(Enemy::Tuning{}).hp);
  enemy.depth = depth;
  return enemy;
}

template <typename Table, typename Key>
auto find_row(const Table& table, Key key) {
  return std::find_if(table.begin(), table.end(), [key](const auto& row) { return row.first == key; });
}

}  // namespace

// Depth 3 is still band 0 and depth 4 is band 1; the result indexes by_band, which has two
// entries.
int32_t Enemy::band(int64_t depth) { return depth < BAND_EDGE ? 0 : 1; }

std::optional<Enemy::Tuning> Enemy::tuning(int32_t kind, int64_t depth) {
  for (const KindTuning& row : TUNING) {
    if (row.kind == kind) return row.by_band[static_cast<size_t>(band(depth))];
  }
  return std::nullopt;
}

// A tuning row wins over ATK_PROFILES, and a kind found in neither gets the plain profile, which
// always yields grade 0.
AtkProfile Enemy::profile_for(int32_t kind, int64_t depth) {
  if (std::optional<Tuning> tuned_row = tuning(kind, depth)) return tuned_row->profile;
  auto row = find_row(ATK_PROFILES, kind);
  return row == ATK_PROFILES.end() ? ATK_PROFILE_PLAIN : row->second;
}

Enemy Enemy::make_goblin(int64_t id, Point cell, int64_t depth) { return tuned(GOBLIN, id, cell, depth); }

Enemy Enemy::make_skelly(int64_t id, Point cell, Rng& rng, int64_t depth) {
  Enemy enemy = make_plain(SKELLY, id, cell, depth);
  // Drawn for every skelly, armoured or not; dropping or moving the draw would shift all later
  // results of the same rng.
  int64_t armour_face = rng.range(0, 2);
  if (armour_face == 0) enemy.life.set_random_armored(rng);
  return enemy;
}

Enemy Enemy::make_plain(int32_t kind, int64_t id, Point cell, int64_t depth) {
  switch (kind) {
    case GOBLIN:
      return make_goblin(id, cell, depth);
    case ARCHER:
      return make_archer(id, cell);
    case WIZARD:
      return with_life(WIZARD, id, cell, Wizard::HP);
    case HALBRAND:
    case NECROMANCER:
    case WARDEN: {
      Enemy boss = with_life(kind, id, cell, Boss::HP);
      boss.life.max_hit = Boss::HIT_CAP;
      return boss;
    }
    default:
      return tuned(SKELLY, id, cell, depth);
  }
}

Enemy Enemy::make_summon(int32_t kind, int64_t id, Point cell, const Maze& maze) {
  Enemy enemy = make_plain(kind, id, cell);
  auto row = find_row(SUMMON_HP, kind);
  int64_t hp = row == SUMMON_HP.end() ? SUMMON_HP_OTHER : row->second;
  // Replaces the whole life that make_plain gave, so the armour has to be added after it.
  enemy.life = Life(hp, hp);
  enemy.life.add_armor(1);
  enemy.summoned = true;
  if (enemy.kind == SKELLY) {
    // The first open side in the order of DIRECTIONS wins; with no open side the enemy keeps its
    // default facing.
    auto open = std::find_if(DIRECTIONS.begin(), DIRECTIONS.end(), [&](int32_t d) { return maze.is_open(cell, d); });
    if (open != DIRECTIONS.end()) enemy.dir = *open;
  }
  return enemy;
}

Enemy Enemy::make_archer(int64_t id, Point cell) { return with_life(ARCHER, id, cell, ARCHER_HP); }

std::string_view Enemy::kind_name() const {
  if (kind < 0 || kind >= static_cast<int32_t>(KIND_NAMES.size())) return {};
  return KIND_NAMES[static_cast<size_t>(kind)];
}

std::string Enemy::trace_name() const { return fmt::format("{}:{}", kind_name(), id); }

bool Enemy::is_melee() const { return kind == GOBLIN || kind == SKELLY || kind == HALBRAND || kind == WARDEN; }

AtkProfile Enemy::atk_profile() const { return graded ? ATK_PROFILE_GRADED : profile_for(kind, depth); }

// Picks the first grade whose running sum of weights exceeds the draw. With weights 50, 40, 10 a
// draw of 49 gives +0, 50 to 89 give +1 and 90 or more gives +2.
int64_t Enemy::roll_grade(Rng& rng, Trace* trace) const {
  int64_t n = Trace::roll(rng, trace, "enemy_grade", 0, 99);
  AtkProfile profile = atk_profile();
  // The highest grade stands if the weights add up to no more than the draw.
  int64_t grade = static_cast<int64_t>(profile.size()) - 1;
  int64_t sum = 0;
  for (size_t g = 0; g < profile.size(); ++g) {
    sum += profile[g];
    if (sum > n) {
      grade = static_cast<int64_t>(g);
      break;
    }
  }
  if (trace) {
    trace->annotate(fmt::format("+{}", grade), static_cast<double>(profile[static_cast<size_t>(grade)]) / 100.0);
  }
  return grade;
}

std::vector<HeartView> Enemy::pips() const {
  std::vector<HeartView> views;
  if (std::find(BOSS_KINDS.begin(), BOSS_KINDS.end(), kind_name()) != BOSS_KINDS.end()) return views;
  for (const HeartView& view : life.view()) {
    if (view.fill > 0) views.push_back(view);
  }
  return views;
}

std::string Enemy::signature() const {
  return text_of([&](TextOut& out) { write_signature(out); });
}

// The order of the writes and the marker texts are part of the hash, so changing either changes
// the signature of an unchanged enemy.
void Enemy::write_signature(TextOut& out) const {
  out.number(id);
  // A wizard is written as "elite", not by its kind name.
  out.write(kind == WIZARD ? "elite" : kind_name());
  out.point(at);
  out.number(dir);
  life.write_signature(out);
  if (kind == ARCHER) {
    out.write("a");
    out.flag(alert);
    out.number(repositions);
  }
  // The chase fields count only for summoned enemies; "gz" in place of "z" marks a graded one.
  if (summoned) {
    out.write(graded ? "gz" : "z");
    out.number(chase_turns);
    out.flag(chase_armed);
  }
}

}  // namespace game
