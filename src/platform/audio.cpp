/*
 * Turns decibels into an amplitude factor: 0 gives 1, -20 gives 0.1.
 */
#include "platform/audio.hpp"

#include <cmath>

namespace game {

double gain_of_db(double volume_db) { return std::pow(10.0, volume_db / 20.0); }

}  // namespace game
