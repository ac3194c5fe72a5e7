// Throwing a rock.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

Array Turn::throw_rock(Run&, int64_t) { return {}; }

}  // namespace game
