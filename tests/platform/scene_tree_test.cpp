/*
 * Checks the scene tree's frame: which nodes are processed, drawn and offered input, in what
 * order, and when added, freed or replaced nodes take effect. Probe nodes write their calls into
 * one journal, which the tests empty and compare after a step. Changes made during a frame come
 * from hooks that run inside a probe's process or exit call. Drawing is also checked through a
 * canvas that records the calls made on it.
 */
#include "platform/scene_tree.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/input_event.hpp"
#include "platform/recording_canvas.hpp"

namespace game {
namespace {

// A node that writes what happens to it into a shared journal.
class Probe : public Node {
 public:
  Probe(std::string name, std::vector<std::string>& journal) : Node(std::move(name)), journal_(journal) {}

  // Both hooks run after the probe's own journal line, so whatever they cause is written below it.
  // Left empty, they are skipped.
  std::function<void()> on_process;
  std::function<void()> on_exiting;
  bool takes_input = false;

 protected:
  void process(double dt) override {
    journal_.push_back(name() + " process " + std::to_string(dt));
    if (on_process) on_process();
  }
  void input(InputEvent& event) override {
    journal_.push_back(name() + " input");
    event.handled = takes_input;
  }
  void draw(Canvas& canvas) override {
    journal_.push_back(name() + " draw");
    canvas.fill_rect({0, 0, 1, 1}, WHITE);
  }
  void entered_tree() override { journal_.push_back(name() + " entered"); }
  void exiting_tree() override {
    journal_.push_back(name() + " exiting");
    if (on_exiting) on_exiting();
  }

 private:
  std::vector<std::string>& journal_;
};

class SceneTreeTest : public ::testing::Test {
 protected:
  // Adding to a parent already in the tree enters the node at once and so writes an entered line;
  // a test that has no use for it drops it with take().
  Probe& probe(Node& parent, const std::string& name) { return parent.add<Probe>(name, journal); }
  std::vector<std::string> take() { return std::exchange(journal, {}); }

  // Declared before the tree so that it outlives the nodes, which write to it through a reference.
  std::vector<std::string> journal;
  SceneTree tree;
};

TEST_F(SceneTreeTest, ProcessesParentsBeforeChildrenWithTheScaledFrameTime) {
  Probe& a = probe(tree.root(), "a");
  probe(a, "a1");
  probe(tree.root(), "b");
  EXPECT_EQ(take(), (std::vector<std::string>{"a entered", "a1 entered", "b entered"}));
  tree.set_time_scale(4.0);
  // The nodes get 0.25 * 4 = 1 second, which std::to_string prints with six decimals.
  tree.frame(0.25);
  EXPECT_EQ(take(), (std::vector<std::string>{"a process 1.000000", "a1 process 1.000000", "b process 1.000000"}));
  EXPECT_EQ(tree.root().child("a"), &a);
  EXPECT_EQ(a.child("a1")->parent(), &a);
  EXPECT_EQ(tree.root().child("c"), nullptr);
}

// The nearest mode set on the way up decides: inherits takes Always from its parent, while
// stops_inside sets Pausable itself and so stops although its parent runs.
TEST_F(SceneTreeTest, APausedTreeRunsOnlyWhatIsMarkedAlways) {
  Probe& stops = probe(tree.root(), "stops");
  Probe& always = probe(tree.root(), "always");
  always.set_pause_mode(Node::PauseMode::Always);
  Probe& inherits = probe(always, "inherits");
  Probe& stops_inside = probe(always, "stops_inside");
  stops_inside.set_pause_mode(Node::PauseMode::Pausable);
  take();
  tree.set_paused(true);
  tree.frame(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"always process 0.000000", "inherits process 0.000000"}));
  EXPECT_FALSE(stops.can_process());
  EXPECT_TRUE(inherits.can_process());
  tree.set_paused(false);
  tree.frame(0.0);
  EXPECT_EQ(take().size(), 4u);
}

TEST_F(SceneTreeTest, SceneChangesWaitForTheEndOfTheFrameAndKeepProcessWideNodes) {
  std::vector<std::string> made;
  tree.register_scene("scenes/menu", [&] {
    made.push_back("menu");
    return std::make_unique<Probe>("menu", journal);
  });
  tree.register_scene("scenes/game", [&] {
    made.push_back("game");
    return std::make_unique<Probe>("game", journal);
  });
  Probe& sfx = probe(tree.root(), "Sfx");
  EXPECT_FALSE(tree.change_scene("scenes/none"));
  ASSERT_TRUE(tree.change_scene("scenes/menu"));
  // The request is accepted, but the scene is not put in place until a frame has run, so there is
  // none yet.
  EXPECT_EQ(tree.current_scene(), nullptr);
  tree.frame(0.0);
  ASSERT_NE(tree.current_scene(), nullptr);
  EXPECT_EQ(tree.current_scene()->name(), "menu");
  EXPECT_EQ(tree.current_scene_path(), "scenes/menu");
  take();

  // The last request of a frame wins; the old scene still finishes its frame.
  sfx.on_process = [&] {
    tree.change_scene("scenes/menu");
    tree.change_scene("scenes/game");
  };
  tree.frame(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"Sfx process 0.000000", "menu process 0.000000", "menu exiting",
                                              "game entered"}));
  // The menu here is from the first change above. The later request for it, replaced by game in
  // the same frame, did not run its factory.
  EXPECT_EQ(made, (std::vector<std::string>{"menu", "game"}));
  EXPECT_EQ(tree.current_scene()->name(), "game");
  EXPECT_EQ(tree.root().child("Sfx"), &sfx);
  EXPECT_EQ(tree.root().child("menu"), nullptr);
}

TEST_F(SceneTreeTest, FreedNodesLeaveAfterTheFrameAndNewChildrenWaitForTheNext) {
  Probe& a = probe(tree.root(), "a");
  Probe& b = probe(tree.root(), "b");
  probe(b, "b1");
  a.on_process = [&] {
    b.queue_free();
    b.queue_free();
    if (!a.child("a1")) probe(a, "a1");
  };
  take();
  tree.frame(0.0);
  // b is queued before its turn comes, so it gets no process call in this frame, though it does
  // not leave until the end. a1 enters at once but is processed from the next frame on. Children
  // exit before their parent.
  EXPECT_EQ(take(), (std::vector<std::string>{"a process 0.000000", "a1 entered", "b1 exiting", "b exiting"}));
  EXPECT_EQ(tree.root().child("b"), nullptr);
  a.on_process = nullptr;
  tree.frame(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"a process 0.000000", "a1 process 0.000000"}));
}

// Both are queued, and a1 would also go as a child of a; each must exit once, the child first.
TEST_F(SceneTreeTest, ANodeFreedWithItsParentGoesOnce) {
  Probe& a = probe(tree.root(), "a");
  Probe& a1 = probe(a, "a1");
  a1.queue_free();
  a.queue_free();
  take();
  tree.frame(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"a1 exiting", "a exiting"}));
  EXPECT_TRUE(tree.root().children().empty());
}

// Leaving a scene, its nodes may free themselves, each other or nodes beside the scene as they exit.
TEST_F(SceneTreeTest, NodesFreedWhileTheirSceneLeavesGoWithItAndOthersLeaveTheSameFrame) {
  // The factory fills these when the scene is built, so they are null until the first frame has
  // run; the exit hooks have to be set after it.
  Probe* first = nullptr;
  Probe* second = nullptr;
  tree.register_scene("scenes/game", [&] {
    auto scene = std::make_unique<Probe>("game", journal);
    first = &scene->add<Probe>("first", journal);
    second = &scene->add<Probe>("second", journal);
    return scene;
  });
  tree.register_scene("scenes/menu", [&] { return std::make_unique<Probe>("menu", journal); });
  Probe& sfx = probe(tree.root(), "Sfx");
  tree.change_scene("scenes/game");
  tree.frame(0.0);
  first->on_exiting = [&] { second->queue_free(); };
  second->on_exiting = [&] {
    second->queue_free();
    first->queue_free();
    sfx.queue_free();
  };
  take();
  tree.change_scene("scenes/menu");
  tree.frame(0.0);
  // The whole scene leaves before menu enters. Sfx, freed by second's exit hook but standing
  // outside the scene, goes after that in the same frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"Sfx process 0.000000", "game process 0.000000",
                                              "first process 0.000000", "second process 0.000000", "first exiting",
                                              "second exiting", "game exiting", "menu entered", "Sfx exiting"}));
  EXPECT_EQ(tree.root().child("Sfx"), nullptr);
  tree.frame(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"menu process 0.000000"}));
}

TEST_F(SceneTreeTest, ANodeFreedWhileItsParentLeavesIsRemovedOnlyOnce) {
  Probe& a = probe(tree.root(), "a");
  Probe& a1 = probe(a, "a1");
  Probe& a2 = probe(a, "a2");
  probe(a, "a3");
  // Children exit in order, so a1 has already exited when a2 queues it, and a2 when a does. The
  // empty second frame shows that neither exits again later.
  a2.on_exiting = [&] { a1.queue_free(); };
  a.on_exiting = [&] { a2.queue_free(); };
  a.queue_free();
  take();
  tree.frame(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"a1 exiting", "a2 exiting", "a3 exiting", "a exiting"}));
  tree.frame(0.0);
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(tree.root().children().empty());
}

TEST_F(SceneTreeTest, DrawsVisibleNodesByZThenOrderAndOffersInputTopmostFirst) {
  Probe& low = probe(tree.root(), "low");
  Probe& high = probe(tree.root(), "high");
  Probe& middle = probe(tree.root(), "middle");
  Probe& hidden = probe(tree.root(), "hidden");
  probe(hidden, "hidden_child");
  probe(low, "low_child");
  high.set_z(10);
  hidden.set_visible(false);
  take();
  RecordingCanvas canvas;
  tree.draw(canvas);
  // hidden_child is skipped with its parent though visible itself, and low_child comes ahead of
  // middle, since a node's children are drawn right after it.
  EXPECT_EQ(take(), (std::vector<std::string>{"low draw", "low_child draw", "middle draw", "high draw"}));
  EXPECT_EQ(canvas.calls().size(), 4u);

  middle.takes_input = true;
  InputEvent event;
  tree.input(event);
  EXPECT_TRUE(event.handled);
  // This is the drawing order reversed, but with hidden nodes still included: the highest z first,
  // then later siblings before earlier ones and children before parents. middle takes the event,
  // so low and its child are not asked.
  EXPECT_EQ(take(), (std::vector<std::string>{"high input", "hidden_child input", "hidden input", "middle input"}));
}

TEST_F(SceneTreeTest, AClippedNodeDrawsItselfAndItsChildrenInsideItsClip) {
  Probe& clipped = probe(tree.root(), "clipped");
  probe(clipped, "inside");
  probe(tree.root(), "after");
  clipped.set_clip_rect(RectF{0.0f, 32.0f, 180.0f, 288.0f});
  RecordingCanvas canvas;
  tree.draw(canvas);
  using Kind = RecordingCanvas::Call::Kind;
  std::vector<Kind> kinds;
  for (const RecordingCanvas::Call& call : canvas.calls()) kinds.push_back(call.kind);
  // The first two fills are clipped and its child; the third is the node named after, drawn once
  // the clip is popped.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PushClip, Kind::Fill, Kind::Fill, Kind::PopClip, Kind::Fill}));
  EXPECT_EQ(canvas.calls().front().destination, (RectF{0.0f, 32.0f, 180.0f, 288.0f}));
}

TEST_F(SceneTreeTest, ANodesMaterialWrapsItsOwnDrawingOnly) {
  Probe& shaded = probe(tree.root(), "shaded");
  probe(shaded, "child");
  auto material = std::make_shared<Material>(Material{"outline", "void main() {}", {}});
  material->set("outline_color", Color::hex(0xd51a1a));
  shaded.set_material(material);
  RecordingCanvas canvas;
  tree.draw(canvas);
  using Kind = RecordingCanvas::Call::Kind;
  std::vector<Kind> kinds;
  for (const RecordingCanvas::Call& call : canvas.calls()) kinds.push_back(call.kind);
  // The material is popped before the child's fill: unlike a clip, it does not pass down.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PushMaterial, Kind::Fill, Kind::PopMaterial, Kind::Fill}));
  const Material& pushed = canvas.calls().front().material;
  EXPECT_EQ(pushed.shader, "outline");
  ASSERT_NE(pushed.param("outline_color"), nullptr);
  EXPECT_EQ(std::get<Color>(*pushed.param("outline_color")), Color::hex(0xd51a1a));
  EXPECT_EQ(pushed.param("missing"), nullptr);
}

}  // namespace
}  // namespace game
