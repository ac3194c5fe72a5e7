#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// What the play scene tells the run's telemetry record: the actions it refused or dropped, and the touches that
// became swipes.
class PlayTelemetry {
 public:
  virtual ~PlayTelemetry() = default;

  virtual void on_rejected(std::string_view action, std::string_view reason) = 0;
  virtual void swipe_tap(int32_t finger) = 0;
};

// A record that keeps nothing.
class NullTelemetry : public PlayTelemetry {
 public:
  void on_rejected(std::string_view, std::string_view) override {}
  void swipe_tap(int32_t) override {}
};

}  // namespace game
