#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/value.hpp"
#include "core/rules/bag_slot.hpp"
#include "core/rules/floor_item.hpp"
#include "core/rules/life.hpp"
#include "platform/color.hpp"
#include "platform/node.hpp"
#include "platform/rect_f.hpp"
#include "platform/vec2.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

class Canvas;

// The heads-up display: the top bar, the action buttons with the item picker, the boss strip and the boss
// pointer. It shows copies of the run that the board view moves on its own timeline, so a heart empties when
// the blow lands on screen; the board view settles every copy at the end of each batch.
class Hud : public Node, public HudPort {
 public:
  // ---- The fixed geometry, in pixels of the 180 x 320 view. ----
  static constexpr float VIEW_W = 180.0f;
  static constexpr float VIEW_H = 320.0f;
  // The top bar ends and the board begins here; the board runs down to the bottom edge.
  static constexpr float BOARD_TOP = 32.0f;
  static constexpr float BOARD_BOTTOM = 320.0f;
  // The top of the button row before any lift.
  static constexpr float BUTTON_ROW_TOP = 266.0f;

  static constexpr RectF SKILL_RECT = {6.0f, 282.0f, 32.0f, 32.0f};
  static constexpr RectF USE_RECT = {142.0f, 282.0f, 32.0f, 32.0f};
  static constexpr RectF SWITCH_RECT = {130.0f, 270.0f, 16.0f, 16.0f};
  static constexpr RectF FLOOR_RECT = {66.0f, 286.0f, 24.0f, 24.0f};
  static constexpr float FLOOR_LABEL_DY = 9.0f;
  static constexpr RectF PAUSE = {153.0f, 6.0f, 18.0f, 18.0f};
  // Hit margins: the three round buttons, the picker's bubbles, and the pause button (the score card's too).
  static constexpr float BUTTON_HIT_GROW = 4.0f;
  static constexpr float BUBBLE_HIT_GROW = 2.0f;
  static constexpr float HIT_GROW = 2.0f;
  // The round plate of the use button wins over the switch's margin.
  static constexpr float USE_PLATE_R = 16.0f;
  static constexpr float BUBBLE = 24.0f;
  static constexpr float RADIAL_R = 40.0f;
  static constexpr float RADIAL_R_MAX = 140.0f;
  // Degrees: the first bubble left of the use button, the last above it.
  static constexpr float RADIAL_FROM = 180.0f;
  static constexpr float RADIAL_TO = 90.0f;
  static constexpr Color DIM = {1.0f, 1.0f, 1.0f, 0.3f};
  // The board view's dim, under an open picker.
  static constexpr float PICKER_DIM_ALPHA = 0.65f;
  static constexpr float USE_FACE_R = 15.0f;
  static constexpr float BUBBLE_FACE_R = 12.0f;

  // The top bar.
  static constexpr Vec2 HEART_ORIGIN = {9.0f, 4.0f};
  static constexpr float HEART_STEP = 12.0f;
  static constexpr float HEART_W = 11.0f;
  static constexpr double BLINK = 0.25;
  static constexpr Vec2 GOLD_POS = {18.0f, 18.0f};
  static constexpr Vec2 KILLS_POS = {49.0f, 18.0f};
  static constexpr Vec2 FLOOR_POS = {72.0f, 18.0f};
  static constexpr Vec2 KEY_POS = {111.0f, 7.0f};
  static constexpr Vec2 MEDAL_POS = {110.0f, 6.0f};
  static constexpr float SEED_Y = 6.0f;
  static constexpr float SEED_GAP = 4.0f;
  static constexpr float SEED_END = 108.0f;
  static constexpr float WATCH_ICON_W = 9.0f;
  // Where a heart pop of heart i goes: one pixel left of the heart.
  static constexpr Vec2 HEART_POP_ORIGIN = {8.0f, 4.0f};

  // Item badges: a small counter at the lower right of an item.
  static constexpr int32_t BADGE_H = 11;
  static constexpr int32_t BADGE_PAD = 3;
  static constexpr float BADGE_DIR = 0.70710678f;
  static constexpr std::array<int32_t, BADGE_H> BADGE_RING = {3, 2, 1, 0, 0, 0, 0, 0, 1, 2, 3};
  static constexpr std::array<int32_t, BADGE_H> BADGE_INK = {-1, 3, 2, 1, 1, 1, 1, 1, 2, 3, -1};

  // The boss strip.
  static constexpr float BOSS_STRIP_H = 18.0f;
  static constexpr Vec2 BOSS_NAME_AT = {4.0f, 2.0f};
  static constexpr Vec2 BOSS_SEG_AT = {4.0f, 10.0f};
  static constexpr float BOSS_SEG_W = 19.0f;
  static constexpr Vec2 BOSS_CLOCK_AT = {4.0f, 3.0f};
  static constexpr Vec2 BOSS_CLOCK_SIZE = {13.0f, 11.0f};
  static constexpr Vec2 BOSS_CLOCK_NAME_AT = {20.0f, 2.0f};
  static constexpr Vec2 BOSS_CLOCK_SEG_AT = {20.0f, 10.0f};
  static constexpr float BOSS_CLOCK_SEG_W = 17.0f;
  static constexpr float BOSS_SEG_H = 6.0f;
  static constexpr float BOSS_SEG_GAP = 2.0f;
  static constexpr float BOSS_PHASE_GAP = 4.0f;
  static constexpr float BOSS_TICK_W = 2.0f;
  static constexpr Color BOSS_RED = Color::hex(0xd51a1a);
  static constexpr Color BOSS_RED_LO = Color::hex(0xa32016);

  // The boss pointer.
  static constexpr float POINTER_R = 8.0f;
  static constexpr double POINTER_PULSE = 0.6;
  static constexpr float POINTER_PULSE_AMP = 0.25f;
  // An arrowhead pointing right, by its filled columns [first, last] per row.
  static constexpr int32_t POINTER_GLYPH_W = 12;
  static constexpr std::array<std::pair<int32_t, int32_t>, 7> POINTER_GLYPH = {
      {{0, 1}, {1, 4}, {2, 8}, {3, 11}, {2, 8}, {1, 4}, {0, 1}}};
  // The pulse start while none has been asked.
  static constexpr double NO_PULSE = -10.0;

  // ---- Geometry helpers. ----
  // The lift that puts the buttons and their hit margin just above the boss strip: -16.
  static constexpr float boss_button_lift() {
    return (BOARD_BOTTOM - BOSS_STRIP_H) - BUTTON_HIT_GROW - (SKILL_RECT.y + SKILL_RECT.h);
  }
  static constexpr float buttons_top(float lift) { return BUTTON_ROW_TOP + lift; }
  static constexpr RectF lifted(RectF rect, float lift) { return {rect.x, rect.y + lift, rect.w, rect.h}; }
  static constexpr RectF grown(RectF rect, float g) { return {rect.x - g, rect.y - g, rect.w + 2 * g, rect.h + 2 * g}; }
  static constexpr Vec2 centre(RectF rect) { return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}; }
  // Left and top edges inside, right and bottom edges outside.
  static constexpr bool contains(RectF rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.w && point.y >= rect.y && point.y < rect.y + rect.h;
  }
  // Rectangles that merely touch do not overlap.
  static constexpr bool overlaps(RectF a, RectF b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static constexpr bool pause_hit(Vec2 point) { return contains(grown(PAUSE, HIT_GROW), point); }

  // The picker's bubbles are named "slot_%d" by their bag slot.
  static constexpr std::string_view SLOT_PREFIX = "slot_";
  static std::optional<int64_t> slot_of(std::string_view name);
  static std::string slot_name(int64_t k);

  // The picker's bubbles for n spare slots around a centre: on an arc that widens until no two bubbles, nor a
  // bubble and the use button, come within their hit margins.
  static std::vector<RectF> arc_rects(int32_t n, Vec2 around);
  // The art of an item kind, and where it goes for its icon to sit on a centre.
  static std::string item_entry(std::string_view kind);
  static Vec2 icon_pos(std::string_view kind, Vec2 centre);
  // The count badge of an item drawn on a centre with the badge radius, kept on the view.
  static RectF badge_rect(Vec2 centre, float radius, int64_t count);
  // Where the seed line starts with h hearts, and how much room it has before the key.
  static float seed_pos(int32_t hearts) { return HEART_ORIGIN.x + HEART_STEP * static_cast<float>(hearts - 1) + HEART_W + SEED_GAP; }
  static float seed_room(int32_t hearts) { return SEED_END - seed_pos(hearts); }
  // The pointer's half size at its fullest swell.
  static constexpr float pointer_reach() { return POINTER_R * (1.0f + POINTER_PULSE_AMP); }
  // Where the pointer sits on the inner rectangle's rim, on the way from `from` toward `to`, slid off the
  // keep-outs.
  static Vec2 pointer_place(Vec2 from, Vec2 to, RectF inner, const std::vector<RectF>& keepouts);

  // The boss strip's parts: where the name goes and the segments start, and how wide a segment is.
  struct BossLayout {
    Vec2 name_at;
    Vec2 seg_at;
    float seg_w = 0.0f;
  };
  struct BossSegments {
    std::vector<RectF> segments;
    std::vector<RectF> ticks;
  };
  // The pointer's place, its angle (radians from +x toward +y) and its scale.
  struct BossPointer {
    Vec2 at;
    float angle = 0.0f;
    float scale = 1.0f;
  };
  struct Pop {
    std::string entry;
    Vec2 at;
    double t0 = 0.0;
    bool on_use = false;
  };

  Hud();

  // ---- Updates, from the board view's timeline and the play scene. ----
  void bind(const Run* run) override;
  void sync_all() override;
  void sync_item(bool gained) override;
  void sync_life(std::string_view pop, const Array& life) override;
  void sync_skill() override;
  void sync_kills() override;
  void set_gold(int64_t gold) override { gold_ = gold; }
  void set_pieces(int64_t held) override { pieces_held_ = held; }
  void set_duel(bool on) override;
  void set_boss_hp(int64_t hp) override;
  void set_boss_clock(int64_t left) override;
  void pulse_boss_pointer() override { pulse_t0_ = clock_; }
  void set_boss_target(RectF target) override { boss_target_ = target; }
  void set_boss_from(Vec2 from) override { boss_from_ = from; }

  void set_watch(const Dict& watch) override { watch_ = watch; }
  void set_qte_up(bool up) override { qte_up_ = up; }
  void set_paused(bool paused) override { paused_ = paused; }
  float button_lift() const override { return button_lift_; }
  void set_button_lift(float lift) override { button_lift_ = lift; }
  std::string foe_shown() const override { return boss_ ? boss_->foe : std::string(); }
  void set_boss(const Boss* boss) override;
  bool boss_won() const override { return boss_won_; }
  void set_boss_won(bool won) override { boss_won_ = won; }
  bool radial_open() const override { return radial_open_; }
  void set_radial_open(bool open) override { radial_open_ = open; }
  std::set<std::string, std::less<>>& pressed() override { return pressed_; }

  // ---- Shown values. ----
  const Run* run() const { return run_; }
  const std::vector<HeartView>& hearts() const { return hearts_; }
  int64_t gold() const { return gold_; }
  int64_t kills() const { return kills_; }
  int64_t pieces_held() const { return pieces_held_; }
  bool in_duel() const { return in_duel_; }
  bool skill_ready() const { return skill_ready_; }
  bool skill_locked() const { return skill_locked_; }
  int64_t boss_hp_shown() const { return boss_hp_; }
  int64_t boss_clock_shown() const { return boss_clock_; }
  const std::optional<FloorItem>& floor_offer() const { return floor_offer_; }
  bool swap_mode() const override { return floor_offer_.has_value(); }
  // Bag slot k, or an empty slot when k is out of range.
  BagSlot slot(int64_t k) const;
  bool slot_filled(int64_t k) const;
  int64_t slot_count() const { return static_cast<int64_t>(bag_.size()); }
  std::string floor_text() const;
  std::string seed_text() const;
  // One half heart left and no armour: the fills blink.
  bool low_hp() const;
  // "whole", "dark", "half", or empty without the medallion look.
  std::string medallion_icon() const;
  // Where a pop of the entry goes to sit on the use button's face.
  Vec2 item_pop_pos(std::string_view entry) const;
  const std::vector<Pop>& pops() const { return pops_; }
  double clock() const { return clock_; }

  // ---- Buttons and picker. ----
  RectF skill_rect() const override { return lifted(SKILL_RECT, button_lift_); }
  RectF use_rect() const { return lifted(USE_RECT, button_lift_); }
  RectF switch_rect() const override { return lifted(SWITCH_RECT, button_lift_); }
  RectF floor_rect() const { return lifted(FLOOR_RECT, button_lift_); }
  Vec2 use_face() const;
  float buttons_top() const override { return buttons_top(button_lift_); }
  bool buttons_hidden() const;
  bool skill_visible() const;
  bool use_visible() const;
  bool switch_visible() const override;
  bool use_lit() const;
  bool switch_lit() const { return !qte_up_; }
  std::vector<int64_t> radial_slots() const;
  std::vector<RectF> bubble_rects() const;
  int64_t bubble_at(Vec2 point) const;
  bool on_use_plate(Vec2 point) const;
  std::string button_at(Vec2 point) const override;
  bool pickable(std::string_view name) const override;

  // ---- Boss strip and pointer. ----
  std::string boss_name() const;
  bool boss_has_clock() const;
  RectF boss_strip_rect() const;
  RectF boss_clock_rect() const;
  BossLayout boss_layout() const;
  BossSegments boss_segments() const;
  RectF pointer_area() const;
  std::vector<RectF> pointer_keepouts() const;
  float pointer_scale() const;
  std::optional<BossPointer> boss_pointer() const;

 protected:
  void process(double dt) override;
  void draw(Canvas& canvas) override;

 private:
  bool _necromancer() const;
  void _add_pop(std::string entry, Vec2 at, bool on_use);
  void _read_bag();

  void _draw_top_bar(Canvas& canvas) const;
  void _draw_hearts(Canvas& canvas) const;
  void _draw_floor(Canvas& canvas) const;
  void _draw_key(Canvas& canvas) const;
  void _draw_seed(Canvas& canvas) const;
  void _draw_watch_icon(Canvas& canvas, Vec2 at) const;
  void _draw_boss_strip(Canvas& canvas) const;
  void _draw_boss_pointer(Canvas& canvas) const;
  void _draw_buttons(Canvas& canvas) const;
  void _draw_picker(Canvas& canvas) const;
  void _draw_item(Canvas& canvas, const BagSlot& item, Vec2 centre, float radius, Color tint) const;
  static void _draw_badge(Canvas& canvas, Vec2 centre, float radius, int64_t count, Color tint);
  void _draw_pops(Canvas& canvas) const;

  // What the strip draws of the boss, copied when it is set.
  struct ShownBoss {
    std::string foe;
    std::string name;
    int64_t max_hp = 0;
    std::vector<int64_t> ticks;
    bool exchange = false;
  };

  const Run* run_ = nullptr;
  std::optional<ShownBoss> boss_;
  std::set<std::string, std::less<>> pressed_;
  Dict watch_;
  bool qte_up_ = false;
  bool paused_ = false;
  float button_lift_ = 0.0f;
  bool radial_open_ = false;
  bool boss_won_ = false;
  RectF boss_target_;
  Vec2 boss_from_;

  std::vector<HeartView> hearts_;
  int64_t gold_ = 0;
  int64_t kills_ = 0;
  int64_t depth_ = 0;
  int64_t floors_ = 0;
  bool key_ = false;
  bool medallion_look_ = false;
  int64_t pieces_held_ = 0;
  int64_t pieces_needed_ = 0;
  std::vector<BagSlot> bag_;
  std::optional<FloorItem> floor_offer_;
  bool skill_ready_ = false;
  bool skill_locked_ = false;
  bool in_duel_ = false;
  bool boss_skill_ = false;
  int64_t boss_hp_ = 0;
  int64_t boss_clock_ = 0;

  std::vector<Pop> pops_;
  double pulse_t0_ = NO_PULSE;
  double clock_ = 0.0;
};

}  // namespace game
