/*
 * Checks how the desktop program's arguments become a DesktopOptions: a full command line, the
 * defaults, and the refusals. A refusal is an empty optional together with one exact text on the
 * error log, so the last test captures the log around each parse.
 */
#include "app/desktop_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"

namespace game {
namespace {

TEST(DesktopOptions, TheRunLinkAndTheOffscreenRunComeFromTheCommandLine) {
  // --data= and --server= have no check of their own below, but the parse succeeds only if they
  // are known options, since an unknown one refuses the whole line.
  const std::vector<std::string_view> arguments = {"--seed=-42",    "--mode=adventure",   "--floor=4",
                                                   "--boss=warden", "--data=/some/where", "--server=http://x",
                                                   "--offscreen",   "--frames=120",       "--capture=shot.png"};
  const std::optional<DesktopOptions> options = DesktopOptions::parse(arguments);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->start.seed, -42);
  EXPECT_EQ(options->start.mode, "adventure");
  // The floor stays text while the seed is already a number.
  EXPECT_EQ(options->start.floor, "4");
  EXPECT_EQ(options->start.boss, "warden");
  EXPECT_TRUE(options->offscreen);
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->capture, "shot.png");
  EXPECT_FALSE(options->help);
}

TEST(DesktopOptions, NoArgumentsOpenAWindowForAFreshRunUntilItIsClosed) {
  const std::optional<DesktopOptions> options = DesktopOptions::parse({});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->start.seed, 0);
  EXPECT_EQ(options->start.mode, "");
  EXPECT_FALSE(options->offscreen);
  // Zero frames stands for no limit. It can't be asked for by hand, since --frames=0 is refused
  // below.
  EXPECT_EQ(options->frames, 0);
  EXPECT_EQ(options->capture, "");
  EXPECT_TRUE(DesktopOptions::parse(std::vector<std::string_view>{"--help"})->help);
  // The link values stand as the page's parameters would: the play scene judges them.
  EXPECT_EQ(DesktopOptions::parse(std::vector<std::string_view>{"--mode=chess"})->start.mode, "chess");
}

TEST(DesktopOptions, RefusesWhatItCannotUseAndSaysWhy) {
  // Each case owns its strings because some are built at run time; parse() gets views of them.
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  // One byte past the limit. The expected reason is the length and not an unknown option, so the
  // length must be judged before the name.
  const std::string too_long(DesktopOptions::MAX_ARGUMENT_BYTES + 1, 'x');
  // The numeric rows sit just outside what is taken: 2147483648 is one more than the largest
  // 32-bit int, and the twenty nines exceed 64 bits. A flag given a value and a name in the wrong
  // case both count as unknown. The limits 64 and 4096 are spelled out in the reasons, so changing
  // a constant means changing its text here too.
  const Case cases[] = {
      {{"--seed=abc"}, "--seed= takes a whole number, not 'abc'"},
      {{"--seed="}, "--seed= takes a whole number, not ''"},
      {{"--seed=12x"}, "--seed= takes a whole number, not '12x'"},
      {{"--seed=99999999999999999999"}, "--seed= takes a whole number, not '99999999999999999999'"},
      {{"--frames=0"}, "--frames= takes a number of frames from 1 up, not '0'"},
      {{"--frames=-3"}, "--frames= takes a number of frames from 1 up, not '-3'"},
      {{"--frames=2147483648"}, "--frames= takes a number of frames from 1 up, not '2147483648'"},
      {{"--capture="}, "--capture= takes the name of a PNG file to write, not ''"},
      {{"--mode=" + std::string(65, 'm')}, "--mode= is longer than 64 characters and is not used"},
      {{"--offscreen=yes"}, "unknown option '--offscreen=yes'; --help lists the options"},
      {{"--Seed=1"}, "unknown option '--Seed=1'; --help lists the options"},
      {{"play"}, "unknown option 'play'; --help lists the options"},
      {{"--frames=3", too_long}, "an argument is longer than 4096 characters"},
      {std::vector<std::string>(DesktopOptions::MAX_ARGUMENTS + 1, "--offscreen"), "too many arguments: at most 64"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> arguments(c.arguments.begin(), c.arguments.end());
    // A new capture for each case keeps one case's text out of the next comparison.
    ErrorLogCapture log;
    EXPECT_EQ(DesktopOptions::parse(arguments), std::nullopt) << c.reason;
    // Comparing the whole list also fails when a second reason is logged.
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.reason});
  }
}

}  // namespace
}  // namespace game
