/*
 * Works out how hits, healing and armour change a row of hearts; hit points are counted from the
 * hearts and not stored. damage() and pierce() run the same loop, land(), and differ in the rule
 * they hand it for each point, while heavy() breaks the last heart's armour itself and leaves the
 * rest to damage(). Points come off and go on at the last heart, which keeps every heart before it
 * full.
 */
#include "core/rules/life.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace game {

Dict HeartView::to_dict() const { return Dict{{"fill", fill}, {"armored", armored}}; }

Life::Life(int64_t max, int64_t start) : max_hp(max) {
  // The hearts that start holds, in one allocation: two points a heart, the last one perhaps half.
  const int64_t points = std::max<int64_t>(0, std::min(start, max));
  // Rounds up: 5 points need (5 + 1) / 2 = 3 hearts.
  hearts.reserve(static_cast<size_t>((points + 1) / 2));
  add_life(start);
}

int64_t Life::current() const {
  if (hearts.empty()) return 0;
  int64_t points = 2 * static_cast<int64_t>(hearts.size());
  return hearts.back().full ? points : points - 1;
}

int64_t Life::armor_count() const {
  return static_cast<int64_t>(std::count_if(hearts.begin(), hearts.end(), [](const Heart& h) { return h.armored; }));
}

int64_t Life::capped(int64_t amount) const { return max_hit > 0 ? std::min(amount, max_hit) : amount; }

void Life::lose_point() {
  // Needs at least one heart. land() stops once none is left, and set_max() keeps its maximum at 1
  // or more.
  if (hearts.back().full) {
    hearts.back().full = false;
  } else {
    hearts.pop_back();
  }
}

template <typename Meet>
LifeHit Life::land(int64_t amount, Meet meet) {
  int64_t points = capped(amount);
  LifeHit hit;
  // A life without hearts reports dead even for an amount of zero, and the loop never reaches
  // back().
  hit.dead = hearts.empty();
  for (int64_t point = 0; point < points && !hit.dead; ++point) {
    if (!meet(hearts.back(), hit)) break;
    lose_point();
    ++hit.lost;
    hit.dead = hearts.empty();
  }
  return hit;
}

// An ordinary hit of 3 on [full armoured, full] removes the bare heart with two points and spends
// the third on the armour: lost 2, armour lost 1. A critical one also halves the armoured heart:
// lost 3, armour lost 1.
LifeHit Life::damage(int64_t amount, bool critical) {
  return land(amount, [critical](Heart& last, LifeHit& hit) {
    if (!last.armored) return true;
    last.armored = false;
    ++hit.armor_lost;
    // An ordinary blow spends itself on the armour, however big it was; a critical one lands as well.
    return critical;
  });
}

// The rule runs before the point is taken, so a last heart that is already half is the one about
// to go. Two points on one full armoured heart give lost 2, armour lost 1.
LifeHit Life::pierce(int64_t amount) {
  return land(amount, [](Heart& last, LifeHit& hit) {
    // A halved heart keeps its armour; a removed one loses it.
    if (!last.full && last.armored) ++hit.armor_lost;
    return true;
  });
}

LifeHit Life::heavy(int64_t bonus) {
  if (hearts.empty()) return LifeHit{.dead = true};
  // On a bare heart the blow is one point plus the bonus; on armour, breaking it takes the place
  // of that one point and just the bonus lands.
  if (!hearts.back().armored) return damage(1 + std::max<int64_t>(0, bonus), true);
  hearts.back().armored = false;
  if (bonus <= 0) return LifeHit{.armor_lost = 1};
  LifeHit hit = damage(bonus, true);
  // The armour was gone before damage() ran, so its count does not include it.
  ++hit.armor_lost;
  return hit;
}

int64_t Life::add_life(int64_t amount) {
  int64_t added = 0;
  while (added < amount && current() < max_hp) {
    if (!hearts.empty() && !hearts.back().full) {
      hearts.back().full = true;
    } else {
      // A new heart is worth one point: healing 2 on a single half heart with a maximum of 4 gives
      // [full, half].
      hearts.push_back(Heart{});
    }
    ++added;
  }
  return added;
}

void Life::set_max(int64_t value) {
  // With a floor of 1, lowering the maximum never kills: [full, full] set to 3 becomes [full,
  // half].
  max_hp = std::max<int64_t>(1, value);
  while (current() > max_hp) lose_point();
}

int64_t Life::add_armor(int64_t amount) {
  int64_t added = 0;
  while (added < amount) {
    // Searches from the back, so the bare heart nearest to the next hit is armoured first.
    auto bare = std::find_if(hearts.rbegin(), hearts.rend(), [](const Heart& h) { return !h.armored; });
    if (bare == hearts.rend()) break;
    bare->armored = true;
    ++added;
  }
  return added;
}

void Life::set_random_armored(Rng& rng) {
  const auto bare = [](const Heart& heart) { return !heart.armored; };
  const int64_t count = std::count_if(hearts.begin(), hearts.end(), bare);
  // Without a bare heart the draw would have no valid range.
  if (count == 0) return;
  int64_t choice = rng.range(0, count - 1);
  // The chosen one among the unarmoured hearts, counted from the first.
  for (Heart& heart : hearts) {
    // The count goes down only on bare hearts. For [armoured, bare, bare] and a choice of 1, the
    // second heart lowers it to 0 and the third is armoured.
    if (bare(heart) && choice-- == 0) {
      heart.armored = true;
      return;
    }
  }
}

std::vector<HeartView> Life::view() const {
  // An odd maximum rounds up to a whole slot, and slots beyond the hearts keep fill 0.
  int64_t slots = std::max<int64_t>(0, (max_hp + 1) / 2);
  std::vector<HeartView> views(static_cast<size_t>(slots));
  for (size_t i = 0; i < views.size() && i < hearts.size(); ++i) {
    views[i] = HeartView{hearts[i].full ? 2 : 1, hearts[i].armored};
  }
  return views;
}

std::string Life::signature() const {
  return text_of([&](TextOut& out) { write_signature(out); });
}

void Life::write_signature(TextOut& out) const {
  out.number(max_hp);
  out.write(":");
  for (const Heart& heart : hearts) {
    // The letters also fix the current points, so those are not written: FH is 3.
    out.write(heart.full ? "F" : "H");
    if (heart.armored) out.write("a");
  }
}

}  // namespace game
