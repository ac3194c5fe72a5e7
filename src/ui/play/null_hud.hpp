/*
 * Implements the HUD interface with plain stored values and empty bodies, so callers need no check
 * for a missing HUD. Stored values do not feed the button queries: after set_radial_open(true) the
 * picker reads as open, yet no point hits a button and nothing can be picked. Only the button lift
 * has a further effect, as it moves the button geometry.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "ui/play/hud_port.hpp"

namespace game {

// A HUD that shows nothing: it keeps what it is told, offers no button and no picker, and places its buttons by
// the fixed geometry. The play scene holds it until the drawn HUD takes its place; tests read what it kept.
class NullHud : public HudPort {
 public:
  // Keeps the pointer without owning or reading the run, so whoever uses run() must know that it
  // is still alive.
  void bind(const Run* run) override { run_ = run; }
  void sync_all() override {}
  void sync_item(bool) override {}
  void sync_life(std::string_view, const Array&) override {}
  void sync_skill() override {}
  void sync_kills() override {}
  void set_gold(int64_t) override {}
  void set_pieces(int64_t) override {}
  void set_duel(bool) override {}
  void set_boss_hp(int64_t) override {}
  void set_boss_clock(int64_t) override {}
  void pulse_boss_pointer() override {}
  void set_boss_target(RectF target) override { boss_target_ = target; }
  void set_boss_from(Vec2 from) override { boss_from_ = from; }

  // If the picker is marked open, InputRouter takes this empty answer as a press beside the
  // bubbles and asks to close it.
  std::string button_at(Vec2) const override { return {}; }
  bool pickable(std::string_view) const override { return false; }
  bool swap_mode() const override { return false; }
  bool switch_visible() const override { return false; }
  bool radial_open() const override { return radial_open_; }
  void set_radial_open(bool open) override { radial_open_ = open; }
  // Callers insert and erase names directly in this set; nothing here clears it.
  std::set<std::string, std::less<>>& pressed() override { return pressed_; }

  void set_watch(const Dict& watch) override { watch_ = watch; }
  void set_qte_up(bool up) override { qte_up_ = up; }
  void set_paused(bool paused) override { paused_ = paused; }
  float button_lift() const override { return button_lift_; }
  void set_button_lift(float lift) override { button_lift_ = lift; }
  std::string foe_shown() const override { return foe_; }
  void set_boss(const Boss* boss) override;
  bool boss_won() const override { return boss_won_; }
  void set_boss_won(bool won) override { boss_won_ = won; }
  float buttons_top() const override;
  RectF skill_rect() const override;
  RectF switch_rect() const override;

  const Run* run() const { return run_; }
  const Dict& watch() const { return watch_; }
  bool qte_up() const { return qte_up_; }
  bool paused() const { return paused_; }
  RectF boss_target() const { return boss_target_; }
  Vec2 boss_from() const { return boss_from_; }

 private:
  const Run* run_ = nullptr;
  std::string foe_;
  std::set<std::string, std::less<>> pressed_;
  Dict watch_;
  RectF boss_target_;
  Vec2 boss_from_;
  float button_lift_ = 0.0f;
  bool radial_open_ = false;
  bool qte_up_ = false;
  bool paused_ = false;
  bool boss_won_ = false;
};

}  // namespace game
