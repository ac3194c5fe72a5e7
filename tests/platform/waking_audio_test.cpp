/*
 * Checks audio that opens its real output only on wake(). Sounds, muting and music are set up
 * before waking, then the recording output shows what was handed on. Music and muting carry over,
 * while one-shots asked for too early are lost.
 */
#include "platform/waking_audio.hpp"

#include <gtest/gtest.h>

#include "platform/recording_audio.hpp"

namespace game {
namespace {

// The output opened on waking is a recording one, seen through `out`.
class WakingAudioTest : public ::testing::Test {
 protected:
  RecordingAudio* out = nullptr;
  // The opener stores the raw pointer before giving up ownership; out is null until wake() runs
  // this and is valid only while audio keeps the output.
  WakingAudio audio{[this] {
    auto opened = std::make_unique<RecordingAudio>(2);
    out = opened.get();
    return opened;
  }};
};

TEST_F(WakingAudioTest, MusicAskedForBeforeWakingStartsOnWakingAndOneShotsAreDropped) {
  const SoundClip clip{SoundClip::Format::Wav, 8000, 1, {1, 2}};
  const Audio::SoundId bonk = audio.add(clip, "bonk.wav");
  const Audio::SoundId floor = audio.add(clip, "floor.ogg");
  audio.start_voice(0, bonk, -8.0, 1.0);
  EXPECT_FALSE(audio.voice_sounding(0));
  audio.set_muted(true);
  audio.start_music(floor, -12.0, true);
  EXPECT_TRUE(audio.music_sounding()) << "waiting music is not asked for twice";
  EXPECT_FALSE(audio.awake());

  audio.wake();
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->plays().empty());
  EXPECT_TRUE(out->muted());
  ASSERT_EQ(out->music_starts().size(), 1u);
  EXPECT_EQ(out->music_starts()[0].sound, "floor.ogg");
  EXPECT_TRUE(out->music_starts()[0].loop);

  // The id was given out before waking and still has to name the same sound on the opened output.
  audio.start_voice(1, bonk, -8.0, 1.0);
  ASSERT_EQ(out->plays().size(), 1u);
  EXPECT_EQ(out->plays()[0].sound, "bonk.wav");
  // A second opening would run the lambda again and change out.
  RecordingAudio* first = out;
  audio.wake();
  EXPECT_EQ(out, first) << "opens once";
}

TEST_F(WakingAudioTest, MusicStoppedBeforeWakingNeverStarts) {
  audio.start_music(audio.add({SoundClip::Format::Wav, 8000, 1, {1}}, "death.wav"), -12.0, false);
  audio.stop_music();
  EXPECT_FALSE(audio.music_sounding());
  audio.wake();
  EXPECT_TRUE(out->music_starts().empty());
}

}  // namespace
}  // namespace game
