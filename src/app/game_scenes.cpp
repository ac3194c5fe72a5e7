/*
 * Registers the play scene's factory, which reads the start seed when it builds a scene, not at
 * registration.
 */
#include "app/game_scenes.hpp"

#include <memory>
#include <string>

#include "platform/start_options.hpp"

namespace game {

void register_scenes(SceneTree& tree) {
  tree.register_scene(std::string(Game::SCENE), [] {
    auto scene = std::make_unique<Game>();
    scene->start_seed = StartOptions::current().seed;
    return scene;
  });
}

}  // namespace game
