#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/material.hpp"
#include "platform/rect_f.hpp"

namespace game {

class Canvas;
class SceneTree;
struct InputEvent;

// One node of the scene tree: a name, children reached by name, visibility, a drawing order among its
// siblings, and the callbacks the tree makes: once a frame (process), per input event (input,
// control_input, unhandled_input) and per drawing (draw). Screens derive from it and override the
// callbacks they need.
class Node {
 public:
  // Whether a node runs while the tree is paused: Inherit takes the parent's mode (the root counts as
  // Pausable), Pausable stops, Always keeps running.
  enum class PauseMode { Inherit, Pausable, Always };

  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  // The tree this node is part of, or null while it is outside one.
  SceneTree* tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }

  // Takes the child as the last of its siblings and returns it.
  Node& add_child(std::unique_ptr<Node> child);
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(add_child(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first child of that name, or null.
  Node* child(std::string_view name) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // Removes this node and its children once the tree's present frame has finished (at once when the
  // node is in no tree): a node may free itself or a sibling from a callback without breaking the walk.
  void queue_free();
  bool is_queued_for_removal() const { return queued_for_removal_; }

  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  // Siblings draw in increasing z, those of equal z in the order they were added; input reaches them
  // in the reverse order, so the node drawn on top sees an event first.
  int32_t z() const { return z_; }
  void set_z(int32_t z) { z_ = z; }

  // A node with a clip rectangle (in its own drawing's coordinates) draws itself and its children only inside it.
  const std::optional<RectF>& clip_rect() const { return clip_rect_; }
  void set_clip_rect(std::optional<RectF> rect) { clip_rect_ = rect; }

  // A node with a material draws its own drawing through it; its children draw through their own.
  const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }

  PauseMode pause_mode() const { return pause_mode_; }
  void set_pause_mode(PauseMode mode) { pause_mode_ = mode; }
  // Whether the tree calls process and input now: always while it runs, while it is paused only for
  // nodes whose mode resolves to Always.
  bool can_process() const;

 protected:
  virtual void process(double /*dt*/) {}
  // An input event passes three stages, each over the whole tree, and stops where a node marks it
  // handled. input: every node's look at every event before any control sees it. control_input: the
  // on-screen controls, so only visible nodes. unhandled_input: what no control took, the nodes below
  // first, so a scene's own handler comes after its children's.
  virtual void input(InputEvent& /*event*/) {}
  virtual void control_input(InputEvent& /*event*/) {}
  virtual void unhandled_input(InputEvent& /*event*/) {}
  virtual void draw(Canvas& /*canvas*/) {}
  virtual void entered_tree() {}
  virtual void exiting_tree() {}

 private:
  friend class SceneTree;

  void enter(SceneTree* tree);
  // Leaves the tree: exiting_tree for every node of the subtree, children first, then all of it at once.
  void exit();
  void announce_exit();
  void leave(SceneTree& tree);
  std::unique_ptr<Node> detach(Node& child);
  std::vector<Node*> in_drawing_order() const;
  bool pausable() const;

  void process_all(double dt);
  enum class InputStage { All, Controls, Unhandled };
  void input_all(InputEvent& event, InputStage stage);
  void take_input(InputEvent& event, InputStage stage);
  void draw_all(Canvas& canvas);

  std::string name_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool visible_ = true;
  bool queued_for_removal_ = false;
  int32_t z_ = 0;
  std::optional<RectF> clip_rect_;
  std::shared_ptr<Material> material_;
  PauseMode pause_mode_ = PauseMode::Inherit;
};

}  // namespace game
