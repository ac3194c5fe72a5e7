// Prints, for a fixed table of inputs, what the game computes from them. The native and the browser builds
// must print the same bytes: ./test compares the two outputs.
#include <cstdio>

#include "rows.hpp"

namespace game::determinism {

void line(const std::string& text) { std::printf("%s\n", text.c_str()); }

}  // namespace game::determinism

int main() {
  game::determinism::base_rows();
  game::determinism::floor_rows();
  game::determinism::trace_rows();
  game::determinism::hero_rows();
  game::determinism::duel_rows();
  game::determinism::contents_rows();
  game::determinism::run_rows();
  game::determinism::play_rows();
  game::determinism::medallion_rows();
  game::determinism::boss_rows();
  game::determinism::necromancer_rows();
  game::determinism::narration_rows();
  game::determinism::log_rows();
  game::determinism::tutorial_rows();
  return 0;
}
