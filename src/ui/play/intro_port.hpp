#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// What the play scene asks of the floor intro, the message box shown at the start of a named floor.
class IntroPort {
 public:
  virtual ~IntroPort() = default;

  virtual void show_floor(std::string_view name, std::string_view hint, int64_t floor, int64_t floors) = 0;
  virtual void hide() = 0;
  virtual bool visible() const = 0;
  // Shown long enough that a swipe or a tap may close it.
  virtual bool ready_to_close() const = 0;
};

// An intro with no drawing: it keeps what it was last shown, and may be closed as soon as it shows.
class NullIntro : public IntroPort {
 public:
  void show_floor(std::string_view name, std::string_view hint, int64_t floor, int64_t floors) override {
    title = name;
    this->hint = hint;
    this->floor = floor;
    this->floors = floors;
    visible_ = true;
  }
  void hide() override { visible_ = false; }
  bool visible() const override { return visible_; }
  bool ready_to_close() const override { return visible_; }

  std::string title;
  std::string hint;
  int64_t floor = 0;
  int64_t floors = 0;

 private:
  bool visible_ = false;
};

}  // namespace game
