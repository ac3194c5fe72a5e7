// Rows of the golden narration: the played run's cues and entry lines, which the native test also compares with
// the committed files.
#include "narrated_run.hpp"
#include "rows.hpp"

namespace game::determinism {

void narration_rows() {
  const narration::NarratedRun told = narration::narrated_run();
  line(told.complete ? "narration complete" : "narration incomplete");
  for (const std::string& cue : told.cues) line("narration cue " + cue);
  for (const std::string& entry : told.lines) line("narration line " + entry);
}

}  // namespace game::determinism
