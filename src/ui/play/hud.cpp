/*
 * Keeps the HUD's own copy of what it shows of a run and draws it. Binding a run copies everything
 * at once; after that, narrower sync calls and setters change single parts, so the display can
 * follow the board's animation rather than the run, which may be ahead. Pops are short effects
 * timed on a clock that stands still while paused. Most readers accept a HUD with no run.
 */
#include "ui/play/hud.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/bosses/boss.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/replay/replay.hpp"
#include "core/rules/run.hpp"
#include "ui/board/art.hpp"

namespace game {

namespace {

int64_t fill_sum(const std::vector<HeartView>& hearts) {
  int64_t sum = 0;
  for (const HeartView& heart : hearts) sum += heart.fill;
  return sum;
}

std::vector<HeartView> hearts_of(const Array& life) {
  std::vector<HeartView> hearts;
  for (const Value& value : life) {
    const Dict* heart = value.if_dict();
    if (heart == nullptr) continue;
    // A heart holds 0, 1 or 2 halves, so a fill of 5 becomes 2. Entries that aren't a Dict are
    // skipped.
    hearts.push_back({static_cast<int32_t>(std::clamp<int64_t>(heart->get_int("fill"), 0, 2)), heart->get_bool("armored")});
  }
  return hearts;
}

// The heart a pop lands on: the one that just emptied on a loss, the one that just filled on a gain, else the
// highest heart that holds anything before or after.
int64_t heart_pop_index(std::string_view kind, int64_t before, int64_t after, int64_t hearts) {
  // Fills count halves. Falling from 5 to 4 gives 4 / 2 = 2, the third heart, which just emptied;
  // rising from 2 to 3 gives (3 - 1) / 2 = 1, the second heart.
  int64_t i = 0;
  if (kind == "hp_loss") {
    i = after / 2;
  } else if (kind == "hp_gain") {
    i = (after - 1) / 2;
  } else {
    i = (std::max(before, after) - 1) / 2;
  }
  // The inner max keeps the upper bound at 0 when there are no hearts, since clamp needs its
  // bounds in order.
  return std::clamp<int64_t>(i, 0, std::max<int64_t>(hearts - 1, 0));
}

}  // namespace

Hud::Hud() : Node("Hud") {}

// Pops, the open radial and the pulse belong to the former run and are dropped. With a null run,
// sync_all returns at once and the copied values stay as they were.
void Hud::bind(const Run* run) {
  run_ = run;
  radial_open_ = false;
  pops_.clear();
  boss_target_ = {};
  pulse_t0_ = NO_PULSE;
  sync_all();
}

void Hud::sync_all() {
  if (run_ == nullptr) return;
  const Run& run = *run_;
  hearts_ = run.hero.life.view();
  gold_ = run.hero.gold;
  kills_ = run.kills;
  depth_ = run.depth;
  // Zero means no fixed number of floors, and floor_text then leaves out the total.
  floors_ = run.is_adventure() ? Run::ADV_FLOORS : 0;
  key_ = run.hero.has_key;
  medallion_look_ = run.medallion_look();
  pieces_held_ = run.pieces_held;
  pieces_needed_ = run.pieces_needed;
  _read_bag();
  sync_skill();
  in_duel_ = run.in_duel();
  boss_skill_ = run.boss != nullptr && run.boss_skill_refusal().empty();
  // Hit points and clock are read only if the boss on display is the run's own boss; otherwise the
  // values last set stay.
  const Boss* live = boss_ && run.boss != nullptr && run.boss->foe() == boss_->foe ? run.boss.get() : nullptr;
  if (live == nullptr) return;
  boss_hp_ = live->hp;
  const auto* necromancer = dynamic_cast<const Necromancer*>(live);
  boss_clock_ = necromancer != nullptr && necromancer->hp > 0 ? necromancer->clock_left() : 0;
}

void Hud::_read_bag() {
  bag_ = run_->hero.slots;
  floor_offer_.reset();
  // The floor item is offered only while the run accepts a swap.
  if (run_->accepts("swap")) floor_offer_ = run_->floor_item();
}

void Hud::sync_item(bool gained) {
  if (run_ != nullptr) _read_bag();
  if (!gained) return;
  const std::string entry = "effects.hud_item_gain";
  _add_pop(entry, item_pop_pos(entry), true);
}

// A life array given by the caller wins over the run's present life, so the hearts can show the
// moment of an event that the run has already passed.
void Hud::sync_life(std::string_view pop, const Array& life) {
  if (run_ == nullptr && life.empty()) return;
  // The sum has to be taken before the hearts are replaced, or the pop could not compare before
  // and after.
  const int64_t before = fill_sum(hearts_);
  hearts_ = life.empty() ? run_->hero.life.view() : hearts_of(life);
  if (pop.empty()) return;
  const int64_t i = heart_pop_index(pop, before, fill_sum(hearts_), static_cast<int64_t>(hearts_.size()));
  _add_pop(fmt::format("effects.hud_{}", pop),
           {HEART_POP_ORIGIN.x + HEART_STEP * static_cast<float>(i), HEART_POP_ORIGIN.y}, false);
}

void Hud::sync_skill() {
  if (run_ == nullptr) return;
  skill_ready_ = run_->hero.skill_ready();
  skill_locked_ = !run_->hero.skill_unlocked && !run_->hero.infinite_skill;
}

void Hud::sync_kills() {
  if (run_ != nullptr) kills_ = run_->kills;
}

void Hud::set_duel(bool on) {
  in_duel_ = on;
  // Entering a duel hides the boss skill at once. Leaving one doesn't bring it back; that takes a
  // sync_all.
  if (on) boss_skill_ = false;
}

void Hud::set_boss(const Boss* boss) {
  if (boss == nullptr) {
    boss_.reset();
    return;
  }
  // The values are copied, so changes to the boss show up only through the setters or a sync.
  boss_ = ShownBoss{boss->foe(), boss->display_name(), boss->max_hp(), boss->ticks(), boss->exchange_boss()};
}

void Hud::set_boss_hp(int64_t hp) { boss_hp_ = std::clamp<int64_t>(hp, 0, boss_ ? boss_->max_hp : Boss::HP); }

void Hud::set_boss_clock(int64_t left) { boss_clock_ = std::clamp<int64_t>(left, 0, Necromancer::CLOCK); }

void Hud::_add_pop(std::string entry, Vec2 at, bool on_use) { pops_.push_back({std::move(entry), at, clock_, on_use}); }

bool Hud::_necromancer() const { return boss_ && boss_->foe == "necromancer"; }

BagSlot Hud::slot(int64_t k) const {
  // An index outside the bag gives an empty slot, so callers may ask for any k.
  if (k < 0 || k >= slot_count()) return {};
  return bag_[static_cast<size_t>(k)];
}

bool Hud::slot_filled(int64_t k) const { return !slot(k).item.empty(); }

std::string Hud::floor_text() const {
  // Depth 3 of 5 reads "F3/5"; without a total it reads "F03".
  if (floors_ > 0) return fmt::format("F{}/{}", depth_, floors_);
  return fmt::format("F{:02}", depth_);
}

std::string Hud::seed_text() const {
  if (watch_.empty()) return run_ != nullptr ? Replay::to_b36(run_->seed_value) : std::string();
  const int64_t shown = watch_.get_int("i");
  std::string both = fmt::format("{}/{}", shown, watch_.get_int("n"));
  const auto room = seed_room(static_cast<int32_t>(hearts_.size()));
  // More hearts can leave less room beside them; if the icon and both numbers don't fit, the total
  // is dropped.
  if (WATCH_ICON_W + static_cast<float>(Art::text_width("font_sm", both)) > room) return fmt::format("{}", shown);
  return both;
}

bool Hud::low_hp() const {
  const bool armored = std::any_of(hearts_.begin(), hearts_.end(), [](const HeartView& heart) { return heart.armored; });
  // One half left in all counts as low, unless any heart is armored.
  return fill_sum(hearts_) == 1 && !armored;
}

std::string Hud::medallion_icon() const {
  if (!medallion_look_) return {};
  // Away from a medallion floor the key alone decides the icon.
  if (run_ == nullptr || !run_->medallion_floor()) return key_ ? "whole" : "dark";
  // With no pieces needed this test is skipped, so zero out of zero doesn't show as whole.
  if (pieces_needed_ > 0 && pieces_held_ >= pieces_needed_) return "whole";
  return pieces_held_ >= 1 ? "half" : "dark";
}

Vec2 Hud::item_pop_pos(std::string_view entry) const {
  const ArtEntry& art = Art::entry(entry);
  Point size = Art::size(art);
  // An entry without art is placed as if it were 40 by 40. Rounding down keeps the corner on whole
  // pixels.
  if (art.empty()) size = {40, 40};
  const Vec2 face = use_face();
  return {std::floor(face.x - static_cast<float>(size.x) / 2.0f), std::floor(face.y - static_cast<float>(size.y) / 2.0f)};
}

void Hud::process(double dt) {
  if (paused_) return;
  clock_ += dt;
  // A pop ends once its animation has run its length, measured from the clock value at which it
  // was added.
  std::erase_if(pops_, [this](const Pop& pop) { return pop.t0 + Art::duration(Art::entry(pop.entry)) < clock_; });
}

void Hud::draw(Canvas& canvas) {
  _draw_top_bar(canvas);
  if (paused_ || pressed_.contains("pause")) Art::draw(canvas, Art::entry("hud.pause_button"), 1, {PAUSE.x, PAUSE.y});
  _draw_seed(canvas);
  _draw_boss_strip(canvas);
  _draw_boss_pointer(canvas);
  _draw_buttons(canvas);
  _draw_pops(canvas);
}

void Hud::_draw_pops(Canvas& canvas) const {
  for (const Pop& pop : pops_) {
    // Pops over the use button are skipped while the buttons are hidden, but their time runs on.
    if (pop.on_use && buttons_hidden()) continue;
    const ArtEntry& entry = Art::entry(pop.entry);
    Art::draw(canvas, entry, Art::anim_frame(entry, clock_ - pop.t0), pop.at);
  }
}

}  // namespace game
