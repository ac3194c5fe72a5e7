/*
 * Synthesises the game's sound effects and music from tables of numbers. Both kinds take the same
 * path: add_blip sums waves into a mix of doubles, and clip_of turns the finished mix into 16-bit
 * mono samples. Effects list their blips directly, while a music piece lists notes that become one
 * blip each. Nothing depends on the clock or on outside randomness, so the same tables give the
 * same samples on each run.
 */
#include "sound_work.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace game::art {
namespace {

enum class Wave { Square, Triangle, Noise };

// One blip of an effect: a wave sweeping from one frequency to another (for noise: the brightness of a
// low-pass), starting and lasting in seconds, at a level from 0 to 1, with a quick attack and a fall.
struct Blip {
  Wave wave;
  double from_hz;
  double to_hz;
  // Counted from the start of the effect, so blips with overlapping times sound together.
  double start;
  double length;
  double level;
};

struct Effect {
  const char* role;
  // From 1 to 3, as it indexes VARIANT_PITCH.
  int variants;
  std::vector<Blip> blips;
};

// Variants keep the shape and move the pitch a little, so repeats do not sound like a machine.
constexpr double VARIANT_PITCH[] = {1.0, 1.07, 0.93};

// The order of rows matters for noise: sound_effects numbers the blips as it goes, so a row put in
// the middle changes the noise in those after it.
const std::vector<Effect>& effects() {
  using enum Wave;
  static const std::vector<Effect> table = {
      {"armor_damage", 1, {{Square, 600, 300, 0, 0.08, 0.5}, {Noise, 4000, 2000, 0, 0.1, 0.4}}},
      {"armor_pickup", 1, {{Square, 440, 880, 0, 0.1, 0.5}, {Triangle, 880, 880, 0.08, 0.1, 0.5}}},
      {"bonk", 1, {{Square, 180, 90, 0, 0.12, 0.6}}},
      {"chest_open", 1, {{Square, 300, 500, 0, 0.08, 0.5}, {Square, 500, 800, 0.08, 0.1, 0.5}}},
      {"coin_pickup", 3, {{Square, 988, 988, 0, 0.05, 0.45}, {Square, 1319, 1319, 0.05, 0.15, 0.45}}},
      {"combat_start", 1, {{Square, 220, 440, 0, 0.15, 0.5}, {Noise, 3000, 800, 0, 0.12, 0.3}}},
      {"crate_break", 1, {{Noise, 2000, 600, 0, 0.25, 0.6}, {Square, 120, 60, 0, 0.15, 0.4}}},
      {"critical_flash", 1, {{Triangle, 1200, 1800, 0, 0.1, 0.6}}},
      {"critical_hit", 1, {{Noise, 3000, 800, 0, 0.15, 0.6}, {Square, 300, 100, 0, 0.2, 0.5}}},
      {"dart", 1, {{Triangle, 1800, 600, 0, 0.08, 0.6}, {Noise, 5000, 3000, 0, 0.05, 0.2}}},
      {"denied", 1, {{Square, 160, 160, 0, 0.08, 0.5}, {Square, 120, 120, 0.1, 0.12, 0.5}}},
      {"dodge", 1, {{Noise, 1500, 4000, 0, 0.12, 0.4}, {Triangle, 600, 1200, 0, 0.1, 0.3}}},
      {"elite_blast", 1, {{Noise, 1500, 300, 0, 0.4, 0.7}, {Square, 90, 40, 0, 0.4, 0.5}}},
      {"elite_death", 1, {{Square, 400, 60, 0, 0.7, 0.5}, {Noise, 1200, 200, 0, 0.6, 0.4}}},
      {"elite_hurt", 1, {{Square, 260, 140, 0, 0.18, 0.6}}},
      {"elite_intro", 1, {{Square, 110, 110, 0, 0.3, 0.5}, {Square, 165, 165, 0.3, 0.4, 0.5}}},
      {"elite_tele", 1, {{Triangle, 300, 1500, 0, 0.3, 0.6}}},
      {"elite_warn", 1, {{Square, 880, 880, 0, 0.08, 0.4}, {Square, 880, 880, 0.12, 0.08, 0.4}}},
      {"enemy_death", 1, {{Square, 300, 80, 0, 0.3, 0.5}, {Noise, 1500, 400, 0, 0.15, 0.3}}},
      {"enemy_step", 3, {{Noise, 600, 400, 0, 0.05, 0.5}}},
      {"fall", 1, {{Triangle, 900, 150, 0, 0.5, 0.6}}},
      {"fighter_skill", 1, {{Square, 330, 660, 0, 0.15, 0.5}, {Triangle, 660, 990, 0.1, 0.15, 0.5}}},
      {"goblin_damage", 3, {{Square, 420, 260, 0, 0.1, 0.5}, {Noise, 2500, 1000, 0, 0.06, 0.3}}},
      {"health_pickup", 1,
       {{Triangle, 523, 523, 0, 0.08, 0.5}, {Triangle, 659, 659, 0.06, 0.08, 0.5}, {Triangle, 784, 784, 0.12, 0.1, 0.5}}},
      {"hole_break", 1, {{Noise, 800, 200, 0, 0.35, 0.6}, {Square, 100, 50, 0, 0.3, 0.4}}},
      {"item_active", 1, {{Triangle, 700, 1400, 0, 0.15, 0.6}}},
      {"item_pick", 1, {{Square, 660, 660, 0, 0.05, 0.45}, {Square, 880, 880, 0.05, 0.08, 0.45}}},
      {"key_pickup", 1, {{Triangle, 1047, 1047, 0, 0.06, 0.55}, {Triangle, 1568, 1568, 0.06, 0.12, 0.55}}},
      {"meter_draw", 1, {{Triangle, 200, 800, 0, 0.25, 0.5}}},
      {"meter_release", 1, {{Square, 800, 300, 0, 0.1, 0.5}}},
      {"miss", 1, {{Noise, 2500, 1200, 0, 0.1, 0.4}, {Triangle, 500, 300, 0, 0.08, 0.3}}},
      {"player_damage", 3, {{Square, 200, 110, 0, 0.15, 0.55}, {Noise, 2000, 600, 0, 0.1, 0.35}}},
      {"player_dead", 1,
       {{Square, 392, 392, 0, 0.15, 0.45},
        {Square, 330, 330, 0.15, 0.15, 0.45},
        {Square, 262, 262, 0.3, 0.15, 0.45},
        {Square, 196, 150, 0.45, 0.3, 0.45}}},
      {"player_step", 3, {{Noise, 900, 600, 0, 0.05, 0.5}}},
      {"potion_use", 1, {{Triangle, 400, 900, 0, 0.1, 0.5}, {Triangle, 500, 1000, 0.1, 0.1, 0.5}}},
      {"skelly_damage", 3, {{Noise, 3500, 2000, 0, 0.06, 0.4}, {Triangle, 900, 500, 0, 0.08, 0.45}}},
      {"spike_trigger", 1, {{Noise, 5000, 3000, 0, 0.08, 0.4}, {Square, 1500, 700, 0, 0.06, 0.4}}},
      {"stairs_unlock", 1,
       {{Triangle, 523, 523, 0, 0.08, 0.5}, {Triangle, 784, 784, 0.08, 0.08, 0.5}, {Triangle, 1047, 1047, 0.16, 0.15, 0.5}}},
  };
  return table;
}

// Seconds over which a blip rises from silence; starting at full level would click.
constexpr double ATTACK = 0.004;
// Seconds of silence added after each effect.
constexpr double TAIL = 0.02;
// A full-level sample of 1.0 becomes 26213, which leaves a fifth of the 16-bit range free.
constexpr double PEAK = 0.8 * 32767.0;

// A fixed noise sequence, so the generated files are the same on every run.
class Noise {
 public:
  // The multiplier spreads neighbouring seeds, such as 1 and 2, to distant starting states.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // Steps a linear congruential generator, whose state wraps at 32 bits by design. Its low bits
  // are the least random, so the lowest 8 are dropped; the other 24 map to -1 up to just under 1.
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Adds one blip into the mix; phase is carried so a sweep stays smooth.
void add_blip(std::vector<double>& mix, const Blip& blip, double pitch, uint32_t seed) {
  const auto first = static_cast<size_t>(blip.start * SOUND_RATE);
  const auto count = static_cast<size_t>(blip.length * SOUND_RATE);
  // Only ever grows the mix, so a short blip added after a long one cuts nothing off.
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  Noise noise(seed);
  double phase = 0.0;
  double filtered = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SOUND_RATE;
    const double along = t / blip.length;
    // For a sweep from 600 to 300 Hz, halfway along gives 450 Hz before the pitch factor.
    const double hz = pitch * (blip.from_hz + (blip.to_hz - blip.from_hz) * along);
    phase = std::fmod(phase + hz / SOUND_RATE, 1.0);
    double sample = 0.0;
    switch (blip.wave) {
      case Wave::Square: sample = phase < 0.5 ? 0.6 : -0.6; break;
      // Phase 0 gives 1, phase 0.5 gives -1 and phase 0.75 gives 0.
      case Wave::Triangle: sample = 4.0 * std::abs(phase - 0.5) - 1.0; break;
      case Wave::Noise: {
        // One-pole low-pass with hz as its cutoff. The factor stays between 0 and 1 for a positive
        // hz, so the filtered value moves part of the way to each new noise sample and cannot run
        // away. A lower hz moves it less and sounds duller.
        const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / SOUND_RATE);
        filtered += smoothing * (noise.next() - filtered);
        sample = filtered * 1.5;
        break;
      }
    }
    const double rise = std::min(1.0, t / ATTACK);
    // Squared, so halfway through a blip a quarter of its level is left, and it nears zero at the
    // end without a jump.
    const double fall = (1.0 - along) * (1.0 - along);
    mix[first + i] += sample * blip.level * rise * fall;
  }
}

// Clamps before scaling, because overlapping blips may add up to more than 1: a sum of 1.3 is
// stored as 26213, while -0.5 becomes -13106.
SoundClip clip_of(const std::vector<double>& mix, SoundClip::Format format) {
  SoundClip clip{format, SOUND_RATE, 1, {}};
  for (double value : mix) clip.samples.push_back(static_cast<int16_t>(std::clamp(value, -1.0, 1.0) * PEAK));
  return clip;
}

// Music: one note per step, semitones from A3 (220 Hz); a rest is NONE.
constexpr int NONE = -100;

// Both lines share the same steps, and the lead's count sets the length of the piece, so the bass
// should have as many entries. The floor piece has 32 steps of 0.3 seconds, 9.6 seconds in all.
struct Piece {
  std::string_view name;
  double step_seconds;
  bool loops;
  std::vector<int> lead;
  std::vector<int> bass;
};

const std::vector<Piece>& pieces() {
  const int _ = NONE;
  static const std::vector<Piece> table = {
      {"floor", 0.3, true,
       {0, _, 3, _, 7, _, 3, _, 5, _, 8, _, 7, _, 3, _, 0, _, 3, _, 7, _, 10, _, 8, _, 7, _, 5, _, 3, _},
       {-24, _, _, _, -24, _, _, _, -19, _, _, _, -19, _, _, _, -21, _, _, _, -21, _, _, _, -17, _, _, _, -19, _, _, _}},
      {"elite", 0.18, true,
       {0, 1, 0, _, 6, _, 7, _, 0, 1, 0, _, 3, _, 1, _, 0, 1, 0, _, 6, _, 7, _, 10, _, 8, _, 7, _, 6, _},
       {-24, _, -24, _, -24, _, -24, _, -23, _, -23, _, -23, _, -23, _, -24, _, -24, _, -24, _, -24, _, -18, _, -18, _, -17, _, -17, _}},
      {"death", 0.35, false, {7, 5, 3, 2, 0, _, -2, _, -5, _, _, _}, {-17, _, -19, _, -21, _, -24, _, -29, _, _, _}},
  };
  return table;
}

// Twelve semitones double the frequency: 12 gives 440 Hz and -24 gives 55 Hz.
double note_hz(int semitones) { return 220.0 * std::pow(2.0, semitones / 12.0); }

}  // namespace

std::vector<RoleSounds> sound_effects() {
  std::vector<RoleSounds> sounds;
  uint32_t seed = 1;
  for (const Effect& effect : effects()) {
    RoleSounds role{effect.role, {}};
    for (int variant = 0; variant < effect.variants; ++variant) {
      std::vector<double> mix;
      // The seed moves on with every blip, tonal ones included, so the variants of one effect
      // differ in their noise as well as their pitch.
      for (const Blip& blip : effect.blips) add_blip(mix, blip, VARIANT_PITCH[variant], seed++);
      mix.resize(mix.size() + static_cast<size_t>(TAIL * SOUND_RATE), 0.0);
      role.variants.push_back(clip_of(mix, SoundClip::Format::Wav));
    }
    sounds.push_back(std::move(role));
  }
  return sounds;
}

// A looping piece is exactly its steps long and its notes end inside their step, so its end meets its start.
SoundClip music_piece(std::string_view name) {
  const auto found = std::find_if(pieces().begin(), pieces().end(), [&](const Piece& piece) { return piece.name == name; });
  // An unknown name gives a default-made clip, not an error.
  if (found == pieces().end()) return {};
  const Piece& piece = *found;
  // Rounded down to whole samples, so that every step has the same length and the steps fill a
  // looping mix exactly.
  const auto step_samples = static_cast<size_t>(piece.step_seconds * SOUND_RATE);
  // A phrase played once gets room for its last notes to ring out.
  const size_t tail = piece.loops ? 0 : step_samples * 4;
  std::vector<double> mix(step_samples * piece.lead.size() + tail, 0.0);
  const auto add_line = [&](const std::vector<int>& notes, Wave wave, double level, double hold_steps) {
    for (size_t step = 0; step < notes.size(); ++step) {
      if (notes[step] == NONE) continue;
      const double hz = note_hz(notes[step]);
      // The start comes from the whole-sample step, not from step_seconds, so the rounding does
      // not build up into drift over a long piece.
      const Blip blip{wave, hz, hz, static_cast<double>(step * step_samples) / SOUND_RATE,
                      piece.step_seconds * hold_steps, level};
      std::vector<double> note;
      // The note gets its own buffer, silent up to its start, so an index in it is also a position
      // in the piece. Seed 0 has no effect here, since neither line uses noise.
      add_blip(note, blip, 1.0, 0);
      // What runs past the end wraps round to the beginning, which keeps a loop seamless. In the
      // elite piece the last bass note starts at step 30 of 32 and lasts 3.5 steps, so its final
      // 1.5 steps sound over the opening.
      for (size_t i = 0; i < note.size(); ++i) mix[i % mix.size()] += note[i];
    }
  };
  // Holding notes longer than a step lets them ring through the rests. Neighbours overlap when
  // their gap is shorter than the hold, as the lead's 1.8 steps do in the death piece's opening
  // run.
  add_line(piece.lead, Wave::Square, 0.25, 1.8);
  add_line(piece.bass, Wave::Triangle, 0.5, 3.5);
  return clip_of(mix, SoundClip::Format::OggVorbis);
}

}  // namespace game::art
