/*
 * Turns one layout call on a board into a single text that a test compares with a literal.
 * `played` passes a batch to `staged`, which binds the run, notes the start time, runs the layout
 * and writes down `picture`. It then moves the clock from one due time to the next, where the note
 * helpers add a line only for state that differs from the step before. The sound, the HUD and
 * those helpers share one log, so its order is the order in which things happened. Its clock and
 * base must be set before the layout runs, because times are printed as offsets from that start.
 */
#pragma once

// Batches of events laid out against a manifest of fixed durations, so that redrawing the art never moves a beat:
// what each batch makes at once, then each step as the clock reaches it with the calls on the HUD and the sound.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "play_doubles.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_renderer.hpp"

namespace game::testkit {

inline std::string secs(double t) { return fmt::format("{:.3f}", t); }

inline std::string cell(Point p) { return fmt::format("({}, {})", p.x, p.y); }

// Whole pixels print without a decimal point, as in (24, 112), which the expected texts rely on.
inline std::string px(Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }

class BoardTimelineKit : public ::testing::Test {
 protected:
  // Both nodes live in the tree and are held here by reference. The HUD is attached in the body,
  // once every member has been built.
  BoardTimelineKit() : sfx(tree.root().add<testkit::RecordingSfx>()), board(tree.root().add<BoardRenderer>()) {
    board.hud = &hud;
    // No enemies, so that a batch meets only the views it makes.
    run.enemies.clear();
    here = run.hero.at;
  }
  // The art's data is set by a static call and so outlives a single test; `TearDown` has to put
  // the usual data back for whatever runs next.
  void SetUp() override { Art::use_data(PackagedData(GAME_FIXTURES "/board_timing")); }
  void TearDown() override { Art::use_data(PackagedData::beside_executable()); }

  std::string played(const Array& events) {
    return staged([&] { return board.play(events); });
  }

  // What the board lays out: its length, what it made at once, then every step up to two seconds past its end.
  std::string staged(const std::function<double()>& lay_out) {
    // Binding on each call lets one test stage several cases in turn, and gives a view to each
    // enemy the test has put in the run beforehand.
    board.bind(run, false);
    // The same seed on each call keeps any random look the same from run to run.
    board.looks = Rng(7);
    // A clock well past 0 shows a delay taken for a time.
    tree.frame(1.0);
    // Read after the first frame, so that offsets count from the moment the layout starts.
    t0 = board.now;
    sfx.log = &log;
    log.clock = &board.now;
    log.base = t0;
    // Drops whatever was noted before the layout, including the previous case's lines.
    log.lines.clear();
    const double length = lay_out();
    std::string text = "length " + secs(length) + "\n";
    // Calls made during the layout itself come before the picture, as `play player_step` does for
    // a move. A 0.000 line after the picture was due on the timeline instead.
    for (const std::string& line : log.lines) text += line + "\n";
    text += picture();
    log.lines.clear();
    // These starting values are taken after the layout, so the loop reports only later changes. A
    // duel or bang that the layout sets at once gets no line of its own.
    double shake_t0 = board._shake_t0;
    std::string focus = focus_now();
    std::string bang = bang_now();
    std::string marks = marks_now();
    // With nothing seen yet, the first `note_view` of each name only stores the view to compare
    // with.
    seen_views.clear();
    note_view("hero", board.hero);
    for (auto& [id, view] : board.enemies) note_view(fmt::format("enemy {}", id), view);
    // Each frame lasts just as long as it takes to reach the next due time, so a line bears the
    // time its step was due. The two seconds past the end matter for layouts that return 0, whose
    // calls may still come at 0.100.
    while (const std::optional<double> due = board.timeline().next_due()) {
      if (*due > t0 + length + 2.0) break;
      tree.frame(*due - board.now);
      // A shake is told by its start, so a second one of the same length and strength still gets a
      // line.
      if (board._shake_t0 != shake_t0) {
        shake_t0 = board._shake_t0;
        log.note(fmt::format("shake {}/{}", secs(board._shake_dur), board._shake_amp));
      }
      noted(focus, focus_now());
      noted(bang, bang_now());
      noted(marks, marks_now());
      note_view("hero", board.hero);
      for (auto& [id, view] : board.enemies) note_view(fmt::format("enemy {}", id), view);
    }
    for (const std::string& line : log.lines) text += line + "\n";
    return text;
  }

  // The duel shown, where the zoom and the dim are going, and the combat alert's start.
  std::string focus_now() const {
    const std::string alert =
        board._alert_t0 == BoardRenderer::PAST ? "" : ", alert from " + secs(board._alert_t0 - t0);
    // "focus glides" needs the clock to stand exactly on the focus's start, so it holds for that
    // step only and the next step notes the focus again without it.
    return fmt::format("duel {}, zoom to {} dim to {}{}{}{}", board.duel_id, board._zoom_b, board._dim_b, alert,
                       board._spot_tell ? ", tell" : "", board._focus_t0 == board.now ? ", focus glides" : "");
  }

  // Gives the bang's length and not its start, so a new bang of equal length and grade makes no
  // new line.
  std::string bang_now() const {
    if (board.bang_until == BoardRenderer::PAST) return "no bang";
    return fmt::format("bang for {} grade {}", secs(board.bang_until - board.bang_t0), board.bang_grade);
  }

  // Keeps the list's own order, which makes that order part of what a test expects.
  std::string cells(const std::vector<Point>& list) const {
    std::string text;
    for (const Point p : list) text += (text.empty() ? "" : " ") + cell(p);
    return text;
  }

  std::string indices(const std::vector<int32_t>& list) const {
    std::string text;
    for (const int32_t i : list) text += fmt::format("{}{}", text.empty() ? "" : " ", i);
    return text;
  }

  // The warnings and the Warden's marks, a line each, empty when there are none.
  std::string marks_now() const {
    std::string text;
    // All marks form one text, and so one log entry; each line after the first is indented under
    // it.
    const auto line = [&text](std::string words) { text += (text.empty() ? "" : "\n      ") + words; };
    if (!board._warn_cells.empty()) {
      line("warned " + cells(board._warn_cells) + " from " + secs(board._warn_t0 - t0) +
           (board._warn_fast ? ", fast" : ""));
    }
    for (const auto& [idx, dirs] : board._warn_lane_dirs) {
      // `at` throws for a lane without an entry, so the fast map must have a key for every lane
      // that has directions.
      line("lane " + cell(board.maze.cell_at(idx)) + " flies " + indices(dirs) +
           (board._warn_lane_fast.at(idx) ? ", fast" : ""));
    }
    for (const auto& [idx, dirs] : board._warn_lane_wall) {
      line("lane " + cell(board.maze.cell_at(idx)) + " launches " + indices(dirs));
    }
    if (!board._blast_hold.empty()) {
      line("held " + cells(board._blast_hold) + " from " + secs(board._blast_hold_t0 - t0) +
           (board._blast_hold_fast ? ", fast" : ""));
    }
    if (!board._wd_pools.empty()) line("pools " + cells(board._wd_pools));
    for (const auto& [idx, bomb] : board._wd_bombs) {
      const std::string from = bomb.t0 == BoardRenderer::PAST ? "" : " from " + secs(bomb.t0 - t0);
      line(fmt::format("bomb {} left {} strikes {}{}", cell(board.maze.cell_at(idx)), bomb.left, cells(bomb.cells),
                       from));
    }
    for (const auto& [idx, left] : board._wd_cracks) {
      line(fmt::format("crack {} left {}", cell(board.maze.cell_at(idx)), left));
    }
    for (const auto& [idx, t] : board._wd_fall_t)
      line("falls " + cell(board.maze.cell_at(idx)) + " at " + secs(t - t0));
    // `picture` compares with this same wording to leave the marks out, so the two must change
    // together.
    return text.empty() ? "no marks" : text;
  }

  // Notes what changed since the last step.
  void noted(std::string& before, std::string now) {
    // The note has to come first, since the move below leaves `now` without its text.
    if (now != before) log.note(now);
    before = std::move(now);
  }

  // The decorations and per-cell times on the board, times counted from the batch's start.
  std::string picture() {
    std::string text;
    for (const Effect& e : board._effects) {
      text += "effect " + e.e + " " + cell(e.cell) + " " + px(e.pos) + " from " + secs(e.t0 - t0) +
              (e.flip_h ? " flip_h" : "") + (e.flip_v ? " flip_v" : "") + "\n";
    }
    for (const Ghost& g : board._ghosts) {
      text += "ghost " + g.e + " " + cell(g.cell) + " until " + secs(g.until - t0) + (g.tile ? " tile" : "") + "\n";
    }
    for (const Floater& f : board._floaters) {
      // A floater with no art name is a word, printed in quotes with its font; otherwise its art's
      // name stands in that place.
      text += "floater " + (f.e.empty() ? "\"" + f.s + "\" " + f.font : f.e) + " " + px(f.pos) + " from " +
              secs(f.t0 - t0) + " for " + secs(f.dur) + (f.screen ? " screen" : "") +
              (f.actor >= 0 ? fmt::format(" riding {}", f.actor) : "") + "\n";
    }
    for (const Shot& s : board._shots) {
      text += "shot " + px(s.from) + " to " + px(s.to) + " from " + secs(s.t0 - t0) + " for " + secs(s.dur) +
              fmt::format(" dir {}", s.dir) + (s.lob ? " lob" : "") +
              (s.wall ? fmt::format(" down the lane from {}, {} cells", cell(s.lane0), s.n) : "") + "\n";
    }
    // An ordered map lists the cells by index, whatever order the batch touched them in.
    const auto times = [&](std::string_view name, const std::map<int32_t, double>& by_cell) {
      for (const auto& [idx, t] : by_cell) {
        text += fmt::format("{} {} {}\n", name, cell(board.maze.cell_at(idx)), secs(t - t0));
      }
    };
    times("appear", board._appear_t);
    times("hole", board._hole_t);
    times("rearm", board._rearm_t);
    times("trap", board._trap_t);
    text += actor("hero", board.hero);
    for (auto& [id, view] : board.enemies) text += actor(fmt::format("enemy {}", id), view);
    if (board._fall_hide.first != BoardRenderer::PAST) {
      text += "hero hidden " + secs(board._fall_hide.first - t0) + " to " + secs(board._fall_hide.second - t0) + "\n";
    }
    if (board._fade_t0 != BoardRenderer::PAST) text += "level fade from " + secs(board._fade_t0 - t0) + "\n";
    if (board._close_t0 != BoardRenderer::PAST) text += "closing wipe from " + secs(board._close_t0 - t0) + "\n";
    // Here NEVER means unset, where the times above use PAST, hence the different test.
    if (board._death_t0 < BoardRenderer::NEVER) text += "death fade from " + secs(board._death_t0 - t0) + "\n";
    for (const ToastStrip::Toast& toast : board.toasts.toasts()) {
      text += "toast \"" + toast.text + "\" from " + secs(toast.t0 - t0) + "\n";
    }
    if (board.read_until != BoardRenderer::PAST) text += "read from " + secs(board.read_until - t0) + "\n";
    if (const std::string marks = marks_now(); marks != "no marks") text += marks + "\n";
    return text;
  }

  // What a step changed on a view: a flash, a glide or its facing.
  void note_view(const std::string& name, const ActorView& view) {
    auto [seen, fresh] = seen_views.try_emplace(name, view);
    ActorView& before = seen->second;
    if (fresh) return;
    if (view.flash_until != before.flash_until) {
      log.note(fmt::format("{} flashes for {}, {} pips", name, secs(view.flash_until - board.now), view.pips.size()));
    }
    if (view.glide_t0 != before.glide_t0) {
      log.note(name + " glides " + cell(view.from_cell) + " to " + cell(view.cell) + " for " + secs(view.glide_dur));
    }
    if (view.flip != before.flip) log.note(name + (view.flip ? " faces east" : " faces west"));
    if (view.chase != before.chase) log.note(name + (view.chase ? " chases" : " stops chasing"));
    before = view;
  }

  std::string actor(const std::string& name, const ActorView& view) {
    std::string text = name + " " + view.kind + " at " + cell(view.cell) + (view.flip ? " facing east" : "") + "\n";
    if (view.glide_t0 != ActorView::PAST) {
      text += name + " glides " + cell(view.from_cell) + " to " + cell(view.cell) + " from " +
              secs(view.glide_t0 - t0) + " for " + secs(view.glide_dur) + "\n";
    }
    for (const ActorView::Motion& m : view.motions) {
      text += name + " motion " + px(m.vec) + " from " + secs(m.t0 - t0) + " for " + secs(m.dur) + "\n";
    }
    if (view.appear_t != ActorView::PAST) text += name + " shows from " + secs(view.appear_t - t0) + "\n";
    if (view.hide_t0 != ActorView::PAST) {
      text += name + " hidden " + secs(view.hide_t0 - t0) + " to " + secs(view.hide_t1 - t0) + "\n";
    }
    if (!view.once.empty()) {
      // A pose with no end prints "on" in place of an end time.
      const bool kept = view.once_until >= BoardRenderer::NEVER;
      text += name + " " + view.once + " " + secs(view.once_t0 - t0) +
              (kept ? " on" : " to " + secs(view.once_until - t0)) + "\n";
    }
    if (view.remove_t < BoardRenderer::NEVER) text += name + " removed at " + secs(view.remove_t - t0) + "\n";
    if (const auto fade = board._fade_in.find(view.id); fade != board._fade_in.end()) {
      text += name + " fades in " + secs(fade->second.first - t0) + " to " + secs(fade->second.second - t0) + "\n";
    }
    return text;
  }

  // Offsets from the hero's first cell, with y growing downward: at(1, 0) prints as (1, 3) and
  // at(0, -1) as (0, 2).
  Point at(int32_t dx, int32_t dy) const { return {here.x + dx, here.y + dy}; }

  // The expected texts hold absolute cells, so they depend on this seed putting the hero at (0,
  // 3).
  game::Run run{11};
  // Declared ahead of the two references, whose initialisers add nodes to it; likewise `log` comes
  // before the HUD that takes it.
  SceneTree tree;
  testkit::RecordingSfx& sfx;
  BoardRenderer& board;
  testkit::CallLog log;
  testkit::RecordingHud hud{log};
  double t0 = 0.0;
  Point here;
  std::map<std::string, ActorView> seen_views;
};

}  // namespace game::testkit
