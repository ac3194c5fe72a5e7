/*
 * Turns role and music names into calls on the audio device. On entering the tree it decodes each
 * role's files into a list of sounds, and play draws one of them for a voice taken from a ring of
 * POOL players. Music goes through a separate player, and its files are decoded on first request.
 * Muting holds back new requests but leaves the name of the music in place, so it can start later.
 */
#include "ui/board/sfx_node.hpp"

#include <algorithm>

namespace game {
namespace {

double volume_of(std::string_view role) {
  const auto* found = std::find_if(SfxNode::VOLUME.begin(), SfxNode::VOLUME.end(),
                                   [&](const SfxNode::RoleVolume& entry) { return entry.role == role; });
  return found == SfxNode::VOLUME.end() ? SfxNode::DEFAULT_DB : found->db;
}

bool jitters(std::string_view role) {
  return std::find(SfxNode::JITTER.begin(), SfxNode::JITTER.end(), role) != SfxNode::JITTER.end();
}

const Dict& section(const Dict& manifest, std::string_view key) {
  // Static, because the function returns a reference that must outlive the call when the section
  // is absent or not a dictionary.
  static const Dict EMPTY;
  const Dict* found = manifest.get(key).if_dict();
  return found ? *found : EMPTY;
}

}  // namespace

SfxNode::SfxNode(std::unique_ptr<Audio> audio, const Dict& manifest, PackagedData data)
    : audio_(std::move(audio)),
      sounds_(section(manifest, "sounds")),
      music_files_(section(manifest, "music")),
      data_(std::move(data)),
      rng_(static_cast<int64_t>(fresh_seed())) {
  set_pause_mode(PauseMode::Always);
}

void SfxNode::entered_tree() {
  // Entering the tree again rebuilds the roles from nothing, which decodes and adds their sounds
  // anew.
  roles_.clear();
  for (const auto& [role, entry] : sounds_) {
    std::vector<Audio::SoundId> variants;
    for (const std::string& path : role_paths(entry))
      if (std::optional<Loaded> sound = load(path)) variants.push_back(sound->id);
    // A role with no loadable file gets no entry, so play can count on at least one variant.
    if (!variants.empty()) roles_.emplace(role, std::move(variants));
  }
}

std::vector<std::string> SfxNode::role_paths(const Value& entry) const {
  std::vector<std::string> paths;
  if (const Array* list = entry.if_array()) {
    for (const Value& item : *list)
      if (const std::string* path = item.if_text()) paths.push_back(*path);
  } else if (const std::string* path = entry.if_text(); path && path->starts_with(PACKAGED_PREFIX)) {
    paths.push_back(*path);
  }
  return paths;
}

// Gives nothing when the file can't be read or decoded, and adds to the device only after both
// succeed.
std::optional<SfxNode::Loaded> SfxNode::load(const std::string& path) {
  const std::optional<std::string> bytes = data_.read(path);
  std::optional<SoundClip> clip = bytes ? SoundClip::decode(*bytes) : std::nullopt;
  if (!clip) return std::nullopt;
  return Loaded{audio_->add(*clip, path), clip->format};
}

bool SfxNode::has(std::string_view role) const { return roles_.contains(role); }

void SfxNode::play(std::string_view role, double offset_db) {
  const auto found = roles_.find(role);
  if (muted_ || found == roles_.end()) return;
  const size_t player = take_player();
  const std::vector<Audio::SoundId>& variants = found->second;
  const Audio::SoundId sound = variants[static_cast<size_t>(rng_.range(0, static_cast<int64_t>(variants.size()) - 1))];
  // A draw of 0.5 gives 0.92 + 0.16 * 0.5 = 1.0, the unshifted pitch.
  const double pitch = jitters(role) ? JITTER_LOW + (JITTER_HIGH - JITTER_LOW) * rng_.unit() : 1.0;
  audio_->start_voice(player, sound, volume_of(role) + offset_db, pitch);
}

// The first silent player in ring order from the next index; when all sound, the one at the next index.
size_t SfxNode::take_player() {
  size_t taken = next_index_;
  for (size_t step = 0; step < POOL; ++step) {
    const size_t player = (next_index_ + step) % POOL;
    if (!audio_->voice_sounding(player)) {
      taken = player;
      break;
    }
  }
  // With next_index_ 8, players 8 and 9 sounding and 0 silent, player 0 is taken and the next
  // search starts at 1.
  next_index_ = (taken + 1) % POOL;
  return taken;
}

void SfxNode::music(std::string_view name) {
  // The same name is left to play on, but starts again once its music has ended.
  if (name == music_name_ && audio_->music_sounding()) return;
  music_name_ = std::string(name);
  audio_->stop_music();
  // A name asked for while muted is only remembered, and is started when the mute is lifted.
  held_ = muted_ && !name.empty();
  if (name.empty() || muted_) return;
  const std::string* path = music_files_.get(name).if_text();
  if (path == nullptr) return;
  // Kept by path, so names that share a file share one sound; a failed load isn't kept and is
  // tried again on the next request.
  auto loaded = music_loaded_.find(*path);
  if (loaded == music_loaded_.end()) {
    const std::optional<Loaded> sound = load(*path);
    if (!sound) return;
    loaded = music_loaded_.emplace(*path, *sound).first;
  }
  audio_->start_music(loaded->second.id, MUSIC_DB, loops(name, loaded->second.format));
}

bool SfxNode::loops(std::string_view name, SoundClip::Format format) {
  if (format == SoundClip::Format::OggVorbis) return name == "floor" || name == "elite";
  return name == "floor";
}

void SfxNode::set_muted(bool on) {
  muted_ = on;
  audio_->set_muted(on);
  if (!on && held_) music(music_name_);
}

void SfxNode::stop_all() {
  for (size_t player = 0; player < POOL; ++player) audio_->stop_voice(player);
  audio_->stop_music();
  // With name and hold both cleared, a later unmute starts nothing.
  music_name_.clear();
  held_ = false;
}

}  // namespace game
