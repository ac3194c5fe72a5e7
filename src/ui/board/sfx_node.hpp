#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/rng.hpp"
#include "base/value.hpp"
#include "platform/audio.hpp"
#include "ui/board/snd.hpp"

namespace game {

// The sound node of the process: a pool of one-shot players, one music player, and the sound roles and
// music names of the art manifest. Callers name roles only; the node chooses the variant, the volume and
// the pitch. It keeps working while the tree is paused.
class SfxNode final : public SoundNode {
 public:
  static constexpr size_t POOL = 10;
  static constexpr double MUSIC_DB = -12.0;
  static constexpr double DEFAULT_DB = -5.0;
  // Roles not listed play at DEFAULT_DB.
  struct RoleVolume {
    std::string_view role;
    double db;
  };
  static constexpr std::array<RoleVolume, 15> VOLUME{{
      {"player_step", -14}, {"enemy_step", -20}, {"bonk", -8},          {"combat_start", -4},
      {"meter_draw", -6},   {"meter_release", -6}, {"miss", -8},        {"dodge", -8},
      {"coin_pickup", -8},  {"item_active", -10}, {"denied", -8},       {"fall", 0},
      {"hole_break", 0},    {"goblin_damage", -5}, {"skelly_damage", -5},
  }};
  // Roles whose pitch is drawn from JITTER_LOW to JITTER_HIGH; every other role plays at 1.
  static constexpr std::array<std::string_view, 5> JITTER{"player_step", "enemy_step", "coin_pickup", "goblin_damage",
                                                          "skelly_damage"};
  static constexpr double JITTER_LOW = 0.92;
  static constexpr double JITTER_HIGH = 1.08;
  // A text in the manifest names a sound only under this folder of the packaged data.
  static constexpr std::string_view PACKAGED_PREFIX = "assets/";

  // The manifest's "sounds" and "music" sections are read from `manifest`, their files from `data`, when
  // the node enters the tree.
  SfxNode(std::unique_ptr<Audio> audio, const Dict& manifest, PackagedData data);

  void play(std::string_view role, double offset_db) override;
  void music(std::string_view name) override;
  void set_muted(bool on) override;
  bool has(std::string_view role) const;
  // Stops and empties every player and forgets the music.
  void stop_all();

  // Whether a music file of that format loops for that name.
  static bool loops(std::string_view name, SoundClip::Format format);

 protected:
  void entered_tree() override;

 private:
  struct Loaded {
    Audio::SoundId id;
    SoundClip::Format format;
  };

  std::vector<std::string> role_paths(const Value& entry) const;
  std::optional<Loaded> load(const std::string& path);
  size_t take_player();

  std::unique_ptr<Audio> audio_;
  Dict sounds_;
  Dict music_files_;
  PackagedData data_;
  bool muted_ = false;
  std::map<std::string, std::vector<Audio::SoundId>, std::less<>> roles_;
  std::map<std::string, Loaded, std::less<>> music_loaded_;
  size_t next_index_ = 0;
  Rng rng_;
  std::string music_name_;
  bool held_ = false;
};

}  // namespace game
