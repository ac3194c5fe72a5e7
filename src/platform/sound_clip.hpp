#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A decoded sound: 16-bit samples, channels interleaved, and the file format it came from (the music's
// looping depends on it).
struct SoundClip {
  enum class Format { Wav, OggVorbis };

  Format format = Format::Wav;
  int32_t sample_rate = 0;
  int32_t channels = 0;
  std::vector<int16_t> samples;

  // A PCM WAV file (8 or 16 bits, mono or stereo) or an Ogg Vorbis stream; none for anything else or a
  // damaged file.
  static std::optional<SoundClip> decode(std::string_view bytes);

  // The clip as a 16-bit PCM WAV file.
  std::string wav_bytes() const;
};

}  // namespace game
