#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/text_form.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/null_hud.hpp"

namespace game::testkit {

// Calls kept in the order they came, each stamped with a clock's time since base when a clock is given:
// "0.160 play bonk".
struct CallLog {
  const double* clock = nullptr;
  double base = 0.0;
  std::vector<std::string> lines;

  void note(std::string text) {
    lines.push_back(clock != nullptr ? fmt::format("{:.3f} {}", *clock - base, text) : std::move(text));
  }
};

// A sound node that keeps every call as "play <role>", "music <name>" or "muted <on>", in calls and, when
// given, in a shared log.
class RecordingSfx : public SoundNode {
 public:
  void play(std::string_view role, double) override { keep("play " + std::string(role)); }
  void music(std::string_view name) override { keep("music " + std::string(name)); }
  void set_muted(bool on) override { keep(on ? "muted on" : "muted off"); }

  std::vector<std::string> calls;
  CallLog* log = nullptr;

 private:
  void keep(std::string text) {
    calls.push_back(text);
    if (log != nullptr) log->note(std::move(text));
  }
};

// A HUD that counts what the board view asks of it.
class CountingHud : public NullHud {
 public:
  void sync_all() override { ++syncs; }
  int syncs = 0;
};

// A HUD that writes every call the board view makes on its timeline into a log, as "hud <call> <arguments>".
class RecordingHud : public NullHud {
 public:
  explicit RecordingHud(CallLog& log) : log_(log) {}

  void sync_all() override { log_.note("hud sync_all"); }
  void sync_item(bool gained) override { log_.note(fmt::format("hud sync_item {}", gained)); }
  void sync_life(std::string_view pop, const Array& life) override {
    log_.note(fmt::format("hud sync_life {} {}", pop, text_form(Value(life))));
  }
  void sync_skill() override { log_.note("hud sync_skill"); }
  void sync_kills() override { log_.note("hud sync_kills"); }
  void set_gold(int64_t gold) override { log_.note(fmt::format("hud set_gold {}", gold)); }
  void set_pieces(int64_t held) override { log_.note(fmt::format("hud set_pieces {}", held)); }
  void set_duel(bool on) override { log_.note(fmt::format("hud set_duel {}", on)); }
  void set_boss_hp(int64_t hp) override { log_.note(fmt::format("hud set_boss_hp {}", hp)); }
  void set_boss_clock(int64_t left) override { log_.note(fmt::format("hud set_boss_clock {}", left)); }
  void pulse_boss_pointer() override { log_.note("hud pulse_boss_pointer"); }

 private:
  CallLog& log_;
};

}  // namespace game::testkit
