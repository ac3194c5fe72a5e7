#include "app/game_scenes.hpp"

#include <memory>
#include <string>

namespace game {

void register_scenes(SceneTree& tree) {
  tree.register_scene(std::string(FIRST_SCENE), [] { return std::make_unique<Node>("EmptyScene"); });
}

}  // namespace game
