/*
 * Checks the node that turns sound roles and music names into requests to an audio output. The
 * fixture writes tiny WAV files to a temporary folder, gives the node a manifest that names them,
 * and reads back what a RecordingAudio was asked to do. A recorded voice sounds until the test
 * finishes it or the node stops or cuts it, so each test decides when a player is free. Muting,
 * stopping and changing music all act on the name last asked for, which makes the order of calls
 * matter there. The last two tests check the loop rule alone and the packaged sounds.
 */
#include "ui/board/sfx_node.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/recording_audio.hpp"
#include "platform/scene_tree.hpp"
#include "temp_folder.hpp"
#include "ui/board/art.hpp"

namespace game {
namespace {

std::string tone_wav() {
  // 64 mono samples at 22050 Hz last about 3 ms. The clip only has to load, and since the files
  // share this content, tests tell them apart by path.
  SoundClip clip{SoundClip::Format::Wav, 22050, 1, std::vector<int16_t>(64, 1000)};
  return clip.wav_bytes();
}

class SfxNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"step_a", "step_b", "bonk", "denied", "miss", "floor", "death"})
      folder.write(std::string("assets/sounds/") + name + ".wav", tone_wav());
    // This file exists but does not decode, while absent.wav is never written: two different ways
    // for a variant to fail.
    folder.write("assets/sounds/broken.wav", "RIFF not a sound");
    // The file is really there, so the role "miss" can fail only because its path lies outside the
    // packaged folder.
    folder.write("sounds/miss.wav", tone_wav());
  }

  Dict manifest() const {
    // A role may hold one path or a list of variants, and the number under "dodge" is neither.
    // "chest_open" uses miss.wav from the packaged folder, so a role and its file need not share a
    // name.
    return Dict{
        {"sounds", Dict{{"player_step", Array{"assets/sounds/step_a.wav", "assets/sounds/step_b.wav"}},
                        {"bonk", "assets/sounds/bonk.wav"},
                        {"denied", Array{"assets/sounds/broken.wav", "assets/sounds/denied.wav"}},
                        {"miss", "sounds/miss.wav"},
                        {"dodge", 3},
                        {"dart", Array{"assets/sounds/broken.wav", "assets/sounds/absent.wav"}},
                        {"chest_open", "assets/sounds/miss.wav"}}},
        {"music", Dict{{"floor", "assets/sounds/floor.wav"}, {"death", "assets/sounds/death.wav"},
                       {"elite", "assets/sounds/absent.wav"}}},
    };
  }

  SfxNode& add_node() {
    auto audio = std::make_unique<RecordingAudio>(SfxNode::POOL);
    // The plain pointer is taken before the move hands ownership to the node, and it stays valid
    // while the node lives in the tree.
    out = audio.get();
    return tree.root().add<SfxNode>(std::move(audio), manifest(), PackagedData(folder.path()));
  }

  std::vector<std::string> music_started() const {
    std::vector<std::string> names;
    for (const RecordingAudio::Music& start : out->music_starts()) names.push_back(start.sound);
    return names;
  }

  // Declared before the tree, so the folder is still there when the node is destroyed.
  testkit::TempFolder folder;
  SceneTree tree;
  RecordingAudio* out = nullptr;
};

TEST_F(SfxNodeTest, SndDoesNothingWithoutTheNodeAndReachesItByName) {
  Node& screen = tree.root().add<Node>("screen");
  // No node exists yet, so these calls must simply return. The mute is not remembered either: the
  // bonk played after the node is added is heard.
  Snd::play(screen, "bonk");
  Snd::music(screen, "floor");
  Snd::set_muted(screen, true);

  SfxNode& node = add_node();
  EXPECT_EQ(node.name(), "Sfx");
  // The node keeps processing while the tree is paused.
  EXPECT_EQ(node.pause_mode(), Node::PauseMode::Always);
  Snd::play(screen, "bonk", 2.0);
  ASSERT_EQ(out->plays().size(), 1u);
  EXPECT_EQ(out->plays()[0].sound, "assets/sounds/bonk.wav");
  // The caller's volume is added to the role's own: -8 + 2 = -6.
  EXPECT_DOUBLE_EQ(out->plays()[0].volume_db, -6.0);
}

TEST_F(SfxNodeTest, RolesLoadFromListsAndPackagedPathsAndSkipWhatDoesNotLoad) {
  SfxNode& node = add_node();
  EXPECT_TRUE(node.has("player_step"));
  EXPECT_TRUE(node.has("bonk"));
  EXPECT_TRUE(node.has("chest_open"));
  EXPECT_FALSE(node.has("miss")) << "a text outside the packaged folder names no sound";
  EXPECT_FALSE(node.has("dodge"));
  EXPECT_FALSE(node.has("dart")) << "no variant loads";
  EXPECT_FALSE(node.has("fall"));

  // Variants are drawn at random, so twenty plays make it all but certain that a broken variant
  // would show up if it had been kept.
  for (int i = 0; i < 20; ++i) node.play("denied", 0.0);
  for (const RecordingAudio::Play& play : out->plays()) EXPECT_EQ(play.sound, "assets/sounds/denied.wav");

  // Roles without a sound are passed over, so the count stays at twenty.
  node.play("miss", 0.0);
  node.play("fall", 0.0);
  EXPECT_EQ(out->plays().size(), 20u);
}

TEST_F(SfxNodeTest, EachRolePlaysAtItsVolumeAndPitch) {
  SfxNode& node = add_node();
  node.play("bonk", 0.0);
  node.play("chest_open", 0.0);
  node.play("denied", -3.0);
  ASSERT_EQ(out->plays().size(), 3u);
  EXPECT_DOUBLE_EQ(out->plays()[0].volume_db, -8.0);
  EXPECT_DOUBLE_EQ(out->plays()[1].volume_db, -5.0);
  // "denied" has -8 of its own, and the -3 asked for brings it to -11.
  EXPECT_DOUBLE_EQ(out->plays()[2].volume_db, -11.0);
  // These roles play at exactly 1.0; the varied pitch is checked on "player_step" below.
  for (const RecordingAudio::Play& play : out->plays()) EXPECT_EQ(play.pitch, 1.0);

  std::set<std::string> variants;
  std::set<double> pitches;
  for (size_t i = 0; i < 200; ++i) {
    // Ends the voice that the next play will take, so that the 200 plays run through the pool
    // without cutting one another.
    out->finish_voice(i % SfxNode::POOL);
    node.play("player_step", 0.0);
    const RecordingAudio::Play& play = out->plays().back();
    EXPECT_DOUBLE_EQ(play.volume_db, -14.0);
    EXPECT_GE(play.pitch, 0.92);
    EXPECT_LE(play.pitch, 1.08);
    variants.insert(play.sound);
    pitches.insert(play.pitch);
  }
  EXPECT_EQ(variants.size(), 2u);
  // More than a hundred different values rule out a short list of fixed pitches.
  EXPECT_GT(pitches.size(), 100u);
  EXPECT_LT(*pitches.begin(), 0.94) << "the draws cover the whole range";
  EXPECT_GT(*pitches.rbegin(), 1.06);
}

TEST_F(SfxNodeTest, ThePoolTakesTheFirstSilentPlayerFromTheNextIndexAndCutsWhenAllSound) {
  SfxNode& node = add_node();
  // Fills the pool of ten, so the next two plays find no silent player and cut voices 0 and 1, the
  // oldest.
  for (size_t i = 0; i < SfxNode::POOL; ++i) node.play("bonk", 0.0);
  node.play("bonk", 0.0);
  node.play("bonk", 0.0);
  std::vector<size_t> voices;
  for (const RecordingAudio::Play& play : out->plays()) voices.push_back(play.voice);
  ASSERT_EQ(voices, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));

  out->finish_voice(0);
  out->finish_voice(5);
  node.play("bonk", 0.0);
  node.play("bonk", 0.0);
  ASSERT_EQ(out->plays().size(), 14u);
  EXPECT_EQ(out->plays()[12].voice, 5u) << "the search starts at the next index, 2, and finds 5 first";
  // The next index is now 6. Voices 6 to 9 still sound, so the search wraps round to 0.
  EXPECT_EQ(out->plays()[13].voice, 0u);
}

TEST_F(SfxNodeTest, MutingStartsNothingNewAndLeavesWhatSounds) {
  SfxNode& node = add_node();
  node.music("floor");
  node.play("bonk", 0.0);
  node.set_muted(true);
  EXPECT_TRUE(out->muted());
  EXPECT_TRUE(out->voice_sounding(0));
  // A sound asked for while muted is dropped, not kept for later: after the unmute the count rises
  // only from 1 to 2, by the new play.
  node.play("bonk", 0.0);
  EXPECT_EQ(out->plays().size(), 1u);

  node.set_muted(false);
  EXPECT_FALSE(out->muted());
  EXPECT_TRUE(out->music_sounding());
  EXPECT_EQ(music_started(), (std::vector<std::string>{"assets/sounds/floor.wav"})) << "the music ran on unheard";
  node.play("bonk", 0.0);
  EXPECT_EQ(out->plays().size(), 2u);
}

TEST_F(SfxNodeTest, MusicStartsOnceForANameAndAgainAfterItEndsOrAnotherName) {
  SfxNode& node = add_node();
  node.music("floor");
  node.music("floor");
  EXPECT_EQ(music_started().size(), 1u);
  ASSERT_EQ(out->music_starts().size(), 1u);
  EXPECT_DOUBLE_EQ(out->music_starts()[0].volume_db, -12.0);
  EXPECT_TRUE(out->music_starts()[0].loop);

  out->finish_music();
  // The name is unchanged, but its music has ended, so it starts again.
  node.music("floor");
  node.music("death");
  node.music("floor");
  EXPECT_EQ(music_started(), (std::vector<std::string>{"assets/sounds/floor.wav", "assets/sounds/floor.wav",
                                                       "assets/sounds/death.wav", "assets/sounds/floor.wav"}));
  EXPECT_FALSE(out->music_starts()[2].loop) << "death plays once";

  // An empty name stops the music without recording a start.
  node.music("");
  EXPECT_FALSE(out->music_sounding());
  // "elite" is in the manifest but its file is absent, and "unknown" is not listed at all. Neither
  // adds a start, so the count stays at four.
  node.music("elite");
  node.music("unknown");
  EXPECT_FALSE(out->music_sounding()) << "no file, or one that does not load, is silence";
  EXPECT_EQ(music_started().size(), 4u);
}

TEST_F(SfxNodeTest, MusicAskedForWhileMutedWaitsForTheUnmute) {
  SfxNode& node = add_node();
  node.music("floor");
  node.set_muted(true);
  // Another name ends the floor music at once even while muted, but its own start is put off until
  // the unmute.
  node.music("death");
  EXPECT_FALSE(out->music_sounding());
  node.set_muted(false);
  EXPECT_EQ(music_started(), (std::vector<std::string>{"assets/sounds/floor.wav", "assets/sounds/death.wav"}));

  node.set_muted(true);
  // Only the last request is kept: the empty name replaces "floor" before the unmute, so no third
  // start is recorded.
  node.music("floor");
  node.music("");
  node.set_muted(false);
  EXPECT_FALSE(out->music_sounding()) << "the silence asked for last wins";
  EXPECT_EQ(music_started().size(), 2u);
}

TEST_F(SfxNodeTest, StopAllSilencesEveryPlayerAndForgetsTheMusic) {
  SfxNode& node = add_node();
  node.play("bonk", 0.0);
  // Muted first, so that "floor" is held and not started. The unmute after stop_all would start it
  // if the name had been kept.
  node.set_muted(true);
  node.music("floor");
  node.stop_all();
  node.set_muted(false);
  EXPECT_FALSE(out->voice_sounding(0));
  EXPECT_FALSE(out->music_sounding()) << "the held name is forgotten too";
}

TEST(SfxNodeLoops, OggLoopsForFloorAndEliteAndWavOnlyForFloor) {
  struct Case {
    const char* name;
    SoundClip::Format format;
    bool loops;
  };
  // The format matters for "elite" alone, which loops as Ogg Vorbis and plays once as WAV.
  const Case cases[] = {
      {"floor", SoundClip::Format::OggVorbis, true}, {"elite", SoundClip::Format::OggVorbis, true},
      {"death", SoundClip::Format::OggVorbis, false}, {"floor", SoundClip::Format::Wav, true},
      {"elite", SoundClip::Format::Wav, false},       {"death", SoundClip::Format::Wav, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SfxNode::loops(c.name, c.format), c.loops) << c.name;
}

// The packaged sounds: every role the game plays has one, and the music is Ogg Vorbis, "floor" and "elite"
// looping and "death" once.
TEST(PackagedSounds, EveryRoleSoundsAndTheMusicLoopsByName) {
  // The list is written out by hand, so a new role is checked only once it is added here.
  constexpr std::string_view ROLES[] = {
      "armor_damage", "armor_pickup", "bonk", "chest_open", "coin_pickup", "combat_start", "crate_break",
      "critical_flash", "critical_hit", "dart", "denied", "dodge", "elite_blast", "elite_death", "elite_hurt",
      "elite_intro", "elite_tele", "elite_warn", "enemy_death", "enemy_step", "fall", "fighter_skill",
      "goblin_damage", "health_pickup", "hole_break", "item_active", "item_pick", "key_pickup", "meter_draw",
      "meter_release", "miss", "player_damage", "player_dead", "player_step", "potion_use", "skelly_damage",
      "spike_trigger", "stairs_unlock"};
  SceneTree tree;
  auto audio = std::make_unique<RecordingAudio>(SfxNode::POOL);
  // Taken before the move, since the node owns the audio afterwards.
  RecordingAudio& out = *audio;
  SfxNode& node = tree.root().add<SfxNode>(std::move(audio), Art::manifest(), PackagedData::beside_executable());
  for (std::string_view role : ROLES) EXPECT_TRUE(node.has(role)) << role;

  // Each name differs from the one before, so each starts anew and the starts keep this order.
  for (std::string_view name : {"floor", "elite", "death"}) node.music(name);
  ASSERT_EQ(out.music_starts().size(), 3u);
  EXPECT_TRUE(out.music_starts()[0].loop);
  EXPECT_TRUE(out.music_starts()[1].loop);
  EXPECT_FALSE(out.music_starts()[2].loop);
}

}  // namespace
}  // namespace game
