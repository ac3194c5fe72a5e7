#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.hpp"
#include "core/rules/run.hpp"
#include "platform/node.hpp"
#include "platform/signal.hpp"
#include "ui/play/card_port.hpp"
#include "ui/play/intro_port.hpp"
#include "ui/play/null_hud.hpp"
#include "ui/play/pause_menu_port.hpp"
#include "ui/play/play_mode.hpp"
#include "ui/state/profile.hpp"
#include "ui/state/settings.hpp"
#include "ui/state/web.hpp"

namespace game {

class BoardRenderer;
class InputRouter;
class QteOverlay;

// The play scene: one run played on the board view with its HUD. It starts runs from the page's links or from
// what the menu left behind, fits the board around the HUD, announces the adventure's boss on its floor, ends
// adventures with their seal and shows the score card.
class Game : public Node {
 public:
  static constexpr std::string_view SCENE = "scenes/game";
  static constexpr std::string_view MENU_SCENE = "scenes/menu";
  // The adventure floor on which the boss is announced.
  static constexpr int64_t ADV_REVEAL_FLOOR = 4;
  // Where the board view sits: under the top bar, the whole width.
  static constexpr RectF BOARD_RECT = {0.0f, 32.0f, 180.0f, 288.0f};

  // Left by the menu for the next play scene, which puts them back once read.
  static inline std::string next_mode;
  static inline int64_t next_descent_floor = 1;
  static inline std::string next_boss;

  // The neighbours default to ones that keep their defaults; the scene enters its run when it enters the tree.
  Game();
  ~Game() override;

  void new_run(int64_t seed = 0);
  bool busy() const;
  Dict end_card(bool fresh = false) const;
  bool transition_held() const { return false; }
  PlayMode play_mode() const;

  static bool viewer_link();
  // An integer text, at least 1, capped at the deepest start floor; 0 for any other text.
  static int64_t floor_param(std::string_view text);
  // The run links of the page (or of the program's options); none in the demo.
  static int64_t floor_link(const SettingsPort& settings);
  static Dict mode_link(const SettingsPort& settings);
  static Dict mode_params(std::string_view mode, std::string_view floor, std::string_view boss);
  static std::string boss_name(std::string_view boss_id);
  static std::string reveal_text(std::string_view boss_id);
  // The memory mode that a page's query text names after "memory=", the last of the board's modes that it
  // holds; empty for none.
  static std::string memory_from_query(std::string_view query);

  // Set before the scene enters the tree (by the scene's registration, or a test).
  int64_t start_seed = 0;
  SettingsPort* settings;
  ProfilePort* profile;
  HudPort* hud;
  CardPort* card;
  IntroPort* intro;

  std::unique_ptr<Run> run;
  std::string run_mode = "endless";
  int64_t descent_floor = 1;
  std::string adv_boss_pick;
  int64_t _intro_depth = 0;
  bool _sealed = false;
  bool _boss_lift = false;
  bool viewer = false;
  bool watching = false;
  bool paused = false;
  bool _settling = false;

  Signal<int64_t> watch_stepped;

  BoardRenderer& board() const { return board_; }
  Node& memory_layer() const { return memory_layer_; }
  InputRouter& router() const { return router_; }

  virtual void _begin();
  virtual bool _combat_qte_forced() const { return false; }
  virtual void _check_floor();
  virtual void _restart() { new_run(0); }
  virtual void _card_restart() { new_run(0); }
  virtual void _leave();
  virtual void _on_died_shown();
  void resume();
  void _apply_settings(Run& made) const;
  void _start(std::unique_ptr<Run> made);
  void _fit_board(const Run* shown);

 protected:
  void entered_tree() override;
  void process(double dt) override;

 private:
  // A run link's text: the page's parameter, or outside the browser the program's start options.
  static std::string _link_param(std::string_view name);
  void _wire();
  void _apply_board_settings();
  void _adventure_won();

  StoredSettings stored_settings_;
  StoredProfile stored_profile_;
  NullHud null_hud_;
  NullCard null_card_;
  NullIntro null_intro_;
  NullPauseMenu null_pause_;
  Node& clip_;
  Node& memory_layer_;
  BoardRenderer& board_;
  InputRouter& router_;
  QteOverlay* overlay_ = nullptr;
  std::vector<Signal<>::ScopedConnection> board_links_;
};

}  // namespace game
