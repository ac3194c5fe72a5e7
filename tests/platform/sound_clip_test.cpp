/*
 * Takes a clip through WAV bytes and back, then feeds the decoder cut, patched and foreign inputs,
 * each of which has to come back empty.
 */
#include "platform/sound_clip.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(SoundClipTest, WavBytesDecodeToTheSameClip) {
  // Both ends of the 16-bit range and small values of either sign make a lost sign or swapped
  // bytes show.
  const SoundClip clip{SoundClip::Format::Wav, 22050, 2, {0, -1, 32767, -32768, 1200, -1200}};
  const std::optional<SoundClip> back = SoundClip::decode(clip.wav_bytes());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->format, SoundClip::Format::Wav);
  EXPECT_EQ(back->sample_rate, 22050);
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->samples, clip.samples);
}

TEST(SoundClipTest, DamagedOrUnknownFilesAreRefused) {
  const std::string good = SoundClip{SoundClip::Format::Wav, 8000, 1, {1, 2, 3, 4}}.wav_bytes();
  std::string long_data = good;
  // In the plain 44-byte WAV header, byte 40 starts the data size: 100 is claimed where four
  // samples fill 8. Byte 20 starts the format tag and byte 22 the channel count.
  long_data[40] = 100;
  std::string compressed = good;
  compressed[20] = 3;
  std::string five_channels = good;
  five_channels[22] = 5;
  const std::string cases[] = {"", "RIFF", good.substr(0, good.size() - 2), long_data, compressed, five_channels,
                               "OggS broken stream", "ID3 an mp3"};
  for (const std::string& bytes : cases) EXPECT_FALSE(SoundClip::decode(bytes)) << bytes.size();
}

}  // namespace
}  // namespace game
