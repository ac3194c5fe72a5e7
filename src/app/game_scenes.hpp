#pragma once

#include <string_view>

#include "platform/scene_tree.hpp"
#include "ui/play/game.hpp"

namespace game {

// The game's scenes by path, and the one it opens with: the play scene, whose first run takes the program's
// start seed.
inline constexpr std::string_view FIRST_SCENE = Game::SCENE;

void register_scenes(SceneTree& tree);

}  // namespace game
