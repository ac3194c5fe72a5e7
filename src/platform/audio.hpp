#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/sound_clip.hpp"

namespace game {

// The sound output: a fixed set of one-shot voices, one music voice and a master bus that can be muted.
// Volumes are in dB, pitch is a playback-rate factor. Sounds are handed over once and named by their id.
class Audio {
 public:
  using SoundId = int32_t;

  // OpenAL with the given number of one-shot voices; when no device opens, a silent output, with one line
  // in the error log saying so.
  static std::unique_ptr<Audio> open(size_t voices);

  virtual ~Audio() = default;

  // The sound, for the voices to play; `name` is where it came from, for reports.
  virtual SoundId add(const SoundClip& clip, std::string_view name) = 0;

  // Starts a sound on a voice, cutting what the voice was playing.
  virtual void start_voice(size_t voice, SoundId sound, double volume_db, double pitch) = 0;
  virtual bool voice_sounding(size_t voice) const = 0;
  virtual void stop_voice(size_t voice) = 0;

  virtual void start_music(SoundId sound, double volume_db, bool loop) = 0;
  virtual bool music_sounding() const = 0;
  virtual void stop_music() = 0;

  // Muting the bus silences what sounds without stopping it.
  virtual void set_muted(bool muted) = 0;
};

// The linear gain of a volume in dB.
double gain_of_db(double volume_db);

}  // namespace game
