#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.hpp"
#include "core/rules/run.hpp"
#include "platform/node.hpp"
#include "platform/signal.hpp"
#include "platform/window_notice.hpp"
#include "ui/board/memory_layer.hpp"
#include "ui/menu/menu_row.hpp"
#include "ui/play/card_port.hpp"
#include "ui/play/intro_port.hpp"
#include "ui/play/hud.hpp"
#include "ui/play/pause_menu_port.hpp"
#include "ui/play/play_telemetry.hpp"
#include "ui/play/play_mode.hpp"
#include "ui/state/profile.hpp"
#include "ui/state/settings.hpp"
#include "ui/state/web.hpp"

namespace game {

class BoardRenderer;
class FloorIntro;
class ScoreCard;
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
  // The intents that become run actions.
  static constexpr std::array<std::string_view, 7> RUN_INTENTS = {"dir",  "attack", "skill", "item",
                                                                  "cycle", "swap",  "throw"};

  // The one action kept while the board view animates, with whether a duel was on when it was kept.
  struct Buffered {
    std::string action;
    int64_t arg = 0;
    bool duel = false;
  };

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
  bool transition_held() const;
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
  PauseMenuPort* pause_menu;
  PlayTelemetry* telemetry;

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
  std::optional<Buffered> _pending;
  // The last "qte" event of the batch that left the present challenge pending; empty when none.
  GameEvent _qte_ev;
  bool _focus_out = false;
  int64_t _radial_depth = 0;
  // The overlay refused the pending challenge's kind; cleared when no challenge is pending.
  bool _qte_refused = false;

  Signal<int64_t> watch_stepped;

  BoardRenderer& board() const { return board_; }
  MemoryLayer& memory_layer() const { return memory_layer_; }
  InputRouter& router() const { return router_; }
  QteOverlay& overlay() const { return *overlay_; }

  bool qte_active() const;
  bool qte_arrows() const;
  bool qte_up() const;
  // Driver hooks: an intent as if the router had sent it; a challenge grade performed directly.
  void request(std::string_view kind, int64_t arg = 0);
  void resolve_qte(int64_t grade);
  void pause();
  void resume();
  void back_pause();
  // The window or the application lost (false) or regained (true) focus.
  void set_focus(bool in);
  Array debug_edit(const Dict& stats, bool immortal, bool infinite_skill);
  static MenuPage debug_page(int64_t seals);
  bool debug_tree_allowed() const;

  virtual void _begin();
  virtual bool _combat_qte_forced() const { return false; }
  virtual void _check_floor();
  virtual void _open_qte();
  virtual void _on_qte_done(const std::string& kind, int64_t grade);
  virtual void _on_intent(const std::string& kind, int64_t arg);
  virtual void _restart() { new_run(0); }
  virtual void _card_restart() { new_run(0); }
  virtual void _leave();
  virtual std::string _pause_mode() const { return watching ? "watch" : "play"; }
  virtual std::vector<MenuRow> _pause_extra() const;
  virtual void _on_events(const Array& /*events*/) {}
  virtual void _pause_other(std::string_view /*id*/) {}
  virtual void _do(std::string_view action, int64_t arg);
  virtual void _autosave() {}
  virtual void _on_died_shown();
  void _queue(std::string_view action, int64_t arg);
  void _refuse(std::string_view action, std::string_view reason);
  void _drop_pending(std::string_view reason);
  void _bank(const Array& events);
  GameEvent _qte_event_from_run() const;
  void _on_pause_chosen(const std::string& id);
  void _on_pause_page(const std::string& id);
  void _on_tree_changed(const NodeIds& owned, int64_t coins, bool immortal, bool infinite_skill);
  void _apply_settings(Run& made) const;
  void _start(std::unique_ptr<Run> made);
  void _fit_board(const Run* shown);

 protected:
  void entered_tree() override;
  void process(double dt) override;
  // The cancel key that no control took steps back out of the pause menu, or pauses.
  void unhandled_input(InputEvent& event) override;

 private:
  // A run link's text: the page's parameter, or outside the browser the program's start options.
  static std::string _link_param(std::string_view name);
  void _wire();
  void _apply_board_settings();
  // Asks an owed screen transition to open from the hero; input waits while one runs.
  void _check_transition();
  void _adventure_won();
  // The intent gates that come before the intent's own effect; true when one of them used it up.
  bool _gated(const std::string& kind, int64_t arg);
  void _by_kind(const std::string& kind, int64_t arg);
  void _qte_input(const std::string& kind, int64_t arg);
  // The name of an action in refusals: a direction is an attack in a duel and a move outside one.
  std::string _action_name(std::string_view action) const;
  bool _dir_at_foe(int64_t dir) const;
  // The per-frame steps of the challenge, the settling and the buffer; false stops the frame.
  bool _step_challenge();
  bool _step_settling();
  void _step_buffer();
  void _dispatch(const Buffered& held);
  void _close_radial();
  void _check_radial();
  void _make_overlay();
  void _freeze_overlay();
  void _reset_overlay();
  void _cycle_qte_box();
  void _rebuild_debug_page();

  StoredSettings stored_settings_;
  StoredProfile stored_profile_;
  NullPauseMenu null_pause_;
  NullTelemetry null_telemetry_;
  Node& clip_;
  MemoryLayer& memory_layer_;
  BoardRenderer& board_;
  Hud& hud_view_;
  InputRouter& router_;
  FloorIntro& floor_intro_;
  ScoreCard& score_card_;
  QteOverlay* overlay_ = nullptr;
  std::vector<Signal<>::ScopedConnection> board_links_;
  std::vector<Signal<std::string, int64_t>::ScopedConnection> overlay_links_;
  std::vector<Signal<std::string>::ScopedConnection> menu_links_;
  Signal<NodeIds, int64_t, bool, bool>::ScopedConnection tree_link_;
  Signal<std::string, int64_t>::ScopedConnection intent_link_;
  Signal<int32_t>::ScopedConnection swipe_link_;
  Signal<WindowNotice>::ScopedConnection notice_link_;
};

}  // namespace game
