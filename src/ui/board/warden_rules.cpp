// What the Warden's hall schedules: bombs lobbed, told down and blown, rings that crack and fall, pools that rise,
// the edge of a hole the hero is shoved to, the turn he loses climbing out, and crates that come back.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ui/board/art.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"

namespace game {

namespace {

using B = BoardRenderer;

// The beats are how long a step holds the batch before the next one; the SHOWS and JOINS times
// fall inside a beat, and the floats are distances.
constexpr double BLAST_BEAT = 0.15;
constexpr double CRACK_BEAT = 0.15;
constexpr double POOL_JOINS = 0.1;
constexpr double POOL_BEAT = 0.2;
constexpr float FALL_HOP = 6.0f;
constexpr float EDGE_LEAN = 3.0f;
constexpr double LOST_TURN_BEAT = 0.35;
constexpr double CRATE_SHOWS = 0.08;
constexpr double CRATE_BEAT = 0.15;

// Three moments follow from one another: the throw at lift, the release after WD_LOB_RELEASE and
// the landing after WD_LOB_TIME more. The batch ends at the landing, so what follows starts once
// the bomb is down.
void bomb_lob(B& b, const GameEvent& e, Batch& batch) {
  const double lift = batch.settled();
  const Point from = e.get_point("from");
  const Point at = e.get_point("at");
  const std::string kind = b._boss_kind();
  ActorView& view = b._enemy_view(e.get_int("id"), kind, from);
  B::_face(view, facing_of(sign_step(from, at)));
  // Views take absolute board time, hence b.now + lift, while _sound_at, _lob_shot and _fx_at take
  // offsets from now.
  view.play_once("lob", b.now + lift, Art::duration(Art::entry("actors." + kind + ".lob")));
  const double release = lift + B::WD_LOB_RELEASE;
  b._sound_at(release, "item_active");
  b._lob_shot(from, at, release);
  const double landing = release + B::WD_LOB_TIME;
  // The bomb is entered at once with its landing time, not through a delayed step, so a later
  // bomb_warn finds it. Bombs are keyed by cell, and a second one on the same cell replaces the
  // first.
  b._wd_bombs[b.maze.idx(at)] = {e.get_int("left"), B::_cells_of(e.get("cells")), b.now + landing};
  b._sound_at(landing, "elite_warn");
  batch.t = landing;
}

// A bomb's fuse burns down; one the board missed is shown from now on.
void bomb_warn(B& b, const GameEvent& e, Batch& batch) {
  // The values are read from the event now and captured by copy, so the delayed step does not
  // depend on the event still being there.
  b._at(batch.settled(),
        [&b, index = b.maze.idx(e.get_point("at")), left = e.get_int("left"), cells = B::_cells_of(e.get("cells"))] {
          // Indexing creates the entry if it is missing. For a known bomb only the fuse and the
          // cells change, and its landing time is kept.
          ShownBomb& bomb = b._wd_bombs[index];
          bomb.left = left;
          bomb.cells = cells;
        });
}

void bomb_blast(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  // The markers go at the same moment as the blasts appear. The bombs list says where bombs lay
  // and the cells list what they hit; erasing a cell with no bomb does nothing.
  b._at(t, [&b, bombs = B::_cells_of(e.get("bombs"))] {
    for (const Point cell : bombs) b._wd_bombs.erase(b.maze.idx(cell));
  });
  for (const Point cell : B::_cells_of(e.get("cells"))) b._fx_at("effects.blast", cell, t);
  b._sound_at(t, "elite_blast");
  b._shake(t, 0.25, 3.0f);
  batch.t += BLAST_BEAT;
}

void ring_crack(B& b, const GameEvent& e, Batch& batch) {
  const double c = batch.settled();
  b._at(c, [&b, cells = B::_cells_of(e.get("cells")), left = e.get_int("left")] {
    for (const Point cell : cells) b._wd_cracks[b.maze.idx(cell)] = left;
  });
  // Without the call flag the cracks just change their count, with no sound or shake and no beat
  // added.
  if (!e.get_bool("call")) return;
  b._sound_at(c, "hole_break");
  b._shake(c, 0.2, 2.0f);
  batch.t = c + CRACK_BEAT;
}

// The pool appears halfway through its beat, under the poof: with p = 1.0 the poof starts at 1.0,
// the pool joins at 1.1 and the batch moves to 1.2.
void pool_rise(B& b, const GameEvent& e, Batch& batch) {
  const double p = batch.settled();
  const std::vector<Point> cells = B::_cells_of(e.get("cells"));
  for (const Point cell : cells) b._fx_at("effects.poof", cell, p);
  b._at(p + POOL_JOINS, [&b, cells] {
    for (const Point cell : cells) {
      // The list may already hold a cell from an earlier rise, and a pool must not be listed
      // twice.
      if (std::find(b._wd_pools.begin(), b._wd_pools.end(), cell) == b._wd_pools.end()) b._wd_pools.push_back(cell);
    }
  });
  b._sound_at(p, "potion_use");
  batch.t = p + POOL_BEAT;
}

// The ring's cells keep their cracks until they fall together; a hero caught on one slides off.
void ring_fall(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const std::vector<Point> cells = B::_cells_of(e.get("cells"));
  for (const Point cell : cells) {
    // The fall time is stored in absolute board time, ahead of the delayed _wd_fallen step that
    // takes both the cells and the bombs on them.
    b._wd_fall_t[b.maze.idx(cell)] = b.now + t;
    b._fx_at("effects.rockfall", cell, t);
  }
  b._at(t, [&b, cells, bombs = B::_cells_of(e.get("bombs"))] { b._wd_fallen(cells, bombs); });
  b._sound_at(t, "hole_break");
  b._shake(t, 0.3, 3.0f);
  batch.t += B::WD_FALL_BEAT;
  // The hero moves only after the fall beat. Glide and hop share one start and one length, so they
  // read as a single jump, and the batch grows by that length once.
  if (e.contains("hero_to")) {
    b.hero.glide_to(e.get_point("hero_to"), b.now + batch.t, B::GLIDE);
    b.hero.motion({0.0f, -FALL_HOP}, b.now + batch.t, B::GLIDE);
    batch.t += B::GLIDE;
  }
  // The arrival time is only ever raised, so a later arrival set by another step stands.
  batch.arrive = std::max(batch.arrive, batch.t);
}

// Poison shows nothing here; the wait is its whole effect on the batch.
void poison(B&, const GameEvent&, Batch& batch) { batch.wait(); }

void edge(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  // An event without hero_at falls back to the cell the hero's view is on. He leans toward the
  // hole but is not sent to another cell.
  const Point hero_at = e.get_point("hero_at", b.hero.cell);
  b.hero.motion(px_along(sign_step(hero_at, e.get_point("at")), EDGE_LEAN), b.now + t, B::WD_EDGE_BEAT);
  b._float_text(hero_at, "edge!", t);
  b._sound_at(t, "denied");
  batch.t += B::WD_EDGE_BEAT;
}

// After a fall from the edge the word waits for the climb; otherwise the lost turn holds the batch a moment.
void lost_turn(B& b, const GameEvent& e, Batch& batch) {
  // A negative climb_t means no climb was scheduled. With climb_t at 0.8 the word appears at 0.8
  // and no time is added; without a climb it appears at the settled time and the batch gains 0.35.
  const bool climbed = batch.climb_t >= 0.0;
  b._float_text(e.get_point("at", b.hero.cell), "climb", climbed ? batch.climb_t : batch.settled());
  batch.wait();
  if (!climbed) batch.t += LOST_TURN_BEAT;
}

void crate_spawn(B& b, const GameEvent& e, Batch& batch) {
  const Point at = e.get_point("at");
  // This step starts at batch.t without waiting. With batch.t at 1.0 the poof starts at 1.0, the
  // crate shows at 1.08 under it and the next step begins at 1.15.
  b._appear_t[b.maze.idx(at)] = b.now + batch.t + CRATE_SHOWS;
  b._fx_at("effects.poof", at, batch.t);
  batch.t += CRATE_BEAT;
}

// The names must match the event kinds exactly. Keep the array size equal to the number of rows: a
// larger size would compile and leave entries with no handler.
constexpr std::array<KindRules, 10> RULES{{
    {"bomb_lob", bomb_lob},
    {"bomb_warn", bomb_warn},
    {"bomb_blast", bomb_blast},
    {"ring_crack", ring_crack},
    {"pool_rise", pool_rise},
    {"ring_fall", ring_fall},
    {"poison", poison},
    {"edge", edge},
    {"lost_turn", lost_turn},
    {"crate_spawn", crate_spawn},
}};

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const KindRules> warden_rules() { return RULES; }

}  // namespace game
