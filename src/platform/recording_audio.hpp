#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace game {

// The output tests read: every start with its sound's name, volume and pitch. A voice sounds from its
// start until it is stopped or the test ends it.
class RecordingAudio final : public Audio {
 public:
  struct Play {
    size_t voice;
    std::string sound;
    double volume_db;
    double pitch;
  };
  struct Music {
    std::string sound;
    double volume_db;
    bool loop;
  };

  explicit RecordingAudio(size_t voices) : sounding_(voices, false) {}

  SoundId add(const SoundClip& clip, std::string_view name) override;
  void start_voice(size_t voice, SoundId sound, double volume_db, double pitch) override;
  bool voice_sounding(size_t voice) const override { return sounding_.at(voice); }
  void stop_voice(size_t voice) override { sounding_.at(voice) = false; }
  void start_music(SoundId sound, double volume_db, bool loop) override;
  bool music_sounding() const override { return music_sounding_; }
  void stop_music() override { music_sounding_ = false; }
  void set_muted(bool muted) override { muted_ = muted; }

  // A voice's sound, or the music, comes to its end.
  void finish_voice(size_t voice) { sounding_.at(voice) = false; }
  void finish_music() { music_sounding_ = false; }

  const std::vector<Play>& plays() const { return plays_; }
  const std::vector<Music>& music_starts() const { return music_starts_; }
  bool muted() const { return muted_; }

 private:
  std::vector<bool> sounding_;
  bool music_sounding_ = false;
  bool muted_ = false;
  std::vector<std::string> names_;
  std::vector<Play> plays_;
  std::vector<Music> music_starts_;
};

}  // namespace game
