/*
 * Runs the node tree frame by frame and puts structural changes off until process_all has finished
 * walking it. Removals and scene requests made meanwhile are only noted; frame then applies the
 * removals, the scene change, and the removals that change caused. The removal queue holds bare
 * pointers, so a queued node destroyed by other means has to be taken out with forget_removal
 * first.
 */
#include "platform/scene_tree.hpp"

#include <algorithm>
#include <utility>

#include "platform/input_event.hpp"

namespace game {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) { root_->enter(this); }

SceneTree::~SceneTree() { root_->exit(); }

void SceneTree::register_scene(std::string path, SceneFactory make) { scenes_[std::move(path)] = std::move(make); }

bool SceneTree::has_scene(std::string_view path) const { return scenes_.find(path) != scenes_.end(); }

bool SceneTree::change_scene(std::string_view path) {
  if (!has_scene(path)) return false;
  pending_scene_ = path;
  return true;
}

void SceneTree::frame(double elapsed_seconds) {
  root_->process_all(elapsed_seconds * time_scale_);
  apply_removals();
  apply_scene_change();
  apply_removals();
}

void SceneTree::input(InputEvent& event) {
  for (Node::InputStage stage : {Node::InputStage::All, Node::InputStage::Controls, Node::InputStage::Unhandled}) {
    if (!event.handled) root_->input_all(event, stage);
  }
}

void SceneTree::draw(Canvas& canvas) { root_->draw_all(canvas); }

void SceneTree::queue_removal(Node& node) { removals_.push_back(&node); }

void SceneTree::forget_removal(Node& node) { std::erase(removals_, &node); }

void SceneTree::apply_removals() {
  // A removal may queue more (a node freeing its peers as it exits), so take the list until it stays empty.
  while (!removals_.empty()) {
    std::vector<Node*> batch = std::exchange(removals_, {});
    // Decide before removing anything: a node inside another removed node goes with it.
    std::vector<Node*> outermost;
    for (Node* node : batch) {
      // With a node and its child both queued, the child finds its parent in the batch and is
      // skipped.
      const bool inside_another = std::any_of(batch.begin(), batch.end(), [&](const Node* other) {
        for (const Node* up = node->parent_; up; up = up->parent_) {
          if (up == other) return true;
        }
        return false;
      });
      // A node queued twice is kept once, as its pointer may dangle after the first detach.
      if (!inside_another && node->parent_ && std::find(outermost.begin(), outermost.end(), node) == outermost.end()) {
        outermost.push_back(node);
      }
    }
    for (Node* node : outermost) {
      if (node == current_scene_) {
        current_scene_ = nullptr;
        current_scene_path_.clear();
      }
      node->parent_->detach(*node);
    }
  }
}

void SceneTree::apply_scene_change() {
  if (pending_scene_.empty()) return;
  // Emptied before the detach and the factory run, so a request made from either stays pending for
  // the next frame.
  const std::string path = std::exchange(pending_scene_, {});
  if (current_scene_) root_->detach(*current_scene_);
  current_scene_ = nullptr;
  current_scene_path_.clear();
  // change_scene accepts only registered paths and register_scene never erases one, so find
  // succeeds.
  std::unique_ptr<Node> scene = scenes_.find(path)->second();
  if (!scene) return;
  current_scene_path_ = path;
  current_scene_ = &root_->add_child(std::move(scene));
}

}  // namespace game
