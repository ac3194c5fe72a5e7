/*
 * Runs the play scene: it owns the current run and keeps the board, HUD, input router, floor
 * message and score card in step with it. Entering the tree wires the parts together, applies the
 * settings and starts a run; new_run builds it and _start swaps it in and clears what the last one
 * left. After that process drives each frame, first the transition and floor checks, then the
 * challenge, settling and buffered input, where an earlier stage can end the frame.
 */
#include "ui/play/game.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/error_log.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/floor_intro.hpp"
#include "ui/play/hud.hpp"
#include "ui/play/input_router.hpp"
#include "ui/play/qte_overlay.hpp"
#include "ui/play/score_card.hpp"
#include "ui/play/transition.hpp"

namespace game {

// The board and its memory layer are children of the clip node, so the clip rectangle cuts them to
// the board area, while the HUD, message box and card hang from the scene itself and are not cut.
Game::Game()
    : Node("Game"),
      settings(&stored_settings_),
      profile(&stored_profile_),
      hud(nullptr),
      pause_menu(&null_pause_),
      telemetry(&null_telemetry_),
      clip_(add<Node>("BoardClip")),
      memory_layer_(clip_.add<MemoryLayer>()),
      board_(clip_.add<BoardRenderer>()),
      hud_view_(add<Hud>()),
      router_(add<InputRouter>()),
      floor_intro_(add<FloorIntro>()),
      score_card_(add<ScoreCard>()) {
  // The pointers are aimed at the scene's own nodes here in the body, when all members exist.
  hud = &hud_view_;
  card = &score_card_;
  intro = &floor_intro_;
  // Over the board and the HUD, under the challenge overlay and the pause menu.
  floor_intro_.set_z(1);
  score_card_.set_z(1);
  clip_.set_clip_rect(BOARD_RECT);
}

Game::~Game() = default;

// The order matters: _begin starts a run and binds the board, so the links and the memory mode
// must be in place first. Wiring also uses tree(), so it cannot move to the constructor.
void Game::entered_tree() {
  _wire();
  _apply_board_settings();
  _begin();
}

void Game::_wire() {
  board_.hud = hud;
  board_.memory_layer = &memory_layer_;
  memory_layer_.renderer = &board_;
  // The router copies the pointers as they are now; pointing hud, card or pause_menu elsewhere
  // later does not reach it until _wire runs again.
  router_.hud = hud;
  router_.card = card;
  _make_overlay();
  router_.pause = pause_menu;
  router_.qte_active = [this] { return qte_active(); };
  router_.qte_arrows = [this] { return qte_arrows(); };
  intent_link_ = router_.intent.connect([this](const std::string& kind, int64_t arg) { _on_intent(kind, arg); });
  swipe_link_ = router_.swiped.connect([this](int32_t finger) { telemetry->swipe_tap(finger); });
  notice_link_ = tree()->noticed.connect([this](WindowNotice notice) {
    // Only gaining focus or resuming counts as focused; any other notice takes the focus away.
    set_focus(notice == WindowNotice::FocusGained || notice == WindowNotice::AppResumed);
  });
  // Emptied first so that entering the tree again does not add a second set of links; the board
  // links are treated the same way.
  menu_links_.clear();
  menu_links_.emplace_back(pause_menu->chosen.connect([this](const std::string& id) { _on_pause_chosen(id); }));
  menu_links_.emplace_back(pause_menu->acted.connect([this](const std::string& id) { _on_pause_page(id); }));
  tree_link_ =
      pause_menu->tree_changed.connect([this](const NodeIds& owned, int64_t coins, bool immortal, bool infinite_skill) {
        _on_tree_changed(owned, coins, immortal, infinite_skill);
      });
  board_links_.clear();
  board_links_.emplace_back(board_.died_shown.connect([this] { _on_died_shown(); }));
  // The lambda reads run when the signal fires, so it fits the board to the run held at that
  // moment.
  board_links_.emplace_back(board_.floor_binding.connect([this] { _fit_board(run.get()); }));
}

void Game::_apply_board_settings() {
  board_.set_memory_mode(settings->memory_mode());
  board_.set_qte_box(settings->qte_box_mode());
  board_.reveal_all = settings->is_revealed();
  if (Web::is_web()) {
    // Applied after the stored setting so that the page's query wins; a query that names no mode
    // leaves the setting as it is.
    if (const std::string mode = memory_from_query(Web::query_text()); !mode.empty()) board_.set_memory_mode(mode);
  }
}

// This is a plain substring search with no early exit, so if several modes match, the last in
// MEMORY_MODES wins. No match gives an empty string.
std::string Game::memory_from_query(std::string_view query) {
  std::string chosen;
  for (const std::string_view mode : BoardRenderer::MEMORY_MODES) {
    if (query.find(fmt::format("memory={}", mode)) != std::string_view::npos) chosen = mode;
  }
  return chosen;
}

void Game::_begin() {
  // Cleared first because the floor link branch does not set it, and a boss from an earlier start
  // would otherwise carry over.
  adv_boss_pick.clear();
  // A mode link comes before a floor link, and both come before the next_ values left for this
  // scene. Of those, any mode other than "adventure" means endless.
  if (const Dict link = mode_link(*settings); !link.empty()) {
    run_mode = link.get_text("mode");
    descent_floor = link.get_int("floor", 1);
    adv_boss_pick = link.get_text("boss");
  } else if (const int64_t floor = floor_link(*settings); floor > 0) {
    run_mode = "endless";
    descent_floor = floor;
  } else {
    run_mode = next_mode == "adventure" ? "adventure" : "endless";
    descent_floor = next_descent_floor;
    adv_boss_pick = next_boss;
  }
  // The next_ values serve one start only. They are reset even when a link was used, so they
  // cannot leak into a later one.
  next_descent_floor = 1;
  next_mode.clear();
  next_boss.clear();
  new_run(start_seed);
}

void Game::new_run(int64_t seed) {
  StatSet stats;
  std::string boss;
  // A demo overrides the mode and the boss and uses fixed stats, so the player's profile does not
  // affect it.
  if (settings->is_demo()) {
    run_mode = "adventure";
    stats = Attributes::demo_stats();
    boss = "halbrand";
  } else {
    stats = profile->stats();
    boss = adv_boss_pick;
  }
  auto made = std::make_unique<Run>(seed, true, std::vector<FloorData>{}, "", descent_floor,
                                    settings->is_interiors_on(), stats, Dict{}, run_mode, boss);
  // The settings go onto the run before _start binds it, so the HUD and board see them from the
  // first bind.
  _apply_settings(*made);
  _start(std::move(made));
  watching = false;
  // Undoes any time scale left from before. The tree may be null, as new_run can be called while
  // the scene is outside it.
  if (tree() != nullptr) tree()->set_time_scale(1.0);
  hud->set_watch({});
  ErrorLog::print(fmt::format("{}, seed {}{}", run->mode, run->seed_value,
                              run->is_adventure() ? " vs " + run->adv_boss : std::string()));
}

void Game::_apply_settings(Run& made) const {
  made.hero.immortal = settings->is_immortal();
  made.hero.infinite_skill = settings->is_infinite_skill();
  made.qte_slots = settings->qte_slots(_combat_qte_forced());
}

void Game::_start(std::unique_ptr<Run> made) {
  // The old run is destroyed here, while the HUD and board were last bound to it, so the binds
  // below must follow before either reads it again.
  run = std::move(made);
  _settling = false;
  _pending.reset();
  _qte_ev = {};
  _qte_refused = false;
  _reset_overlay();
  resume();
  hud->pressed().clear();
  card->hide_card();
  intro->hide();
  // Resetting these two lets the new run show its floor message and record its own win.
  _intro_depth = 0;
  _sealed = false;
  // The margins are set before the board binds, so it starts with the right space.
  _fit_board(run.get());
  hud->bind(run.get());
  board_.bind(*run);
  Snd::music(*this, BoardRenderer::floor_music(run.get()));
}

void Game::_fit_board(const Run* shown) {
  const Boss* boss = shown != nullptr ? shown->boss.get() : nullptr;
  hud->set_boss(boss);
  hud->set_boss_won(false);
  if (boss != nullptr) {
    hud->set_button_lift(Hud::boss_button_lift());
    _boss_lift = true;
  } else if (_boss_lift) {
    // The lift is put back only if a boss raised it, so a lift set for another reason is left
    // alone.
    hud->set_button_lift(0.0f);
    _boss_lift = false;
  }
  board_.margin_bottom = BoardRenderer::MARGIN_BOTTOM + (boss != nullptr ? Hud::BOSS_STRIP_H : 0.0f);
  board_.margin_left = BoardRenderer::MARGIN_X;
  board_.margin_right = BoardRenderer::MARGIN_X;
  if (boss != nullptr && (boss->foe() == "necromancer" || boss->foe() == "warden")) {
    // The arena spans the board: keep it between the side buttons where the lift puts them.
    const RectF skill = hud->skill_rect();
    const RectF toggle = hud->switch_rect();
    // The buttons are in view coordinates: taking off BOARD_RECT.x makes their edges relative to
    // the board, and BUTTON_HIT_GROW keeps the arena clear of their wider touch area.
    board_.margin_left = skill.x + skill.w + Hud::BUTTON_HIT_GROW - BOARD_RECT.x;
    board_.margin_right = Hud::VIEW_W - (toggle.x - Hud::BUTTON_HIT_GROW - BOARD_RECT.x);
  }
  // Read last because the lift set above moves the top of the buttons.
  board_.focus_bottom = hud->buttons_top() - BOARD_RECT.y;
}

bool Game::busy() const { return board_.is_busy(); }

void Game::_check_floor() {
  if (!run || paused || busy() || !run->is_adventure()) return;
  // The win is handled once animations have ended. process calls this every frame, so _sealed
  // keeps the card from coming back after it is hidden.
  if (run->over && run->cleared && !card->visible() && !_sealed) {
    _adventure_won();
    return;
  }
  if (watching || run->over || run->depth == _intro_depth) return;
  // The depth is noted even when the floor has no message, so each floor is looked at once.
  _intro_depth = run->depth;
  if (run->depth == ADV_REVEAL_FLOOR) {
    intro->show_floor(boss_name(run->adv_boss), reveal_text(run->adv_boss), ADV_REVEAL_FLOOR, Run::ADV_FLOORS);
  }
}

void Game::_adventure_won() {
  _sealed = true;
  bool fresh = false;
  // The seal is stored only for a run played live with untainted settings outside the demo. It
  // must come before end_card, which lists the profile's seals and so includes a new one.
  if (!watching && !viewer && !settings->tainted() && !settings->is_demo()) fresh = profile->add_seal(run->adv_boss);
  intro->hide();
  if (run->boss) hud->set_boss_won(true);
  card->show_card(end_card(fresh));
}

Dict Game::end_card(bool fresh) const {
  Dict summary = run->score_card();
  // An endless run keeps the plain score card. In an adventure the boss and floors are added
  // either way, but the seal fields only after a win, so their absence marks a loss.
  if (!run->is_adventure()) return summary;
  summary.set("adventure", run->adv_boss);
  summary.set("floors", Run::ADV_FLOORS);
  summary.set("cleared", run->cleared);
  if (run->cleared) {
    summary.set("seal", run->adv_boss);
    summary.set("seal_new", fresh);
    Array seals;
    for (const std::string& id : profile->seals()) seals.emplace_back(id);
    summary.set("seals", std::move(seals));
  }
  return summary;
}

// No seal is added on the way to a death, so the card is told there is no fresh one.
void Game::_on_died_shown() { card->show_card(end_card(false)); }

void Game::_leave() {
  if (tree() == nullptr) return;
  // The time scale belongs to the tree, which outlives this scene, so it is reset before leaving.
  // Without a menu scene a new run starts instead.
  tree()->set_time_scale(1.0);
  if (tree()->has_scene(MENU_SCENE)) {
    tree()->change_scene(MENU_SCENE);
  } else {
    new_run(0);
  }
}

PlayMode Game::play_mode() const {
  // The tests run from strongest to weakest and the first match wins: a paused game with its card
  // up is PAUSED, and an open challenge hides a pending one. The null check must come before the
  // lines that read run.
  if (paused) return PlayMode::PAUSED;
  if (card->visible()) return PlayMode::CARD;
  if (!run) return PlayMode::PLAY_IDLE;
  if (run->over) return PlayMode::DEATH_BEAT;
  if (!watching && qte_active()) return PlayMode::QTE_OPEN;
  if (!watching && run->qte_pending()) return PlayMode::QTE_PENDING;
  if (_settling) return PlayMode::SETTLING;
  if (busy()) return PlayMode::ANIMATING;
  return PlayMode::PLAY_IDLE;
}

bool Game::transition_held() const { return Transition::busy(); }

void Game::_check_transition() {
  // Uncovering comes first, so a pending cover starts to open around the hero. While the
  // transition runs, touches and the buffered move are cleared, so a tap made under it does not
  // act on the new floor.
  if (Transition::pending()) Transition::uncover(board_.hero_screen_px());
  if (!Transition::busy()) return;
  router_.reset_touch();
  _pending.reset();
}

void Game::process(double /*dt*/) {
  // These two run before the pause test so that a transition can finish while paused; _check_floor
  // makes its own pause check.
  _check_transition();
  _check_floor();
  if (paused) return;
  if (watching) {
    // A watched run takes no input, so the challenge and radial displays are forced off and the
    // input steps are skipped.
    hud->set_qte_up(false);
    hud->set_radial_open(false);
    return;
  }
  if (!run) return;
  hud->set_qte_up(qte_up());
  _check_radial();
  // Evaluated left to right: if the challenge step returns false, settling is not stepped, and
  // either one returning false holds the buffered move for a later frame.
  if (!_step_challenge() || !_step_settling()) return;
  // The drops must precede _step_buffer, or a move buffered during a fade or under the open radial
  // could still be played.
  if (board_.fading()) _drop_pending("fade");
  if (hud->radial_open()) _drop_pending("radial");
  _step_buffer();
}

}  // namespace game
