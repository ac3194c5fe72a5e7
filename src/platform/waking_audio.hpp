#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.hpp"

namespace game {

// An output that opens only when woken: browsers keep a page's audio suspended until it has had a key or
// a touch. Until then the sounds handed over are kept, one-shots are dropped, and the music asked for
// waits and starts on waking.
class WakingAudio final : public Audio {
 public:
  using Opener = std::function<std::unique_ptr<Audio>()>;

  explicit WakingAudio(Opener open) : open_(std::move(open)) {}

  // Opens the output, hands it the kept sounds and the mute, and starts the waiting music; once.
  void wake();
  bool awake() const { return out_ != nullptr; }

  SoundId add(const SoundClip& clip, std::string_view name) override;
  void start_voice(size_t voice, SoundId sound, double volume_db, double pitch) override;
  bool voice_sounding(size_t voice) const override;
  void stop_voice(size_t voice) override;
  void start_music(SoundId sound, double volume_db, bool loop) override;
  bool music_sounding() const override;
  void stop_music() override;
  void set_muted(bool muted) override;

 private:
  struct Music {
    SoundId sound;
    double volume_db;
    bool loop;
  };

  Opener open_;
  std::unique_ptr<Audio> out_;
  std::vector<std::pair<SoundClip, std::string>> kept_;
  std::optional<Music> waiting_;
  bool muted_ = false;
};

}  // namespace game
