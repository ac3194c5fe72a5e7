#pragma once

#include <string_view>

#include "platform/scene_tree.hpp"

namespace game {

// The game's scenes by path, and the one it opens with: for now an empty scene, in which the frame loop
// runs until the play scene takes its place.
inline constexpr std::string_view FIRST_SCENE = "scenes/empty";

void register_scenes(SceneTree& tree);

}  // namespace game
