#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/attributes.hpp"
#include "platform/signal.hpp"
#include "ui/menu/menu_row.hpp"

namespace game {

struct InputEvent;

// What the play scene and the input router ask of the pause menu. The menu decides nothing about the run: it
// reports the rows chosen (chosen) and the page rows acted on (acted) by their ids, and the hosted skill tree's
// edits (tree_changed: owned nodes, coins, immortal, infinite skill).
class PauseMenuPort {
 public:
  virtual ~PauseMenuPort() = default;

  virtual bool is_open() const = 0;
  // Takes all input while open.
  virtual void handle(InputEvent& event) = 0;
  // mode: "play" or "watch"; can_mark offers "mark this moment"; extra: the scene's own rows.
  virtual void open(std::string_view mode, bool can_mark, std::vector<MenuRow> extra) = 0;
  virtual void close() = 0;
  // Leaves a page, cancels a confirmation, or resumes.
  virtual void back() = 0;
  virtual void set_extra(std::vector<MenuRow> extra) = 0;
  virtual bool has_page(std::string_view id) const = 0;
  virtual void set_page(std::string_view id, MenuPage page) = 0;
  // +1 or -1: the way the last value row was stepped.
  virtual int64_t last_step() const = 0;
  // Opens the skill tree in its debug form over the present page, which it comes back to once the tree closes.
  virtual void open_tree(const NodeIds& owned, int64_t coins, bool immortal, bool infinite_skill) = 0;

  Signal<std::string> chosen;
  Signal<std::string> acted;
  Signal<NodeIds, int64_t, bool, bool> tree_changed;
};

// A pause menu that draws nothing and takes no input; it keeps what it was opened with and what its tree was
// given, and its back resumes.
class NullPauseMenu : public PauseMenuPort {
 public:
  bool is_open() const override { return false; }
  void handle(InputEvent&) override {}
  void open(std::string_view opened_mode, bool can_mark, std::vector<MenuRow> extra) override {
    mode = opened_mode;
    mark_offered = can_mark;
    rows = std::move(extra);
    shown = true;
  }
  void close() override { shown = false; }
  void back() override { chosen.emit("resume"); }
  void set_extra(std::vector<MenuRow> extra) override { rows = std::move(extra); }
  bool has_page(std::string_view) const override { return false; }
  void set_page(std::string_view, MenuPage) override {}
  int64_t last_step() const override { return 1; }
  void open_tree(const NodeIds& owned, int64_t coins, bool immortal, bool infinite_skill) override {
    tree = {owned, coins, immortal, infinite_skill};
  }

  // What the skill tree was opened with.
  struct TreeGiven {
    NodeIds owned;
    int64_t coins = 0;
    bool immortal = false;
    bool infinite_skill = false;
    bool operator==(const TreeGiven&) const = default;
  };

  bool shown = false;
  std::string mode;
  bool mark_offered = false;
  std::vector<MenuRow> rows;
  std::optional<TreeGiven> tree;
};

}  // namespace game
