/*
 * Follows a page's query text from single parameters to filled start options. The first test
 * covers splitting and decoding, the second the fields taken from a whole query, and the third the
 * length limit with the errors it logs.
 */
#include "platform/start_options.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/error_log.hpp"
#include "platform/page_query.hpp"

namespace game {
namespace {

TEST(PageQuery, TheFirstPairOfExactlyThatNameWinsDecoded) {
  struct Case {
    const char* query;
    const char* name;
    const char* value;
  };
  // An escaped plus (%2B) and a bare one both give a plus, so a bare one is not turned into a
  // space. Only the first = splits a pair, which keeps A=B whole.
  const Case cases[] = {
      {"?debug=1&debug=0", "debug", "1"},
      {"debug=0&debug=1", "debug", "0"},  // no question mark
      {"?replay=A=B", "replay", "A=B"},
      {"?replay=ab%2Bcd", "replay", "ab+cd"},
      {"?replay=ab+cd", "replay", "ab+cd"},
      {"?boss=%E2%98%83", "boss", "\xE2\x98\x83"},
      {"?floor=%zz%4", "floor", "%zz%4"},  // not escapes
      {"?=debug&debug=1", "debug", "1"},
      {"?=1", "", ""},                  // a piece that begins with "=" never matches
      {"?debug&x=1", "debug", ""},      // nor one without "="
      {"?Mode=adventure", "mode", ""},  // case counts
      {"?mode=", "mode", ""},
      {"?floor=3&&boss=warden&", "boss", "warden"},
      {"", "mode", ""},
  };
  // A missing name and an empty value both give empty text, so a caller cannot tell them apart
  // here.
  for (const Case& c : cases) EXPECT_EQ(query_param(c.query, c.name), c.value) << c.query << " " << c.name;
}

TEST(StartOptions, APageTakesItsRunLinkFromItsQuery) {
  const StartOptions options = StartOptions::from_query("?boss=warden&mode=adventure&floor=4&seed=9");
  EXPECT_EQ(options.mode, "adventure");
  EXPECT_EQ(options.floor, "4");
  EXPECT_EQ(options.boss, "warden");
  EXPECT_EQ(options.seed, 0);  // the page has no seed parameter
}

TEST(StartOptions, ALinkValueLongerThanAnyOfTheGameIsNotUsed) {
  ErrorLogCapture log;
  // The limit is inclusive: 64 characters pass and log nothing, 65 are refused. A refused boss
  // leaves the mode from the same query in place.
  const std::string longest(StartOptions::MAX_TEXT, 'a');
  EXPECT_EQ(StartOptions::link_text("mode", longest), longest);
  EXPECT_EQ(StartOptions::link_text("mode", longest + "a"), std::nullopt);
  const StartOptions options = StartOptions::from_query("?mode=endless&boss=" + longest + "b");
  EXPECT_EQ(options.mode, "endless");
  EXPECT_EQ(options.boss, "");
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"mode is longer than 64 characters and is not used",
                                                   "boss is longer than 64 characters and is not used"}));
}

}  // namespace
}  // namespace game
