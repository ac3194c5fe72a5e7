// The corpus file: what a replay is written as, that it reads back whole, and the lines it refuses.
#include <gtest/gtest.h>

#include <string>

#include "corpus_text.hpp"

namespace game::corpus {
namespace {

// Holds a negative number in the record, a hash with a leading zero, and the highest and lowest
// 32-bit values, so that lost digits or padding would show.
const CorpusReplay STORED{7, R"({"version":36,"seed":-9})", {{0x0c1f5e2a, 0x9b77d310}, {0xffffffff, 0}}};

TEST(CorpusTextTest, AReplayIsWrittenAsItsRecordLineAndOneLineOfHashesPerLetter) {
  EXPECT_EQ(corpus_replay_text(STORED),
            "replay 7 {\"version\":36,\"seed\":-9}\n"
            "0c1f5e2a 9b77d310\n"
            "ffffffff 00000000\n");
}

TEST(CorpusTextTest, ReplaysReadBackWholeBetweenComments) {
  // A replay without steps is written as its header line alone and has to come back with an empty
  // step list.
  const CorpusReplay bare{8, "{}", {}};
  const std::string text = "# a comment\n" + corpus_replay_text(STORED) + "\n# another\n" + corpus_replay_text(bare);
  const CorpusRead read = read_corpus(text);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.replays.size(), 2u);
  EXPECT_EQ(read.replays[0], STORED);
  EXPECT_EQ(read.replays[1], bare);
}

TEST(CorpusTextTest, ALineThatCannotStandWhereItIsStopsTheReadingWithItsNumber) {
  const std::string header = "replay 1 {}\n";
  struct Case {
    std::string text;
    std::string error;
  };
  // The step cases are a hash of seven digits, a capital digit, a letter in front, a third field
  // and a missing second hash.
  const Case cases[] = {
      {"00000000 00000000\n", "line 1: a line before the first replay: 00000000 00000000"},
      {"replay x {}\n", "line 1: unreadable replay header"},
      {"replay 1\n", "line 1: unreadable replay header"},
      {"replay 1 \n", "line 1: unreadable replay header"},
      {header + "0000000 00000000\n", "line 2: unreadable step"},
      {header + "0000000A 00000000\n", "line 2: unreadable step"},
      {header + "N 00000000 00000000\n", "line 2: unreadable step"},
      {header + "00000000 00000000 1\n", "line 2: unreadable step"},
      {header + "00000000\n", "line 2: unreadable step"},
  };
  for (const Case& c : cases) {
    const CorpusRead read = read_corpus(c.text);
    // Only the start is compared, because the error goes on with the text of the bad line, which
    // most cases leave out.
    EXPECT_TRUE(read.error.starts_with(c.error)) << c.text << "gave: " << read.error;
  }
}

}  // namespace
}  // namespace game::corpus
