// The Necromancer's phases, sectors, state text and the skill's refusal near him.
#include "core/bosses/necromancer.hpp"

#include <cstdlib>

#include "core/rules/run.hpp"

namespace game {

Necromancer* necromancer_of(Run& run) { return dynamic_cast<Necromancer*>(run.boss.get()); }

const Necromancer* necromancer_of(const Run& run) { return dynamic_cast<const Necromancer*>(run.boss.get()); }

int64_t Necromancer::phase_of(int64_t value) const {
  if (value >= 7) return 1;
  if (value >= 3) return 2;
  return 3;
}

int32_t Necromancer::turn_dir(int64_t phase) { return phase <= 1 ? 1 : -1; }

int32_t Necromancer::sector_of(Point cell) {
  const int32_t dx = cell.x - CENTRE.x;
  const int32_t dy = cell.y - CENTRE.y;
  if (dx == 0 && dy == 0) return -1;
  const int64_t major = std::max(std::abs(dx), std::abs(dy));
  const int64_t minor = std::min(std::abs(dx), std::abs(dy));
  // Below 22.5 degrees from an axis, in integers.
  if ((minor + major) * (minor + major) < 2 * major * major) {
    if (std::abs(dy) > std::abs(dx)) return dy < 0 ? 0 : 4;
    return dx > 0 ? 2 : 6;
  }
  if (dy < 0) return dx > 0 ? 1 : 7;
  return dx > 0 ? 3 : 5;
}

void Necromancer::write_signature(TextOut& out) const {
  _write_signature_head(out, "nm");
  out.number(clock);
  out.write("|");
  out.number(shown_phase);
  out.write("|");
  out.number(trap_step);
  if (descent) {
    out.write("|");
    out.number(rewards_given);
  }
}

std::string Necromancer::skill_refusal(const Run& run) const {
  const Enemy* body = enemy(run);
  if (!body || !run.maze.connected(run.hero.at, body->at)) return std::string(Refusal::NO_DUEL);
  // Next to him the skill is still refused, for a reason of its own.
  return std::string(Refusal::NECROMANCER);
}

}  // namespace game
