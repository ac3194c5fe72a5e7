#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/rng.hpp"
#include "platform/vec2.hpp"

namespace game {

class Node;
class SceneTree;

// The cover over the whole view while one scene is swapped for another: it closes onto a point of the old
// screen, stays black while the action that changes the scene runs, and opens again from a point the new
// screen asks for. The state belongs to the process, so it outlives the scenes; one drawing node under the
// root (TransitionLayer) steps it once a frame.
class Transition {
 public:
  Transition() = delete;

  enum class Phase { IDLE, COVER, HOLD, BLACK, UNCOVER };

  static constexpr std::string_view NODE_NAME = "TransitionLayer";
  static constexpr int32_t LAYER = 128;
  static constexpr Vec2 VIEW = {180.0f, 320.0f};
  static constexpr Vec2 VIEW_CENTRE = {90.0f, 160.0f};
  static constexpr std::array<std::string_view, 7> KINDS = {"stepped", "dither",   "pixelate", "iris",
                                                            "wipe",    "diamonds", "shutters"};
  static constexpr double COVER_S = 0.55;
  static constexpr double HOLD_S = 0.15;
  static constexpr double UNCOVER_S = 0.55;
  // The longest wait in black for the new screen to ask for the uncover.
  static constexpr double WAIT_S = 3.0;

  // Driver hooks: a factor on every time step; covers that go black at once and uncovers that end at once.
  static inline double speed = 1.0;
  static inline bool instant = false;

  // One of KINDS, drawn from the caller's own generator.
  static std::string_view pick(Rng& rng);
  // Starts a cover onto the centre that runs the action once the view is black; ignored while busy. A kind
  // outside KINDS becomes the first. The drawing node is made under the tree's root when it has none.
  static void cover(std::string_view kind, Vec2 centre, std::function<void()> action, SceneTree* tree);
  // Opens the owed cover from the centre: at once when the view is black, else right after the action.
  static void uncover(Vec2 centre);
  static bool pending();
  static bool busy();
  // 0 uncovered, 1 fully covered.
  static double progress();
  static const std::string& kind();
  static Phase phase();
  static Vec2 center();
  // The packaged shader file of a kind's look.
  static std::string shader_name(std::string_view kind);
  static std::string shader_path(std::string_view kind);
  static void step(double delta);
  // Back to idle with every field at its start, the driver hooks included.
  static void reset();
  // The drawing node under the tree's root, or null.
  static Node* instance(SceneTree& tree);

 private:
  static void _go_black();
  static void _open(Vec2 centre);
  static void _end();
};

}  // namespace game
