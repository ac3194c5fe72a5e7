/*
 * Stores each sound's name at the index handed out as its id, so that a later start can be logged
 * by name; an id never handed out makes at() throw.
 */
#include "platform/recording_audio.hpp"

namespace game {

Audio::SoundId RecordingAudio::add(const SoundClip& /*clip*/, std::string_view name) {
  names_.emplace_back(name);
  return static_cast<SoundId>(names_.size() - 1);
}

void RecordingAudio::start_voice(size_t voice, SoundId sound, double volume_db, double pitch) {
  sounding_.at(voice) = true;
  plays_.push_back({voice, names_.at(static_cast<size_t>(sound)), volume_db, pitch});
}

void RecordingAudio::start_music(SoundId sound, double volume_db, bool loop) {
  music_sounding_ = true;
  music_starts_.push_back({names_.at(static_cast<size_t>(sound)), volume_db, loop});
}

}  // namespace game
