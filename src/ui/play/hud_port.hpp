#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "base/value.hpp"
#include "platform/rect_f.hpp"
#include "platform/vec2.hpp"

namespace game {

class Boss;
class Run;

// What the board view, the input router and the play scene ask of the heads-up display. The HUD shows copies of
// the run that the board view moves on its own timeline; the scene binds it and sets where its buttons sit.
class HudPort {
 public:
  virtual ~HudPort() = default;

  // ---- Shown copies, moved by the board view. ----

  // Shows this run (none for no run) and reads every copy from it.
  virtual void bind(const Run* run) = 0;
  // Brings every copy back to the run's state; nothing without a run.
  virtual void sync_all() = 0;
  // The bag and the floor offer; gained adds the item-gain pop on the use button.
  virtual void sync_item(bool gained) = 0;
  // The hearts become life (an Array of heart views) when it is not empty, else the run's; a pop kind
  // ("hp_loss", "hp_gain", "armor_gain", "armor_loss") adds a heart pop.
  virtual void sync_life(std::string_view pop, const Array& life) = 0;
  virtual void sync_skill() = 0;
  virtual void sync_kills() = 0;
  virtual void set_gold(int64_t gold) = 0;
  virtual void set_pieces(int64_t held) = 0;
  virtual void set_duel(bool on) = 0;
  virtual void set_boss_hp(int64_t hp) = 0;
  virtual void set_boss_clock(int64_t left) = 0;
  virtual void pulse_boss_pointer() = 0;
  // Written by the board view every frame: the Necromancer's figure on screen (no width when it has none) and
  // the hero's screen centre.
  virtual void set_boss_target(RectF target) = 0;
  virtual void set_boss_from(Vec2 from) = 0;

  // ---- Buttons and picker, asked by the input router. ----

  // The button, picker bubble ("slot_%d", "floor") or nothing under a point.
  virtual std::string button_at(Vec2 point) const = 0;
  virtual bool pickable(std::string_view name) const = 0;
  // A floor item is offered for a swap.
  virtual bool swap_mode() const = 0;
  virtual bool switch_visible() const = 0;
  virtual bool radial_open() const = 0;
  virtual void set_radial_open(bool open) = 0;
  // The buttons drawn pressed: "pause", "skill", "use", "switch", "floor", "slot_%d".
  virtual std::set<std::string, std::less<>>& pressed() = 0;

  // ---- Set by the play scene. ----

  // Empty while playing; while a replay is watched {"i", "n", "paused"}.
  virtual void set_watch(const Dict& watch) = 0;
  virtual void set_qte_up(bool up) = 0;
  virtual void set_paused(bool paused) = 0;
  // Added to every bottom button's y; negative lifts.
  virtual float button_lift() const = 0;
  virtual void set_button_lift(float lift) = 0;
  // The boss the strip shows, by its foe name ("" for none). The HUD copies what it draws of the boss: the
  // run frees the boss on the stairs while the closing wipe still shows the old floor's strip.
  virtual std::string foe_shown() const = 0;
  virtual void set_boss(const Boss* boss) = 0;
  virtual bool boss_won() const = 0;
  virtual void set_boss_won(bool won) = 0;
  // The buttons where the lift puts them.
  virtual float buttons_top() const = 0;
  virtual RectF skill_rect() const = 0;
  virtual RectF switch_rect() const = 0;
};

}  // namespace game
