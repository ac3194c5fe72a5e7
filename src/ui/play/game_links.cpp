/*
 * Reads the run that a page link or the program's start options ask for and turns it into checked
 * values. Raw texts come in by name, and the floor is clamped and the boss checked against the
 * known seals before a mode is handed out. In the demo, floor and mode links give nothing.
 */
#include <algorithm>

#include "base/json_readers.hpp"
#include "core/replay/log_text.hpp"
#include "platform/start_options.hpp"
#include "ui/play/game.hpp"
#include "ui/state/web.hpp"

namespace game {

std::string Game::_link_param(std::string_view name) {
  // Test parameters count as a page, so links can be tried outside the browser.
  if (Web::is_web() || !Web::test_params().empty()) return Web::url_param(name);
  const StartOptions& start = StartOptions::current();
  if (name == "mode") return start.mode;
  if (name == "floor") return start.floor;
  if (name == "boss") return start.boss;
  return {};
}

bool Game::viewer_link() { return Web::url_param("viewer") == "1"; }

int64_t Game::floor_param(std::string_view text) {
  const std::optional<int64_t> floor = read_int_text(text);
  if (!floor) return 0;
  return std::clamp<int64_t>(*floor, 1, Run::MAX_START_FLOOR);
}

int64_t Game::floor_link(const SettingsPort& settings) {
  if (settings.is_demo()) return 0;
  return floor_param(_link_param("floor"));
}

Dict Game::mode_link(const SettingsPort& settings) {
  if (settings.is_demo()) return {};
  return mode_params(_link_param("mode"), _link_param("floor"), _link_param("boss"));
}

Dict Game::mode_params(std::string_view mode, std::string_view floor, std::string_view boss) {
  // A missing or unreadable floor reads as 0 and is raised to 1, so "abc" starts on floor 1.
  const int64_t first = std::max<int64_t>(floor_param(floor), 1);
  if (mode == "adventure") {
    const auto& seals = ProfilePort::SEAL_IDS;
    const bool known = std::find(seals.begin(), seals.end(), boss) != seals.end();
    // An unknown boss becomes an empty text, while the adventure itself still stands.
    return {{"mode", "adventure"}, {"floor", std::min(first, Run::ADV_FLOORS)}, {"boss", known ? boss : ""}};
  }
  if (mode == "endless") return {{"mode", "endless"}, {"floor", first}, {"boss", ""}};
  return {};
}

std::string Game::boss_name(std::string_view boss_id) { return LogText::enemy_name(boss_id); }

std::string Game::reveal_text(std::string_view boss_id) { return boss_name(boss_id) + " waits below."; }

}  // namespace game
