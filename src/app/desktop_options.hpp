#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/start_options.hpp"

namespace game {

// The desktop program's command line. Arguments come from outside, so their number and length are
// bounded, and an option that is not known or a value that cannot be used is refused with the reason.
struct DesktopOptions {
  static constexpr size_t MAX_ARGUMENTS = 64;
  static constexpr size_t MAX_ARGUMENT_BYTES = 4096;
  static constexpr std::string_view USAGE =
      "usage: deepstair [options]\n"
      "  --seed=N         the first run's seed (0, the default, draws one)\n"
      "  --mode=M         a run link, as the page's parameters \"mode\", \"floor\" and \"boss\":\n"
      "  --floor=N          mode endless or adventure, the first floor, the adventure's boss\n"
      "  --boss=B           (halbrand, necromancer or warden)\n"
      "  --data=FOLDER    the packaged data (the folder \"data\" beside the program by default)\n"
      "  --server=URL     the telemetry server\n"
      "  --offscreen      no window, for machines with no display\n"
      "  --frames=N       stop after N frames\n"
      "  --capture=F.png  at the end, write the last frame's view to F.png\n"
      "  --help           this text\n";

  StartOptions start;
  bool offscreen = false;
  int32_t frames = 0;  // 0 runs until the window is closed
  std::string capture;
  bool help = false;

  static std::optional<DesktopOptions> parse(std::span<const std::string_view> arguments);
};

}  // namespace game
