#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/dropped_file.hpp"
#include "platform/node.hpp"
#include "platform/signal.hpp"
#include "platform/window_notice.hpp"

namespace game {

// A node that hands on the line (event_line.hpp) of every platform event that reaches the tree while it
// is in it: input events as its all-input hook sees them, which it leaves unhandled, notices and drops.
class EventRecorder : public Node {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit EventRecorder(Sink sink) : Node("EventRecorder"), sink_(std::move(sink)) {}

 protected:
  void input(InputEvent& event) override;
  void entered_tree() override;
  void exiting_tree() override;

 private:
  Sink sink_;
  Signal<WindowNotice>::ScopedConnection notices_;
  Signal<const DroppedFiles&>::ScopedConnection drops_;
};

}  // namespace game
