/*
 * Holds the members that need the full Boss or Hud definition, so the header can do without
 * including either.
 */
#include "ui/play/null_hud.hpp"

#include "core/bosses/boss.hpp"
#include "ui/play/hud.hpp"

namespace game {

void NullHud::set_boss(const Boss* boss) { foe_ = boss != nullptr ? boss->foe() : std::string(); }

float NullHud::buttons_top() const { return Hud::buttons_top(button_lift_); }
RectF NullHud::skill_rect() const { return Hud::lifted(Hud::SKILL_RECT, button_lift_); }
RectF NullHud::switch_rect() const { return Hud::lifted(Hud::SWITCH_RECT, button_lift_); }

}  // namespace game
