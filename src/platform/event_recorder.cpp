/*
 * Passes a line to the sink for each input event, and, between entering and leaving the tree, for
 * each notice and drop.
 */
#include "platform/event_recorder.hpp"

#include "platform/event_line.hpp"
#include "platform/scene_tree.hpp"

namespace game {

void EventRecorder::input(InputEvent& event) { sink_(event_line(event)); }

void EventRecorder::entered_tree() {
  // The callbacks capture this node, so exiting_tree resets the connections.
  notices_ = tree()->noticed.connect([this](WindowNotice notice) { sink_(event_line(notice)); });
  drops_ = tree()->files_dropped.connect([this](const DroppedFiles& files) { sink_(event_line(files)); });
}

void EventRecorder::exiting_tree() {
  notices_ = {};
  drops_ = {};
}

}  // namespace game
