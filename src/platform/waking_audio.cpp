#include "platform/waking_audio.hpp"

namespace game {

void WakingAudio::wake() {
  if (out_) return;
  out_ = open_();
  for (const auto& [clip, name] : kept_) out_->add(clip, name);
  kept_.clear();
  out_->set_muted(muted_);
  if (waiting_) out_->start_music(waiting_->sound, waiting_->volume_db, waiting_->loop);
  waiting_.reset();
}

// Kept sounds take ids in order, so the output opened later gives each the same id.
Audio::SoundId WakingAudio::add(const SoundClip& clip, std::string_view name) {
  if (out_) return out_->add(clip, name);
  kept_.emplace_back(clip, std::string(name));
  return static_cast<SoundId>(kept_.size() - 1);
}

void WakingAudio::start_voice(size_t voice, SoundId sound, double volume_db, double pitch) {
  if (out_) out_->start_voice(voice, sound, volume_db, pitch);
}

bool WakingAudio::voice_sounding(size_t voice) const { return out_ && out_->voice_sounding(voice); }

void WakingAudio::stop_voice(size_t voice) {
  if (out_) out_->stop_voice(voice);
}

void WakingAudio::start_music(SoundId sound, double volume_db, bool loop) {
  if (out_) {
    out_->start_music(sound, volume_db, loop);
  } else {
    waiting_ = Music{sound, volume_db, loop};
  }
}

// Waiting music counts as sounding: asking for it again before waking does not start it twice.
bool WakingAudio::music_sounding() const { return out_ ? out_->music_sounding() : waiting_.has_value(); }

void WakingAudio::stop_music() {
  if (out_) out_->stop_music();
  waiting_.reset();
}

void WakingAudio::set_muted(bool muted) {
  muted_ = muted;
  if (out_) out_->set_muted(muted);
}

}  // namespace game
