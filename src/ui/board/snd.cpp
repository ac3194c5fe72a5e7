/*
 * Looks up the sound node by its name under the tree's root at each call and forwards to it,
 * keeping no pointer between calls.
 */
#include "ui/board/snd.hpp"

#include "platform/scene_tree.hpp"

namespace game {

SoundNode* Snd::node_of(const Node& from) {
  SceneTree* tree = from.tree();
  if (tree == nullptr) return nullptr;
  // A child of that name but another type also gives null.
  return dynamic_cast<SoundNode*>(tree->root().child(SoundNode::NAME));
}

void Snd::play(const Node& from, std::string_view role, double offset_db) {
  if (SoundNode* node = node_of(from)) node->play(role, offset_db);
}

void Snd::music(const Node& from, std::string_view name) {
  if (SoundNode* node = node_of(from)) node->music(name);
}

void Snd::set_muted(const Node& from, bool on) {
  if (SoundNode* node = node_of(from)) node->set_muted(on);
}

}  // namespace game
