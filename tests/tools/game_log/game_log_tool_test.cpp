// The game_log tool end to end: each case runs the program and reads its exit code and both outputs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/log/game_log.hpp"
#include "temp_folder.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// WEXITSTATUS yields 0 to 255, so the -1 that run() stores for a process ended by a signal can't
// pass for an expected 0 or 1.
struct Ran {
  int code = -1;
  std::string out;
  std::string err;
};

// Opened as binary so that outputs are compared byte for byte. A file that cannot be opened reads
// as an empty string instead of throwing.
std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Makes one shell word of an argument. Inside single quotes a POSIX shell treats nothing but the
// quote itself as special, so each quote closes the word, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'. An empty argument becomes '' and still counts as one.
std::string quoted(const std::string& argument) {
  std::string text = "'";
  for (char c : argument) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

class GameLogToolTest : public ::testing::Test {
 protected:
  // Runs the tool through the shell and waits for it. Both outputs go to fixed names in the test's
  // folder and are overwritten by the next run, so their text is read into the result before
  // returning; an earlier Ran stays valid after a later run.
  Ran run(const std::vector<std::string>& arguments) const {
    std::string command = GAME_LOG_TOOL;
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    const fs::path out = folder.path() / "stdout.txt";
    const fs::path err = folder.path() / "stderr.txt";
    // std::system returns a wait status, not an exit code, which is why the next line unpacks it.
    const int status = std::system((command + " >" + quoted(out.string()) + " 2>" + quoted(err.string())).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_all(out), read_all(err)};
  }

  // Returns the full path, ready to pass as an argument. The name matters as well as the text,
  // because the tool builds its output names from it.
  std::string file(const std::string& name, const std::string& text) const {
    folder.write(name, text);
    return (folder.path() / name).string();
  }

  static std::string fixture(const std::string& name) { return read_all(fs::path(GAME_FIXTURES) / "game_log" / name); }

  // GoogleTest builds a new fixture object for each test, so no two tests share this folder
  // object.
  testkit::TempFolder folder;
};

const std::string USAGE_START = "usage: game_log";
// Just the body of the message: the failure loop adds the "game_log: " prefix and the line end.
const std::string NO_INPUT = "no input (a replay JSON, a .run.json run file, a share code or seed=N inputs=...)";

TEST_F(GameLogToolTest, TheSeedFormPrintsTheMarkdownLogOfThatRun) {
  const Ran ran = run({"seed=7", "inputs=NNES"});
  EXPECT_EQ(ran.code, 0);
  EXPECT_TRUE(ran.out.starts_with("# Game log: Run, seed 7\n")) << ran.out;
  // Exactly one line end closes the log.
  EXPECT_TRUE(ran.out.ends_with("\n") && !ran.out.ends_with("\n\n"));
}

// The log of the replay file is the reference. The run file has to match it byte for byte, while
// the share code is checked only for a clean exit. The calls also mix the spellings "--formats
// json" and "--formats=json", and a bare path with --in=.
TEST_F(GameLogToolTest, AReplayFileARunFileAndACodeGiveTheSameLog) {
  const std::string replay_text = fixture("duel_run.replay.json");
  const ReplayRecord record = Replay::parse_text(replay_text);
  const std::string replay = file("duel.json", replay_text);
  const std::string bundle = file("duel.run.json", write_json(GameLog::bundle(record, "test")));
  const Ran from_replay = run({replay, "--formats", "json"});
  EXPECT_EQ(from_replay.code, 0) << from_replay.err;
  EXPECT_EQ(run({"--in=" + bundle, "--formats=json"}).out, from_replay.out);
  EXPECT_EQ(run({Replay::encode_dict(record), "--formats=md"}).code, 0);
  EXPECT_TRUE(parse_json(from_replay.out).has_value());
  // The two sides of a diff may be different kinds of input: here a replay against a run file made
  // from the same record.
  const Ran agreed = run({replay, "--diff", bundle});
  EXPECT_EQ(agreed.code, 0);
  EXPECT_EQ(agreed.out, "game log diff: the logs agree (spans, cues and metrics)\n");
}

// The input holds plain replay text under a .run.json name, so the content decides how it is read
// and the ending serves only to form the base name "a". Format names ignore case, the files are
// reported in the order asked for, and the missing folders new/logs are created.
TEST_F(GameLogToolTest, WritesEachFormatUnderTheInputsBaseName) {
  const std::string replay = file("a.run.json", fixture("quiet_run.replay.json"));
  const fs::path out = folder.path() / "new" / "logs";
  const Ran ran = run({replay, "--formats=json,MD,trace", "--out", out.string()});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.out, "game_log: wrote " + (out / "a.log.json").string() + "\ngame_log: wrote " +
                         (out / "a.md").string() + "\ngame_log: wrote " + (out / "a.trace.json").string() + "\n");
  EXPECT_TRUE(read_all(out / "a.md").starts_with("# Game log: Run, seed 2\n"));
  EXPECT_TRUE(parse_json(read_all(out / "a.log.json")).has_value());
  EXPECT_TRUE(parse_json(read_all(out / "a.trace.json")).has_value());
}

// Known endings are cut off, but .log is not one of them, so d.log gives d.log.md. Without
// --formats the tool writes just the Markdown file.
TEST_F(GameLogToolTest, BaseNamesDropTheFirstInputEnding) {
  const std::string text = fixture("quiet_run.replay.json");
  const fs::path out = folder.path() / "out";
  for (const auto& [name, base] : std::vector<std::pair<std::string, std::string>>{
           {"a.run.json", "a"}, {"b.mission.json", "b"}, {"c.txt", "c"}, {"d.log", "d.log"}}) {
    EXPECT_EQ(run({file(name, text), "--out=" + out.string()}).out,
              "game_log: wrote " + (out / (base + ".md")).string() + "\n");
  }
  // A share code has no file name to take a base from, so the output is called run-5.
  EXPECT_EQ(run({"MIF-5-0-1-N_242G30AAA01110410003311", "--out=" + out.string()}).out,
            "game_log: wrote " + (out / "run-5.md").string() + "\n");
}

TEST_F(GameLogToolTest, ADivergingReplayWarnsAndStillPrintsItsLog) {
  Dict record = Replay::parse_text(fixture("quiet_run.replay.json"));
  // Any replay whose final state hashes to something else now diverges. The expected value 1 is
  // printed as eight digits; the check stops after "got " so that the real hash isn't pinned here.
  record.set("state_hash", 1);
  const std::string replay = file("changed.json", write_json(record));
  const Ran ran = run({replay});
  EXPECT_EQ(ran.code, 0);
  EXPECT_TRUE(ran.out.starts_with("# Game log:"));
  EXPECT_TRUE(ran.err.starts_with("game_log: " + replay + ": DIVERGED (final_hash) at step -1: expected 00000001, got "))
      << ran.err;
}

// The log comes from the snapshot in the file instead of a new run of the replay. The snapshot's
// header holds nothing but a seed, so v0, dev and v1 are what the log prints for details the
// header lacks; the replay's own version 30 is not used for them.
TEST_F(GameLogToolTest, AnOldRunFileShowsItsSavedLog) {
  const Dict old_file{{"kind", "mh_mission"},
                      {"replay", Dict{{"version", 30}, {"seed", 5}}},
                      {"snapshot", Dict{{"header", Dict{{"seed", 5}}}, {"cues", Array{}}}}};
  const std::string path = file("old.mission.json", write_json(old_file));
  const Ran ran = run({path});
  EXPECT_EQ(ran.code, 0);
  EXPECT_EQ(ran.err, "game_log: " + path + ": an older replay version; showing the log saved in the file\n");
  EXPECT_NE(ran.out.find("- replay v0, build dev, log v1 (saved in the file)\n"), std::string::npos);
}

// The second and third argument lists would fail without --help, one for its format and one for
// its two inputs.
TEST_F(GameLogToolTest, HelpAnywhereComesBeforeEverythingElse) {
  // The first list names its type to fix the element type of the whole braced list; the others
  // convert to it.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"--formats=pdf", "--help"}, {"a", "b", "--help"}}) {
    const Ran ran = run(arguments);
    EXPECT_EQ(ran.code, 0);
    EXPECT_TRUE(ran.out.starts_with(USAGE_START));
    for (const char* option : {"--in", "--out", "--formats", "--diff", "json", "md", "trace"}) {
      EXPECT_NE(ran.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(ran.err, "");
  }
}

struct FailureCase {
  std::vector<std::string> arguments;
  std::string message;
};

// A failure leaves one line on the error output and nothing on the standard output. Note that --in
// and a bare path count as the same kind of input, so giving the same file both ways is still one
// too many.
TEST_F(GameLogToolTest, FailuresSayWhyAndExitWithOne) {
  // A valid input, so that the cases using it can fail only because of their other arguments.
  const std::string replay = file("r.json", fixture("quiet_run.replay.json"));
  const std::vector<FailureCase> cases = {
      {{"--bogus=1"}, "unknown option --bogus"},
      {{replay, "--out"}, "--out needs a value"},
      {{replay, "other"}, "more than one input: other"},
      {{"--in", replay, replay}, "more than one input: " + replay},
      {{replay, "seed=4"}, "give either an input or seed=/inputs=, not both"},
      {{}, NO_INPUT},
      {{"--formats=md"}, NO_INPUT},
      {{"hello"}, "hello: not a replay, run file or share code"},
      {{"{x"}, "{x: not JSON"},
      {{"seed=0"}, "seed=0: bad seed=/inputs= form"},
      {{"MHE-1-0-1-N"}, "MHE-1-0-1-N: an older share code, refused"},
      {{replay, "--formats="}, "no formats"},
      {{replay, "--formats=md,pdf"}, "unknown format: pdf (json, md, trace)"},
      {{replay, "--diff", "nonsense"}, "nonsense: not a replay, run file or share code"},
  };
  for (const FailureCase& failure : cases) {
    const Ran ran = run(failure.arguments);
    // The message is streamed to tell which case of the loop failed.
    EXPECT_EQ(ran.code, 1) << failure.message;
    EXPECT_EQ(ran.err, "game_log: " + failure.message + "\n");
    EXPECT_EQ(ran.out, "");
  }
}

TEST_F(GameLogToolTest, AFailedWriteIsAFailure) {
  const std::string replay = file("r.json", fixture("quiet_run.replay.json"));
  const fs::path full = folder.path() / "full";
  fs::create_directories(full);
  // Opening /dev/full succeeds and writing to it fails with "No space left on device", so this
  // reaches errors that appear only once data is written or flushed. The link must be called r.md,
  // the name the tool derives from r.json.
  fs::create_symlink("/dev/full", full / "r.md");
  const Ran disk_full = run({replay, "--out", full.string()});
  EXPECT_EQ(disk_full.code, 1);
  EXPECT_EQ(disk_full.err, "game_log: cannot write " + (full / "r.md").string() + " (No space left on device)\n");
  EXPECT_EQ(disk_full.out, "");

  // A plain file can't be the parent of a folder, so creating the output folder fails before any
  // log is written.
  const std::string plain_file = file("plain", "text");
  const Ran under_file = run({replay, "--out", plain_file + "/logs"});
  EXPECT_EQ(under_file.code, 1);
  EXPECT_EQ(under_file.err, "game_log: cannot create " + plain_file + "/logs\n");

  const fs::path taken = folder.path() / "taken";
  // A folder already sits where the log should go, so here it is the opening of the file that
  // fails.
  fs::create_directories(taken / "r.md");
  const Ran is_folder = run({replay, "--out", taken.string()});
  EXPECT_EQ(is_folder.code, 1);
  EXPECT_EQ(is_folder.err, "game_log: cannot write " + (taken / "r.md").string() + " (Is a directory)\n");
}

}  // namespace
}  // namespace game
