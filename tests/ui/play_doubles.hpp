#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/board/snd.hpp"
#include "ui/play/null_hud.hpp"

namespace game::testkit {

// A sound node that keeps every call as "play <role>", "music <name>" or "muted <on>".
class RecordingSfx : public SoundNode {
 public:
  void play(std::string_view role, double) override { calls.push_back("play " + std::string(role)); }
  void music(std::string_view name) override { calls.push_back("music " + std::string(name)); }
  void set_muted(bool on) override { calls.push_back(on ? "muted on" : "muted off"); }

  std::vector<std::string> calls;
};

// A HUD that counts what the board view asks of it.
class CountingHud : public NullHud {
 public:
  void sync_all() override { ++syncs; }
  int syncs = 0;
};

}  // namespace game::testkit
