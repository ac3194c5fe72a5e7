/*
 * Decodes Ogg Vorbis and PCM WAV bytes into 16-bit interleaved samples and writes such samples
 * back out as a WAV file. The first four bytes pick the decoder: an Ogg stream goes to stb_vorbis,
 * and anything else must pass as RIFF/WAVE. Both decoders hand out a clip only when it has one or
 * two channels. WAV numbers are read and written byte by byte, so the result does not depend on
 * the machine's byte order.
 */
#include "platform/sound_clip.hpp"

#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace game {
namespace {

constexpr std::string_view OGG_MAGIC = "OggS";
constexpr int32_t MAX_CHANNELS = 2;

uint32_t read_le(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  // The inner cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

void write_le(std::string& out, uint32_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::optional<SoundClip> decode_vorbis(std::string_view bytes) {
  int channels = 0;
  int rate = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &output);
  if (frames <= 0 || output == nullptr) {
    std::free(output);
    return std::nullopt;
  }
  SoundClip clip{SoundClip::Format::OggVorbis, rate, channels, {}};
  // The decoder counts frames per channel, so 100 stereo frames are 200 samples.
  clip.samples.assign(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(output);
  // Checked after the free, so a refused clip does not leak the decoder's buffer.
  if (channels < 1 || channels > MAX_CHANNELS) return std::nullopt;
  return clip;
}

// Walks the RIFF chunks for "fmt " and "data"; every length is checked against what is there.
std::optional<SoundClip> decode_wav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  SoundClip clip;
  uint32_t bits = 0;
  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t length = read_le(bytes, at + 4, 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the input, so this subtraction cannot wrap, while body
    // + length could.
    if (length > bytes.size() - body) return std::nullopt;
    if (id == "fmt " && length >= 16) {
      if (read_le(bytes, body, 2) != 1) return std::nullopt;
      clip.channels = static_cast<int32_t>(read_le(bytes, body + 2, 2));
      clip.sample_rate = static_cast<int32_t>(read_le(bytes, body + 4, 4));
      bits = read_le(bytes, body + 14, 2);
      have_format = true;
    } else if (id == "data" && have_format) {
      // The format is judged here, once samples need it; a rate above the int32_t range has turned
      // negative and is refused too.
      if (clip.channels < 1 || clip.channels > MAX_CHANNELS || clip.sample_rate <= 0) return std::nullopt;
      if (bits == 16) {
        clip.samples.resize(length / 2);
        for (size_t i = 0; i < clip.samples.size(); ++i)
          clip.samples[i] = static_cast<int16_t>(read_le(bytes, body + 2 * i, 2));
      } else if (bits == 8) {
        clip.samples.resize(length);
        // Unsigned 8-bit samples centre on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (size_t i = 0; i < length; ++i)
          clip.samples[i] = static_cast<int16_t>((static_cast<int32_t>(static_cast<uint8_t>(bytes[body + i])) - 128) * 256);
      } else {
        return std::nullopt;
      }
      return clip;
    }
    // Chunks start on even offsets, so a chunk of 5 bytes is followed by one byte of padding.
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<SoundClip> SoundClip::decode(std::string_view bytes) {
  // substr clamps to the input's end, so input shorter than the mark simply fails the comparison.
  if (bytes.substr(0, OGG_MAGIC.size()) == OGG_MAGIC) return decode_vorbis(bytes);
  return decode_wav(bytes);
}

std::string SoundClip::wav_bytes() const {
  const auto data_length = static_cast<uint32_t>(samples.size() * 2);
  const auto block = static_cast<uint32_t>(channels * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  write_le(out, 36 + data_length, 4);
  out += "WAVEfmt ";
  write_le(out, 16, 4);
  write_le(out, 1, 2);
  write_le(out, static_cast<uint32_t>(channels), 2);
  write_le(out, static_cast<uint32_t>(sample_rate), 4);
  write_le(out, static_cast<uint32_t>(sample_rate) * block, 4);
  write_le(out, block, 2);
  write_le(out, 16, 2);
  out += "data";
  write_le(out, data_length, 4);
  for (int16_t sample : samples) write_le(out, static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace game
