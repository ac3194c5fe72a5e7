// The play scene on the fixed seed of the fixture, played through the offscreen host's frames with the SDL events
// a window would get until the hero dies or reaches floor 3. The browser's check plays the same seed with DOM
// events and must record the same letters. When a change of the rules moves them, the test writes the new fixture
// where its failure says; replacing the fixture with it is a commit of its own.
#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/play_through.hpp"
#include "base/hash.hpp"
#include "base/json_readers.hpp"
#include "offscreen_host_test.hpp"
#include "platform/key.hpp"

namespace game {
namespace {

constexpr const char* FIXTURE = GAME_FIXTURES "/play_through.txt";

// The fixture's "name value" lines, without its comments.
std::map<std::string, std::string> read_fixture() {
  std::map<std::string, std::string> fields;
  std::ifstream file(FIXTURE);
  for (std::string line; std::getline(file, line);) {
    const size_t space = line.find(' ');
    if (line.starts_with("#") || space == std::string::npos) continue;
    fields[line.substr(0, space)] = line.substr(space + 1);
  }
  return fields;
}

void push_key(const KeyStroke& stroke) {
  const SDL_Keycode key = SDL_GetKeyFromName(std::string(key_name(stroke.key)).c_str());
  ASSERT_NE(key, SDLK_UNKNOWN) << key_name(stroke.key);
  SDL_Event event{};
  event.key.type = stroke.down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = stroke.down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

using PlayThroughHostTest = testkit::OffscreenHostAt<2>;

TEST_F(PlayThroughHostTest, TheFixedSeedPlaysToItsEndAndItsLettersReplay) {
  std::map<std::string, std::string> expected = read_fixture();
  const std::optional<int64_t> seed = read_int_text(expected["seed"]);
  ASSERT_TRUE(seed.has_value()) << "no seed in " << FIXTURE;
  PlayThrough play(*seed);
  while (play.more()) {
    for (const KeyStroke& stroke : play.next_keys()) push_key(stroke);
    host().step(play.tree(), PlayThrough::DT);
  }
  ASSERT_TRUE(play.ended()) << "the run neither ended nor reached floor 3; letters " << play.letters();

  const PlayThrough::Replayed replayed = play.replayed();
  EXPECT_EQ(replayed.letters, play.letters());
  EXPECT_EQ(replayed.state_hash, play.state_hash());
  const std::string hash = hex8(play.state_hash());
  const std::string challenges = fmt::format("{}", fmt::join(play.challenges(), " "));
  if (play.letters() == expected["letters"] && hash == expected["state_hash"] && challenges == expected["challenges"]) {
    return;
  }
  const std::string written = ::testing::TempDir() + "play_through.txt";
  std::ofstream out(written);
  std::ifstream fixture(FIXTURE);
  for (std::string line; std::getline(fixture, line) && line.starts_with("#");) out << line << '\n';
  out << "seed " << *seed << "\nletters " << play.letters() << "\nstate_hash " << hash << "\nchallenges " << challenges
      << '\n';
  ADD_FAILURE() << "the run moved from the fixture\nexpected: " << expected["letters"] << ' ' << expected["state_hash"]
                << " (" << expected["challenges"] << ")\n  actual: " << play.letters() << ' ' << hash << " ("
                << challenges << ")\nthe new fixture is in " << written;
}

}  // namespace
}  // namespace game
