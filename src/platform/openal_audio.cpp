/*
 * Plays sounds through OpenAL, or hands out a SilentAudio when no device or context can be had.
 * Audio::open makes the context current before it builds the player, because the al calls act on
 * the current context. Sounds are loaded with add, whose ids index the buffer list; starting a
 * voice or the music then attaches one of those buffers to a fixed source.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "base/error_log.hpp"
#include "platform/audio.hpp"
#include "platform/silent_audio.hpp"

namespace game {
namespace {

// OpenAL natively, Emscripten's OpenAL over Web Audio in the browser: one source per voice and one for
// the music, one buffer per sound, the listener's gain as the master bus.
class OpenAlAudio final : public Audio {
 public:
  // Takes over the device and the context, which the destructor releases.
  OpenAlAudio(ALCdevice* device, ALCcontext* context, size_t voices) : device_(device), context_(context) {
    voices_.resize(voices);
    alGenSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    alGenSources(1, &music_);
  }

  ~OpenAlAudio() override {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source.
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    alDeleteSources(1, &music_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    // The context must stop being current before it is destroyed, and the device can close only
    // after its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  // A copy would delete the same OpenAL handles a second time.
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  SoundId add(const SoundClip& clip, std::string_view /*name*/) override {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the clip need not outlive this call. The size is in bytes:
    // 1000 samples make 2000. Any channel count other than 2 is taken as mono.
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sample_rate);
    buffers_.push_back(buffer);
    // The first sound gets id 0; buffers are not removed before the destructor, so ids stay valid.
    return static_cast<SoundId>(buffers_.size() - 1);
  }

  void start_voice(size_t voice, SoundId sound, double volume_db, double pitch) override {
    const ALuint source = voices_.at(voice);
    // Cuts off whatever the voice was still playing. A voice index out of range throws from at().
    start(source, sound, volume_db, false);
    alSourcef(source, AL_PITCH, static_cast<ALfloat>(pitch));
    alSourcePlay(source);
  }

  bool voice_sounding(size_t voice) const override { return sounding(voices_.at(voice)); }
  void stop_voice(size_t voice) override { alSourceStop(voices_.at(voice)); }

  void start_music(SoundId sound, double volume_db, bool loop) override {
    start(music_, sound, volume_db, loop);
    alSourcePlay(music_);
  }

  bool music_sounding() const override { return sounding(music_); }
  void stop_music() override { alSourceStop(music_); }
  // Only the listener's gain changes: sources play on while muted and still count as sounding.
  void set_muted(bool muted) override { alListenerf(AL_GAIN, muted ? 0.0f : 1.0f); }

 private:
  void start(ALuint source, SoundId sound, double volume_db, bool loop) {
    // The buffer of a playing source cannot be changed, so it stops first. Gain and looping are
    // set on each start because a source keeps its earlier settings.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.at(static_cast<size_t>(sound))));
    // AL_GAIN is a linear factor, so the decibels are converted.
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(gain_of_db(volume_db)));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }

  static bool sounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> voices_;
  ALuint music_ = 0;
  std::vector<ALuint> buffers_;
};

// The sound libraries print their own lines while they look for a device; on a machine without one the
// game's single report below says all there is to say.
ALCdevice* open_device_quietly() {
#ifdef __EMSCRIPTEN__
  return alcOpenDevice(nullptr);
#else
  // Flushed before the switch so that earlier output still reaches the real stderr.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Redirects the descriptor for the whole process, and only when the old one was saved, as it
  // could not be restored otherwise.
  if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  // Sends text still buffered to /dev/null before stderr comes back.
  std::fflush(stderr);
  if (saved >= 0 && nowhere >= 0) dup2(saved, STDERR_FILENO);
  if (nowhere >= 0) close(nowhere);
  if (saved >= 0) close(saved);
  return device;
#endif
}

}  // namespace

std::unique_ptr<Audio> Audio::open(size_t voices) {
  ALCdevice* device = open_device_quietly();
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    // Undoes only the steps that succeeded, the context before its device. The caller gets a
    // usable object on this path too, not null.
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    ErrorLog::report("no sound device could be opened; the game plays without sound");
    return std::make_unique<SilentAudio>();
  }
  return std::make_unique<OpenAlAudio>(device, context, voices);
}

}  // namespace game
