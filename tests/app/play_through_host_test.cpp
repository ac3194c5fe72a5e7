// The plays of the fixture, each through the offscreen host's frames with the SDL events a window would get until
// the hero has died, the score card has shown, and a restart from the card has begun a new run. The browser's check plays them with DOM events and must answer the same
// challenges and record the same letters. When a change of the rules moves them, the test writes the new fixture
// where its failure says; replacing the fixture with it is a commit of its own.
#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/play_through.hpp"
#include "base/hash.hpp"
#include "offscreen_host_test.hpp"
#include "platform/key.hpp"
#include "platform/sdl/sdl_keys.hpp"

namespace game {
namespace {

constexpr const char* FIXTURE = GAME_FIXTURES "/play_through.txt";

// One play of the fixture: its "play" line's query and its other "name value" lines.
struct FixturePlay {
  std::string query;
  std::map<std::string, std::string> fields;
};

struct Fixture {
  std::vector<std::string> comments;
  std::vector<FixturePlay> plays;
};

Fixture read_fixture() {
  Fixture fixture;
  std::ifstream file(FIXTURE);
  for (std::string line; std::getline(file, line);) {
    const size_t space = line.find(' ');
    if (line.starts_with("#")) fixture.comments.push_back(line);
    if (line.starts_with("#") || space == std::string::npos) continue;
    const std::string name = line.substr(0, space);
    const std::string value = line.substr(space + 1);
    if (name == "play") {
      fixture.plays.push_back({value, {}});
    } else if (!fixture.plays.empty()) {
      fixture.plays.back().fields[name] = value;
    }
  }
  return fixture;
}

void push_key(const KeyStroke& stroke) {
  const SDL_Keycode key = sdl_keycode_of(stroke.key);
  ASSERT_NE(key, SDLK_UNKNOWN) << key_name(stroke.key);
  SDL_Event event{};
  event.key.type = stroke.down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = stroke.down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

using PlayThroughHostTest = testkit::OffscreenHostTest;

TEST_F(PlayThroughHostTest, TheFixturesPlaysEndWithTheirLettersAndReplay) {
  const Fixture fixture = read_fixture();
  ASSERT_FALSE(fixture.plays.empty()) << "no play in " << FIXTURE;
  std::ostringstream rewritten;
  for (const std::string& comment : fixture.comments) rewritten << comment << '\n';
  bool moved = false;
  for (const FixturePlay& expected : fixture.plays) {
    SCOPED_TRACE(expected.query);
    const std::optional<PlayThrough::Setup> setup = PlayThrough::setup_from_query(expected.query);
    ASSERT_TRUE(setup.has_value());
    PlayThrough play(*setup);
    while (play.more()) {
      for (const KeyStroke& stroke : play.next_keys()) push_key(stroke);
      host().step(play.tree(), PlayThrough::DT);
    }
    ASSERT_TRUE(play.ended()) << "the run did not end on its card and restart; letters " << play.letters();
    EXPECT_EQ(play.game().run->depth, 1) << "the restart begins a new run";
    EXPECT_TRUE(play.game().run->inputs.empty());

    const PlayThrough::Replayed replayed = play.replayed();
    EXPECT_EQ(replayed.letters, play.letters());
    EXPECT_EQ(replayed.state_hash, play.state_hash());
    const std::map<std::string, std::string> actual = {
        {"letters", play.letters()},
        {"state_hash", hex8(play.state_hash())},
        {"challenges", fmt::format("{}", fmt::join(play.challenges(), " "))},
        {"card", play.card()},
    };
    rewritten << "\nplay " << expected.query << "\nchallenges " << actual.at("challenges") << "\nletters "
              << actual.at("letters") << "\nstate_hash " << actual.at("state_hash") << "\ncard " << actual.at("card")
              << '\n';
    if (actual == expected.fields) continue;
    moved = true;
    ADD_FAILURE() << "the play moved from the fixture\nexpected: " << fmt::format("{}", expected.fields)
                  << "\n  actual: " << fmt::format("{}", actual);
  }
  if (!moved) return;
  const std::string written = ::testing::TempDir() + "play_through.txt";
  std::ofstream(written) << rewritten.str();
  ADD_FAILURE() << "the new fixture is in " << written;
}

}  // namespace
}  // namespace game
