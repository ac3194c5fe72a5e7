#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One row of a list screen: the id its screen acts on, the label, the kind ("link", "value", "action", "back"
// or "divider"), the value shown at the right of a value row, and whether the row is refused.
struct MenuRow {
  std::string id;
  std::string text;
  std::string kind = "link";
  std::string value;
  bool locked = false;

  static MenuRow link(std::string id, std::string text) { return {std::move(id), std::move(text), "link", "", false}; }
  static MenuRow value_row(std::string id, std::string text, std::string value) {
    return {std::move(id), std::move(text), "value", std::move(value), false};
  }
  bool operator==(const MenuRow&) const = default;
};

// A page of a list screen: its title and rows.
struct MenuPage {
  std::string title;
  std::vector<MenuRow> rows;
  bool operator==(const MenuPage&) const = default;
};

}  // namespace game
