// The screen transition's phases on a scripted clock, and its drawing node under the root.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "scripted_rng.hpp"
#include "temp_folder.hpp"
#include "ui/board/art.hpp"
#include "ui/play/transition.hpp"
#include "ui/play/transition_layer.hpp"

namespace game {
namespace {

using Phase = Transition::Phase;

// The transition keeps its phase, clock and action in static state shared by the process, so the
// fixture resets it on both sides of each test. Tests that set instant or speed do not put them
// back themselves.
class TransitionTest : public ::testing::Test {
 protected:
  TransitionTest() { Transition::reset(); }
  ~TransitionTest() override { Transition::reset(); }

  // A cover onto (10, 20) whose action notes the phase it ran in.
  void cover(std::string_view kind = "iris") {
    // With a null tree there is no node to advance the clock, so time passes through
    // Transition::step alone. The action reads the phase at the moment it runs, which lets a test
    // prove that the screen was already black.
    Transition::cover(kind, {10.0f, 20.0f}, [this] { ran.push_back(Transition::phase()); }, nullptr);
  }

  // One entry per run of the action, so the size also shows that it did not run twice.
  std::vector<Phase> ran;
};

// Progress is the covered share: it rises to 1 while closing and falls back to 0 while opening.
// Half of it at 0.275 s means a close of 0.55 s. The next step reaches 0.575 s, inside the hold,
// and the one after reaches 0.725 s, past its end.
TEST_F(TransitionTest, ACoverClosesHoldsRunsTheActionInBlackAndOpensFromTheCentreAskedFor) {
  cover();
  EXPECT_TRUE(Transition::busy());
  EXPECT_TRUE(Transition::pending());
  EXPECT_EQ(Transition::kind(), "iris");
  Transition::step(0.275);
  EXPECT_EQ(Transition::phase(), Phase::COVER);
  EXPECT_DOUBLE_EQ(Transition::progress(), 0.5);
  Transition::step(0.3);
  EXPECT_EQ(Transition::phase(), Phase::HOLD);
  EXPECT_EQ(Transition::progress(), 1.0);
  EXPECT_TRUE(ran.empty());
  Transition::step(0.15);
  EXPECT_EQ(Transition::phase(), Phase::BLACK);
  EXPECT_EQ(ran, std::vector<Phase>{Phase::BLACK});
  EXPECT_EQ(Transition::progress(), 1.0);

  Transition::uncover({40.0f, 50.0f});
  EXPECT_FALSE(Transition::pending());
  EXPECT_EQ(Transition::phase(), Phase::UNCOVER);
  EXPECT_EQ(Transition::center(), (Vec2{40.0f, 50.0f}));
  // Opening also lasts 0.55 s: 0.1375 is a quarter of that, which leaves 0.75 covered. Adding 0.42
  // makes 0.5575, just past the end.
  Transition::step(0.1375);
  EXPECT_DOUBLE_EQ(Transition::progress(), 0.75);
  Transition::step(0.42);
  EXPECT_EQ(Transition::phase(), Phase::IDLE);
  EXPECT_FALSE(Transition::busy());
  EXPECT_EQ(Transition::kind(), "");
  EXPECT_EQ(Transition::progress(), 0.0);
  EXPECT_EQ(ran.size(), 1u);
}

// One step of 0.75 s has to cross both the close and the hold. If the time left over at a phase
// change were dropped, the phase would still be HOLD here.
TEST_F(TransitionTest, ALongFrameCarriesItsExcessThroughTheHoldAndRunsTheActionInThatFrame) {
  cover();
  Transition::step(0.75);
  EXPECT_EQ(Transition::phase(), Phase::BLACK);
  EXPECT_EQ(ran.size(), 1u);
}

// The request is remembered without disturbing the close, and the action still runs in black
// before the view opens. The steps add up to 0.8 s, beyond the end of the hold, yet progress is
// exactly 1: the excess is not spent on the opening, so its first frame is fully covered.
TEST_F(TransitionTest, AnUncoverAskedWhileClosingOpensRightAfterTheActionFromThePointGivenThen) {
  cover();
  Transition::step(0.2);
  Transition::uncover({33.0f, 44.0f});
  EXPECT_EQ(Transition::phase(), Phase::COVER);
  EXPECT_TRUE(Transition::pending());
  Transition::step(0.6);
  EXPECT_EQ(Transition::phase(), Phase::UNCOVER) << "no frame spent in black";
  EXPECT_EQ(ran, std::vector<Phase>{Phase::BLACK});
  EXPECT_EQ(Transition::center(), (Vec2{33.0f, 44.0f}));
  EXPECT_EQ(Transition::progress(), 1.0);
}

// The wait is a fallback for an action that is not followed by an uncover. After 2.9 s in black
// nothing has changed; the further 0.1 s completes the three seconds.
TEST_F(TransitionTest, UnaskedTheViewStaysBlackForThreeSecondsThenOpensFromTheMiddle) {
  cover();
  Transition::step(0.75);
  Transition::step(2.9);
  EXPECT_EQ(Transition::phase(), Phase::BLACK);
  Transition::step(0.1);
  EXPECT_EQ(Transition::phase(), Phase::UNCOVER);
  EXPECT_EQ(Transition::center(), Transition::VIEW_CENTRE);
}

TEST_F(TransitionTest, WhileBusyAnotherCoverIsIgnoredActionAndAll) {
  cover();
  Transition::step(0.75);
  Transition::uncover({1.0f, 1.0f});
  ASSERT_EQ(Transition::phase(), Phase::UNCOVER);
  bool second = false;
  Transition::cover("wipe", {0.0f, 0.0f}, [&second] { second = true; }, nullptr);
  // The first step ends the opening. The second is longer than a whole close and hold, so a cover
  // that had been queued instead of dropped would have run its action by now.
  Transition::step(0.6);
  Transition::step(1.0);
  EXPECT_FALSE(second);
  EXPECT_FALSE(Transition::busy());
  Transition::uncover({5.0f, 5.0f});
  EXPECT_FALSE(Transition::busy()) << "an uncover with nothing owed";
}

// No step is made here: the action runs inside the call to cover, and uncover goes straight to
// idle.
TEST_F(TransitionTest, InstantCoversGoBlackAtOnceAndInstantUncoversEndAtOnce) {
  Transition::instant = true;
  cover();
  EXPECT_EQ(Transition::phase(), Phase::BLACK);
  EXPECT_EQ(ran.size(), 1u);
  Transition::uncover({1.0f, 2.0f});
  EXPECT_FALSE(Transition::busy());
}

TEST_F(TransitionTest, SpeedScalesTheClock) {
  Transition::speed = 2.0;
  cover();
  // At double speed 0.375 s counts as 0.75 s, the same time that reaches black in one step at
  // normal speed.
  Transition::step(0.375);
  EXPECT_EQ(Transition::phase(), Phase::BLACK);
}

// The draws 0, 3 and 6 out of 0 to 6 reach the first, a middle and the last of seven kinds, so
// both ends of the list are checked.
TEST_F(TransitionTest, KindsArePickedFromTheCallersGeneratorAndAnUnknownKindIsTheFirst) {
  testkit::ScriptedRng rng;
  rng.then_range(0, 0, 6).then_range(3, 0, 6).then_range(6, 0, 6);
  EXPECT_EQ(Transition::pick(rng), "stepped");
  EXPECT_EQ(Transition::pick(rng), "iris");
  EXPECT_EQ(Transition::pick(rng), "shutters");
  cover("fade");
  EXPECT_EQ(Transition::kind(), "stepped");
  EXPECT_EQ(Transition::shader_path("dither"), "assets/shaders/transition_dither.frag");
}

// The tree is paused before the cover, so the clock moves only if the layer is still processed
// during a pause. Three frames of 0.3 s make 0.9 s, enough to reach black.
TEST_F(TransitionTest, TheLayerIsMadeOnceUnderTheRootAndStepsWhileTheGameIsPaused) {
  SceneTree tree;
  tree.set_paused(true);
  Transition::cover("iris", {1.0f, 1.0f}, [] {}, &tree);
  Node* layer = Transition::instance(tree);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->parent(), &tree.root());
  EXPECT_EQ(layer->z(), Transition::LAYER);
  tree.frame(0.3);
  tree.frame(0.3);
  tree.frame(0.3);
  EXPECT_EQ(Transition::phase(), Phase::BLACK);
  Transition::uncover({1.0f, 1.0f});
  // A frame of 0.6 s ends the opening first, since a cover asked for while busy would be ignored
  // and prove nothing about reusing the node.
  tree.frame(0.6);
  Transition::cover("wipe", {1.0f, 1.0f}, [] {}, &tree);
  EXPECT_EQ(tree.root().children().size(), 1u) << "one drawing node for the process";
}

// The cover the layer draws: the material it goes through and the fill, or nothing.
struct Drawn {
  // Stays empty when no material is pushed, which tells a missing shader apart from one with wrong
  // parameters.
  std::optional<Material> material;
  std::vector<RectF> fills;
};

// Draws the whole tree, not just the layer, so the result speaks for the layer only while it is
// the one node that draws. With several materials the last one pushed is kept.
Drawn drawn(SceneTree& tree) {
  RecordingCanvas canvas;
  tree.draw(canvas);
  Drawn found;
  for (const auto& call : canvas.calls()) {
    if (call.kind == RecordingCanvas::Call::Kind::PushMaterial) found.material = call.material;
    if (call.kind == RecordingCanvas::Call::Kind::Fill) found.fills.push_back(call.destination);
  }
  return found;
}

// The shader is read from the packaged data beside the test executable, so that data has to be
// built first. The frame of 0.275 s stops halfway through the close, where progress is exactly
// 0.5.
TEST_F(TransitionTest, TheLayerDrawsTheWholeViewThroughTheKindsShaderWithItsParameters) {
  Art::use_data(PackagedData::beside_executable());
  SceneTree tree;
  Transition::cover("diamonds", {12.0f, 34.0f}, [] {}, &tree);
  tree.frame(0.275);
  const Drawn cover = drawn(tree);
  ASSERT_TRUE(cover.material.has_value());
  EXPECT_EQ(cover.material->shader, "transition_diamonds");
  EXPECT_FALSE(cover.material->source.empty());
  EXPECT_EQ(std::get<float>(*cover.material->param("progress")), 0.5f);
  EXPECT_EQ(std::get<Vec2>(*cover.material->param("center")), (Vec2{12.0f, 34.0f}));
  EXPECT_EQ(std::get<float>(*cover.material->param("uncovering")), 0.0f);
  EXPECT_EQ(std::get<Vec2>(*cover.material->param("view")), Transition::VIEW);
  EXPECT_EQ(cover.fills, std::vector<RectF>{(RectF{0.0f, 0.0f, 180.0f, 320.0f})});
  // This brings the time to 0.775 s, in black, so that uncover takes effect at once and the next
  // frame is drawn while opening.
  tree.frame(0.5);
  Transition::uncover({1.0f, 2.0f});
  tree.frame(0.1);
  EXPECT_EQ(std::get<float>(*drawn(tree).material->param("uncovering")), 1.0f);
  tree.frame(0.5);
  EXPECT_TRUE(drawn(tree).fills.empty()) << "idle, the layer draws nothing";
  // The art cache outlives the test, and the next one points Art at another folder.
  Art::clear_cache();
}

// The empty folder makes the shader unreadable. The layer is drawn after each of the three frames,
// yet one message is logged, so the failed read is remembered rather than repeated.
TEST_F(TransitionTest, AKindWithoutItsShaderDrawsNothingWhileItsPhasesStillRun) {
  testkit::TempFolder empty;
  Art::use_data(PackagedData(empty.path()));
  ErrorLogCapture log;
  SceneTree tree;
  Transition::cover("shutters", {1.0f, 1.0f}, [this] { ran.push_back(Transition::phase()); }, &tree);
  for (int i = 0; i < 3; ++i) {
    tree.frame(0.3);
    EXPECT_TRUE(drawn(tree).fills.empty());
  }
  EXPECT_EQ(ran.size(), 1u) << "the action still ran in black";
  EXPECT_EQ(log.texts(), std::vector<std::string>{"Art: cannot read assets/shaders/transition_shutters.frag"})
      << "the missing file is read once";
  Art::clear_cache();
}

}  // namespace
}  // namespace game
