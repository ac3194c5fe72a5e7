/*
 * Routes a host's event into the scene tree: std::visit picks the Delivery overload for the type
 * the variant holds.
 */
#include "platform/platform_event.hpp"

namespace game {

namespace {

struct Delivery {
  SceneTree& tree;

  // The touch, drag, mouse and key events all land here through their base InputEvent.
  void operator()(InputEvent& event) const { tree.input(event); }
  void operator()(WindowNotice notice) const { tree.noticed.emit(notice); }
  void operator()(const DroppedFiles& files) const { tree.files_dropped.emit(files); }
};

}  // namespace

void deliver(SceneTree& tree, PlatformEvent& event) { std::visit(Delivery{tree}, event); }

}  // namespace game
