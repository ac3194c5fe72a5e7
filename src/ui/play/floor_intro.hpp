#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/rect.hpp"
#include "platform/node.hpp"
#include "ui/play/intro_port.hpp"

namespace game {

// The riveted message box over the board: a named floor's title, its "FLOOR n / m" line and a wrapped hint,
// or a one-line prompt. It arms a moment after it shows, and never while a screen transition runs, so that the
// tap which ended the previous floor does not close it unread.
class FloorIntro : public Node, public IntroPort {
 public:
  static constexpr Rect BOX = {10, 80, 160, 110};
  static constexpr int32_t TEXT_W = 140;
  static constexpr double ARM_DELAY = 0.3;
  static constexpr size_t MAX_LINES = 6;
  static constexpr float DIM_ALPHA = 0.6f;

  FloorIntro();

  void show_floor(std::string_view name, std::string_view hint, int64_t floor, int64_t floors) override;
  void show_prompt(std::string_view text);
  void hide() override;
  bool visible() const override { return Node::visible(); }
  bool ready_to_close() const override;

  // The words of the text in lines no wider than the width in the small font, at most six; a word wider
  // than the width stands alone.
  static std::vector<std::string> wrap_text(std::string_view text, int32_t width);

  std::string title;
  std::string sub;
  std::vector<std::string> lines;
  std::string close_text;

 protected:
  void process(double dt) override;
  void draw(Canvas& canvas) override;

 private:
  void _show();
  bool _close_text_lit() const;

  double clock_ = 0.0;
  double shown_at_ = 0.0;
};

}  // namespace game
