/*
 * Checks that error reports go to standard error with the title in front, or untitled to the
 * innermost live ErrorLogCapture.
 */
#include "base/error_log.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ErrorLog, CaptureKeepsTheCallersExactTextWithoutTheTitle) {
  ErrorLog::set_title("Deepstair");
  ErrorLogCapture capture;
  ErrorLog::report("Fsm: refused move from idle to dead");
  ErrorLog::report("second");
  EXPECT_EQ(capture.texts(), (std::vector<std::string>{"Fsm: refused move from idle to dead", "second"}));
}

TEST(ErrorLog, NestedCapturesTakeTurns) {
  ErrorLogCapture outer;
  {
    // The inner capture ends with this block, after which reports reach the outer one again;
    // "inner" never does.
    ErrorLogCapture inner;
    ErrorLog::report("inner");
    EXPECT_EQ(inner.texts().size(), 1u);
  }
  ErrorLog::report("outer");
  EXPECT_EQ(outer.texts(), (std::vector<std::string>{"outer"}));
}

TEST(ErrorLog, PrintsTheTitleBeforeTheText) {
  // The title is set again here so that the test passes when run alone.
  ErrorLog::set_title("Deepstair");
  ::testing::internal::CaptureStderr();
  ErrorLog::report("Maze: no bypass");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Deepstair: Maze: no bypass\n");
}

}  // namespace
}  // namespace game
