#pragma once

namespace game {

struct InputEvent;

// What the input router asks of the pause menu: whether it is open, and to take all input while it is.
class PauseMenuPort {
 public:
  virtual ~PauseMenuPort() = default;

  virtual bool is_open() const = 0;
  virtual void handle(InputEvent& event) = 0;
};

// A pause menu that never opens.
class NullPauseMenu : public PauseMenuPort {
 public:
  bool is_open() const override { return false; }
  void handle(InputEvent&) override {}
};

}  // namespace game
