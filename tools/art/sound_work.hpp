#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_clip.hpp"

namespace game::art {

// Every sound is drawn by code at this rate, mono.
inline constexpr int32_t SOUND_RATE = 22050;

// A sound role and its variants.
struct RoleSounds {
  std::string role;
  std::vector<SoundClip> variants;
};

// The short effects of every sound role.
std::vector<RoleSounds> sound_effects();

// The music pieces by name: "floor" and "elite" loop seamlessly, "death" is a phrase played once.
inline constexpr std::string_view MUSIC_NAMES[] = {"floor", "elite", "death"};
SoundClip music_piece(std::string_view name);

}  // namespace game::art
