/*
 * Adds tallies together and reads the mean and median final floor straight from per-floor counts,
 * so no list of single runs is needed. Index i of each array stands for floor i + 1, the mapping
 * slot makes from a floor number.
 */
#include "core/tools/sim_tally.hpp"

#include <algorithm>

namespace game {

void SimTally::merge(const SimTally& other) {
  runs += other.runs;
  won += other.won;
  died += other.died;
  timeouts += other.timeouts;
  damage += other.damage;
  exchanges += other.exchanges;
  floors_played += other.floors_played;
  for (size_t i = 0; i < floors.size(); ++i) {
    final_floors[i] += other.final_floors[i];
    deaths[i] += other.deaths[i];
    Floor& mine = floors[i];
    const Floor& theirs = other.floors[i];
    mine.entered += theirs.entered;
    mine.duel += theirs.duel;
    mine.tell += theirs.tell;
    mine.other += theirs.other;
    mine.tells += theirs.tells;
    mine.passed += theirs.passed;
    mine.dueled += theirs.dueled;
  }
}

// Floor 1 gives 0; a floor below 1 also lands in the first slot and one past FLOORS in the last,
// so the result can index the arrays.
size_t SimTally::slot(int64_t floor) { return static_cast<size_t>(std::clamp<int64_t>(floor, 1, FLOORS) - 1); }

double SimTally::mean_floor() const {
  int64_t sum = 0;
  for (size_t i = 0; i < final_floors.size(); ++i) sum += final_floors[i] * static_cast<int64_t>(i + 1);
  return runs > 0 ? static_cast<double>(sum) / static_cast<double>(runs) : 0.0;
}

double SimTally::median_floor() const {
  if (runs <= 0) return 0.0;
  // The floor of the run at a place in the sorted list, from 0.
  auto floor_at = [this](int64_t place) {
    // With counts 2, 1 and three runs, the middle place 1 is below the running count 2 at i = 0,
    // so the median is floor 1.
    int64_t before = 0;
    for (size_t i = 0; i < final_floors.size(); ++i) {
      before += final_floors[i];
      if (place < before) return static_cast<double>(i + 1);
    }
    // Reached only when final_floors adds up to no more than the place asked for.
    return static_cast<double>(FLOORS);
  };
  const int64_t middle = runs / 2;
  return runs % 2 == 1 ? floor_at(middle) : (floor_at(middle - 1) + floor_at(middle)) / 2.0;
}

}  // namespace game
