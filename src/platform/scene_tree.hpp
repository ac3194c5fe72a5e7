#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dropped_file.hpp"
#include "platform/node.hpp"
#include "platform/signal.hpp"
#include "platform/window_notice.hpp"

namespace game {

// The tree of nodes the host runs: a root, the current scene under it, and beside the scene the nodes
// that live for the whole process (the sound node, the transition layer), which scene changes leave
// alone. The host calls frame, input and draw; everything else happens inside those calls.
class SceneTree {
 public:
  using SceneFactory = std::function<std::unique_ptr<Node>()>;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node& root() { return *root_; }

  // Scenes are classes registered under a path ("scenes/menu"); a later registration replaces one.
  void register_scene(std::string path, SceneFactory make);
  bool has_scene(std::string_view path) const;
  // Asks for the scene at path to replace the current one once the present frame has been processed
  // (the next frame when called outside one); the last request of a frame wins. False, and nothing
  // changes, for a path that is not registered.
  bool change_scene(std::string_view path);
  Node* current_scene() const { return current_scene_; }
  const std::string& current_scene_path() const { return current_scene_path_; }

  bool paused() const { return paused_; }
  void set_paused(bool paused) { paused_ = paused; }
  // Every node's frame time is the elapsed time multiplied by this factor (1 unless a replay is watched
  // faster).
  double time_scale() const { return time_scale_; }
  void set_time_scale(double scale) { time_scale_ = scale; }

  // One frame: every node that may run gets process(elapsed * time scale), parents before children;
  // then the removals asked for during the frame happen, and a requested scene change with the removals
  // its exiting and entering nodes ask for.
  void frame(double elapsed_seconds);
  // Offers the event to every node that may run, topmost first, until one marks it handled: first to
  // every node's input, then to the visible nodes' control_input, then to unhandled_input (Node).
  void input(InputEvent& event);
  // Draws every visible node, parents under their children.
  void draw(Canvas& canvas);

  // The window's notices and the files dropped on it, as the host hands them over between frames.
  Signal<WindowNotice> noticed;
  Signal<const DroppedFiles&> files_dropped;

 private:
  friend class Node;

  void queue_removal(Node& node);
  void forget_removal(Node& node);
  void apply_removals();
  void apply_scene_change();

  std::unique_ptr<Node> root_;
  std::map<std::string, SceneFactory, std::less<>> scenes_;
  std::vector<Node*> removals_;
  Node* current_scene_ = nullptr;
  std::string current_scene_path_;
  std::string pending_scene_;
  bool paused_ = false;
  double time_scale_ = 1.0;
};

}  // namespace game
