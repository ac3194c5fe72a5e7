#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/rect.hpp"
#include "base/value.hpp"
#include "platform/node.hpp"
#include "platform/rect_f.hpp"
#include "ui/play/card_port.hpp"

namespace game {

class Canvas;

// The end-of-run card over the board: PERISHED, CLEARED or ADVENTURE CLEARED with the seal won, the score
// rows or the seal, the floor and seed, and the COPY, restart and MENU buttons. Its clock runs paused or not;
// restart and menu wait until it has been up a moment.
class ScoreCard : public Node, public CardPort {
 public:
  static constexpr Vec2 PANEL_POS = {0.0f, 50.0f};
  static constexpr float INFO_Y = 188.0f;
  static constexpr Vec2 RESTART_POS = {69.0f, 224.0f};
  static constexpr Rect COPY_RECT = {10, 236, 50, 18};
  static constexpr Rect MENU_RECT = {120, 236, 50, 18};
  static constexpr double COPIED_FOR = 1.5;
  static constexpr float TITLE_SCALE = 2.0f;
  static constexpr float BANKED_DY = 17.0f;
  static constexpr double ARM_DELAY = 0.6;
  static constexpr float ADV_KICKER_DY = 8.0f;
  static constexpr float ADV_TITLE_DY = 18.0f;
  static constexpr Vec2 ADV_SEAL_C = {90.0f, 111.0f};
  static constexpr float ADV_SEAL_R = 16.0f;
  static constexpr float ADV_SEAL_LINE_Y = 132.0f;
  static constexpr float ADV_TOTAL_Y = 148.0f;
  static constexpr float SEAL_GAP = 1.0f;
  static constexpr float DIM_ALPHA = 0.75f;
  static constexpr std::string_view PANEL = "controls.duskward.score_panel";
  static constexpr std::string_view RESTART = "controls.duskward.restart";
  static constexpr std::string_view RESTART_PRESSED = "controls.duskward.restart.pressed";

  // One score row: its label and the number shown right-aligned beside it.
  struct Row {
    std::string label;
    int64_t value = 0;
    bool operator==(const Row&) const = default;
  };

  ScoreCard();

  void show_card(const Dict& card) override;
  void hide_card() override;
  bool visible() const override { return Node::visible(); }
  bool armed() const override;
  const Dict& card() const override { return card_; }
  std::string button_at(Vec2 point) const override;
  const std::string& held() const override { return held_; }
  void set_held(std::string button) override { held_ = std::move(button); }
  void show_copied() override;

  static RectF restart_rect();
  // What the card says, read from the summary shown.
  std::string banked_text() const;
  bool adventure_won() const;
  std::vector<std::string> title_lines() const;
  std::string seal_text() const;
  bool seal_new() const;
  std::string floor_text() const;
  std::vector<Row> rows() const;
  // "COPIED" for a while after each copy, else "COPY".
  std::string copy_label() const;

  // The three-part seal, one wedge per seal id in the profile's order, held ones in gold, the ringed one
  // with a bright rim.
  static void draw_seal(Canvas& canvas, Vec2 centre, float radius, std::span<const std::string> held,
                        std::string_view ringed);

 protected:
  void process(double dt) override;
  void draw(Canvas& canvas) override;

 private:
  int64_t _number(std::string_view key, int64_t fallback = 0) const;
  // The ids of the seals held, the one just won among them.
  std::vector<std::string> _held_seals() const;
  void _draw_title(Canvas& canvas) const;
  void _draw_rows(Canvas& canvas) const;
  void _draw_seal_section(Canvas& canvas) const;
  void _draw_total(Canvas& canvas, float divider_y, float total_y) const;
  void _draw_info(Canvas& canvas) const;
  void _draw_buttons(Canvas& canvas) const;

  Dict card_;
  double shown_at_ = 0.0;
  std::string held_;
  double clock_ = 0.0;
  double copied_at_ = -100.0;
};

}  // namespace game
