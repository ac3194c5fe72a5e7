#pragma once

#include "platform/audio.hpp"

namespace game {

// The output without a device: takes every sound and plays none, so nothing is ever sounding.
class SilentAudio final : public Audio {
 public:
  SoundId add(const SoundClip& /*clip*/, std::string_view /*name*/) override { return next_id_++; }
  void start_voice(size_t /*voice*/, SoundId /*sound*/, double /*volume_db*/, double /*pitch*/) override {}
  bool voice_sounding(size_t /*voice*/) const override { return false; }
  void stop_voice(size_t /*voice*/) override {}
  void start_music(SoundId /*sound*/, double /*volume_db*/, bool /*loop*/) override {}
  bool music_sounding() const override { return false; }
  void stop_music() override {}
  void set_muted(bool /*muted*/) override {}

 private:
  SoundId next_id_ = 0;
};

}  // namespace game
