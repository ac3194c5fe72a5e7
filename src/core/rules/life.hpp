#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/rng.hpp"
#include "base/text_out.hpp"
#include "base/value.hpp"

namespace game {

// One heart: two hit points when full, one when half. Only the last heart of a life is ever half.
struct Heart {
  bool full = false;
  bool armored = false;

  friend bool operator==(const Heart&, const Heart&) = default;
};

// What one hit did.
struct LifeHit {
  bool dead = false;
  int64_t lost = 0;
  int64_t armor_lost = 0;

  friend bool operator==(const LifeHit&, const LifeHit&) = default;
};

// One heart slot as the displays draw it: fill 0 empty, 1 half, 2 full.
struct HeartView {
  int32_t fill = 0;
  bool armored = false;

  Dict to_dict() const;

  friend bool operator==(const HeartView&, const HeartView&) = default;
};

// The health of one creature, counted in half-hearts. The last heart takes every hit and every point of
// healing; a new heart starts half and unarmoured.
class Life {
 public:
  // Holds `max_hp` and fills up to `start` points of it.
  Life(int64_t max_hp, int64_t start);

  int64_t current() const;
  bool is_dead() const { return hearts.empty(); }
  int64_t armor_count() const;
  // The amount a single hit may take: no more than `max_hit` when that is set.
  int64_t capped(int64_t amount) const;

  LifeHit damage(int64_t amount, bool critical);
  // A hit that lands whatever the armour.
  LifeHit pierce(int64_t amount);
  LifeHit heavy(int64_t bonus);

  // The points and armours actually added.
  int64_t add_life(int64_t amount);
  int64_t add_armor(int64_t amount);
  void set_max(int64_t value);
  // Armours one unarmoured heart, chosen by one ranged draw; no draw when every heart is armoured.
  void set_random_armored(Rng& rng);

  std::vector<HeartView> view() const;
  // "4:FHa" for a maximum of 4 with hearts [full, half armoured]; the state hash is taken over it.
  std::string signature() const;
  void write_signature(TextOut& out) const;

  int64_t max_hp = 0;
  std::vector<Heart> hearts;
  // 0 means no cap.
  int64_t max_hit = 0;

 private:
  // Takes one point off the last heart.
  void lose_point();
  // Lands a hit point by point on the last heart until it is spent or no heart is left. Before each point,
  // meet(last heart, hit so far) answers whether that point lands and the hit goes on.
  template <typename Meet>
  LifeHit land(int64_t amount, Meet meet);
};

}  // namespace game
