/*
 * Checks the host's frame loop and its drawing on an offscreen window at scale 1. A counting node
 * ends the run by calling quit from inside a frame, and its small rectangle is read back from the
 * captured view.
 */
#include "platform/host.hpp"

#include <gtest/gtest.h>

#include "offscreen_host_test.hpp"
#include "platform/letter_box.hpp"

namespace game {
namespace {

class Counter : public Node {
 public:
  Counter(Host& host, int32_t frames) : host_(host), frames_(frames) {}

  int32_t processed = 0;
  double seconds = 0.0;

 protected:
  void process(double dt) override {
    ++processed;
    seconds += dt;
    // The count rises before this check, so with frames 0 the first frame does not match and the
    // host keeps running.
    if (processed == frames_) host_.quit();
  }
  void draw(Canvas& canvas) override { canvas.fill_rect({10, 20, 3, 2}, Color::hex(0xE5B083)); }

 private:
  Host& host_;
  int32_t frames_;
};

using HostTest = testkit::OffscreenHostTest;

TEST_F(HostTest, TheLoopCallsTheTreeOnceAFrameUntilQuit) {
  SceneTree tree;
  Counter& counter = tree.root().add<Counter>(host(), 3);
  host().run(tree);
  EXPECT_EQ(counter.processed, 3);
  EXPECT_GE(counter.seconds, 0.0);
}

TEST_F(HostTest, EachFrameDrawsTheTreeIntoTheLogicalView) {
  SceneTree tree;
  tree.root().add<Counter>(host(), 0);
  host().step(tree, 0.0);
  const Image view = host().capture_view();
  ASSERT_EQ(view.width(), LetterBox::VIEW_W);
  ASSERT_EQ(view.height(), LetterBox::VIEW_H);
  // The rectangle covers x 10 to 12 and y 20 to 21, so these are two opposite corners and x 13 is
  // just outside.
  EXPECT_EQ(view.pixel(10, 20), (Image::Pixel{0xE5, 0xB0, 0x83, 255}));
  EXPECT_EQ(view.pixel(12, 21), (Image::Pixel{0xE5, 0xB0, 0x83, 255}));
  EXPECT_EQ(view.pixel(13, 21), (Image::Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace game
