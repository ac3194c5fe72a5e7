#pragma once

#include <string>

namespace game::determinism {

// Prints one row of the check's output.
void line(const std::string& text);

// The sections of the output, one per area, in this order.
void base_rows();
void floor_rows();
void trace_rows();
void hero_rows();
void duel_rows();
void contents_rows();
void run_rows();
void play_rows();
void medallion_rows();
void boss_rows();
void necromancer_rows();
void narration_rows();
void log_rows();
void tutorial_rows();

}  // namespace game::determinism
