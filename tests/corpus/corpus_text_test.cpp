// The corpus file: what a run is written as, that it reads back whole, and the lines it refuses.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/attributes.hpp"
#include "corpus_text.hpp"

namespace game::corpus {
namespace {

CorpusRun edited_run() {
  CorpusRun run;
  run.number = 7;
  run.mode = "adventure";
  run.seed = -9000000001;
  run.rooms = true;
  run.interiors = false;
  run.floor = 4;
  run.stats = Attributes::max_stats();
  StatSet first = Attributes::clean_stats(run.stats);
  first.set("max_hp", 6);
  first.set("tell_time", 1.5);
  run.edits.push_back(EditEntry{0, first, true, false});
  StatSet second = Attributes::clean_stats(run.stats);
  second.set("skill_unlocked", false);
  run.edits.push_back(EditEntry{2, second, false, true});
  run.edits.push_back(EditEntry{3, Attributes::clean_stats(run.stats), true, true});
  run.steps = {{'D', 0x0c1f5e2a, 0x9b77d310}, {'N', 0xffffffff, 0}, {'D', 1, 2}, {'D', 3, 4}, {'2', 5, 6}};
  return run;
}

TEST(CorpusTextTest, ARunIsWrittenAsItsHeaderStatsEditsAndSteps) {
  const std::string text = corpus_run_text(edited_run());
  const size_t stats_end = text.find('\n', text.find('\n') + 1) + 1;
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "run 7 adventure seed -9000000001 rooms on interiors off floor 4\n");
  EXPECT_TRUE(text.substr(0, stats_end).find("\nstats {\"start_hp\":") != std::string::npos);
  EXPECT_EQ(text.substr(stats_end),
            "edit 0 immortal {\"max_hp\":6,\"tell_time\":1.5}\n"
            "edit 2 infinite_skill {\"skill_unlocked\":false}\n"
            "edit 3 immortal infinite_skill {}\n"
            "D 0c1f5e2a 9b77d310\n"
            "N ffffffff 00000000\n"
            "D 00000001 00000002\n"
            "D 00000003 00000004\n"
            "2 00000005 00000006\n");
}

TEST(CorpusTextTest, RunsReadBackWholeBetweenComments) {
  CorpusRun plain;
  plain.number = 8;
  plain.steps = {{'A', 10, 11}};
  const std::string text = "# a comment\n" + corpus_run_text(edited_run()) + "\n# another\n" + corpus_run_text(plain);
  const CorpusRead read = read_corpus(text);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.runs.size(), 2u);
  EXPECT_EQ(read.runs[0], edited_run());
  EXPECT_EQ(read.runs[1], plain);
}

TEST(CorpusTextTest, ALineThatCannotStandWhereItIsStopsTheReadingWithItsNumber) {
  const std::string header = "run 1 endless seed 1 rooms off interiors on floor 1\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"N 00000000 00000000\n", "line 1: a line before the first run: N 00000000 00000000"},
      {"run 1 endless seed 1 rooms yes interiors on floor 1\n", "line 1: unreadable run header"},
      {"run 1 tutorial seed 1 rooms off interiors on floor 1\n", "line 1: unreadable run header"},
      {header + "N 0000000 00000000\n", "line 2: unreadable step"},
      {header + "N 0000000A 00000000\n", "line 2: unreadable step"},
      {header + "Q 00000000 00000000\n", "line 2: unreadable step"},
      {header + "N 00000000 00000000 1\n", "line 2: unreadable step"},
      {header + "stats {}\n", "line 2: unreadable stats"},
      {header + "N 00000000 00000000\nstats {\"max_hp\":6}\n", "line 3: stats after the run's header"},
      {header + "N 00000000 00000000\nedit 0 {}\n", "line 3: an edit after the run's steps"},
      {header + "edit 0 {\"speed\":6}\n", "line 2: unreadable edit"},
      {header + "edit 0 mortal {}\n", "line 2: unreadable edit"},
      {header + "edit 0 infinite_skill immortal {}\n", "line 2: unreadable edit"},
      {header + "edit x {}\n", "line 2: unreadable edit"},
  };
  for (const Case& c : cases) {
    const CorpusRead read = read_corpus(c.text);
    EXPECT_TRUE(read.error.starts_with(c.error)) << c.text << "gave: " << read.error;
  }
}

}  // namespace
}  // namespace game::corpus
