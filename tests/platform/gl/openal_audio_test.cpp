#include <gtest/gtest.h>

#include "base/error_log.hpp"
#include "platform/audio.hpp"

namespace game {
namespace {

// The machines the tests run on may have no sound device: the output then says so once and stays silent,
// and either way every call is safe.
TEST(OpenAlAudioTest, OpensOrSaysThereIsNoDeviceAndPlaysEitherWay) {
  ErrorLogCapture log;
  std::unique_ptr<Audio> audio = Audio::open(2);
  ASSERT_NE(audio, nullptr);
  if (!log.texts().empty()) {
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"no sound device could be opened; the game plays without sound"}));
  }
  const Audio::SoundId tone = audio->add({SoundClip::Format::Wav, 22050, 1, std::vector<int16_t>(2205, 3000)}, "tone");
  audio->start_voice(1, tone, -20.0, 1.05);
  audio->start_music(tone, -30.0, true);
  audio->set_muted(true);
  EXPECT_EQ(audio->music_sounding(), log.texts().empty());
  audio->stop_voice(1);
  audio->stop_music();
  EXPECT_FALSE(audio->voice_sounding(1));
  EXPECT_FALSE(audio->music_sounding());
}

}  // namespace
}  // namespace game
