/*
 * Keeps an ownership tree of nodes and walks it for processing, input and drawing. A node owns its
 * children and holds plain pointers to its parent and its tree. Inside a tree, queue_free only
 * marks the node and hands it to the tree, so a callback that frees nodes does not shrink the
 * lists being walked. Processing and drawing take a node before its children, input takes the
 * children first.
 */
#include "platform/node.hpp"

#include <algorithm>

#include "platform/canvas.hpp"
#include "platform/input_event.hpp"
#include "platform/scene_tree.hpp"

namespace game {

Node::Node(std::string name) : name_(std::move(name)) {}

// The children are destroyed along with children_; exiting_tree is not called from here but by
// announce_exit.
Node::~Node() = default;

// The child must not be null. It has its parent and its place in the list before it enters, so
// entered_tree can rely on both.
Node& Node::add_child(std::unique_ptr<Node> child) {
  Node& added = *child;
  added.parent_ = this;
  children_.push_back(std::move(child));
  if (tree_) added.enter(tree_);
  return added;
}

Node* Node::child(std::string_view name) const {
  for (const std::unique_ptr<Node>& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

void Node::queue_free() {
  if (tree_) {
    // The flag keeps repeated calls from queuing the node twice.
    if (!queued_for_removal_) tree_->queue_removal(*this);
    queued_for_removal_ = true;
  } else if (parent_) {
    // The returned owner is dropped, which destroys this node, so nothing may touch it after this
    // call.
    parent_->detach(*this);
  }
}

// The nearest mode other than Inherit decides, starting at the node itself: under an Always menu
// an Inherit button keeps running, while a Pausable one stops.
bool Node::pausable() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node->pause_mode_ != PauseMode::Inherit) return node->pause_mode_ == PauseMode::Pausable;
  }
  return true;
}

bool Node::can_process() const { return !(tree_ && tree_->paused() && pausable()); }

void Node::enter(SceneTree* tree) {
  tree_ = tree;
  entered_tree();
  // By index: entered_tree of a child may add further children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->enter(tree);
}

void Node::exit() {
  SceneTree* tree = tree_;
  announce_exit();
  leave(*tree);
}

void Node::announce_exit() {
  // By index, and the whole subtree still in the tree: a callback may free or add nodes, and whatever it
  // frees waits for the tree instead of being destroyed under this walk.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->announce_exit();
  exiting_tree();
}

void Node::leave(SceneTree& tree) {
  for (const std::unique_ptr<Node>& child : children_) child->leave(tree);
  // The subtree goes as one, so a removal asked for inside it has nothing left to remove.
  if (queued_for_removal_) tree.forget_removal(*this);
  tree_ = nullptr;
}

// Ownership passes to the caller; the result is null when the node is not a direct child.
std::unique_ptr<Node> Node::detach(Node& child) {
  auto found = std::find_if(children_.begin(), children_.end(),
                            [&](const std::unique_ptr<Node>& held) { return held.get() == &child; });
  if (found == children_.end()) return nullptr;
  if (child.tree_) child.exit();
  std::unique_ptr<Node> taken = std::move(*found);
  children_.erase(found);
  taken->parent_ = nullptr;
  return taken;
}

std::vector<Node*> Node::in_drawing_order() const {
  std::vector<Node*> order;
  order.reserve(children_.size());
  for (const std::unique_ptr<Node>& child : children_) order.push_back(child.get());
  // The sort must be stable to keep the order of adding: z values 0, 1, 0 draw as first, third,
  // second.
  std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) { return a->z_ < b->z_; });
  return order;
}

void Node::process_all(double dt) {
  if (queued_for_removal_) return;
  // Children added during the walk wait for the next frame.
  const size_t count = children_.size();
  // A paused node skips only its own callback: the walk still goes down, as a child set to Always
  // must run.
  if (can_process()) process(dt);
  for (size_t i = 0; i < count; ++i) children_[i]->process_all(dt);
}

void Node::input_all(InputEvent& event, InputStage stage) {
  // A hidden node keeps its whole subtree out of the controls stage, but not out of the other two.
  if (queued_for_removal_ || (stage == InputStage::Controls && !visible_)) return;
  std::vector<Node*> order = in_drawing_order();
  for (auto child = order.rbegin(); child != order.rend() && !event.handled; ++child) {
    (*child)->input_all(event, stage);
  }
  if (!event.handled && can_process()) take_input(event, stage);
}

void Node::take_input(InputEvent& event, InputStage stage) {
  switch (stage) {
    case InputStage::All:
      input(event);
      break;
    case InputStage::Controls:
      control_input(event);
      break;
    case InputStage::Unhandled:
      unhandled_input(event);
      break;
  }
}

void Node::draw_all(Canvas& canvas) {
  if (!visible_ || queued_for_removal_) return;
  if (clip_rect_) canvas.push_clip(*clip_rect_);
  if (material_) canvas.push_material(*material_);
  draw(canvas);
  // The material ends before the children draw, whereas the clip stays until they are done.
  if (material_) canvas.pop_material();
  for (Node* child : in_drawing_order()) child->draw_all(canvas);
  if (clip_rect_) canvas.pop_clip();
}

}  // namespace game
