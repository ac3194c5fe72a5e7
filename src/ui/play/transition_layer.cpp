/*
 * Steps the process-wide transition state and paints it as one black rectangle whose material
 * carries the running kind's shader and its values. The state advances first and _sync() then
 * rebuilds what draw() uses, so a frame shows the progress it has just reached.
 */
#include "ui/play/transition_layer.hpp"

#include "platform/canvas.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/art.hpp"
#include "ui/play/transition.hpp"

namespace game {

TransitionLayer::TransitionLayer() : Node(std::string(Transition::NODE_NAME)) {
  set_z(Transition::LAYER);
  set_pause_mode(PauseMode::Always);
}

void TransitionLayer::process(double dt) {
  // Only the node the tree reports as its instance advances the state; a second layer stepping too
  // would add dt twice and run the transition too fast.
  if (tree() != nullptr && Transition::instance(*tree()) == this) Transition::step(dt);
  _sync();
}

void TransitionLayer::_sync() {
  shown_ = false;
  // Cleared first, so each early return below leaves nothing to draw.
  set_material(nullptr);
  if (!Transition::busy() || Transition::kind().empty()) return;
  std::shared_ptr<Material> look = _material_of(Transition::kind());
  if (!look) return;
  look->set("progress", static_cast<float>(Transition::progress()));
  look->set("center", Transition::center());
  look->set("uncovering", Transition::phase() == Transition::Phase::UNCOVER ? 1.0f : 0.0f);
  look->set("view", Transition::VIEW);
  set_material(std::move(look));
  shown_ = true;
}

std::shared_ptr<Material> TransitionLayer::_material_of(const std::string& kind) {
  const auto found = materials_.find(kind);
  if (found != materials_.end()) return found->second;
  Material read = Art::material(Transition::shader_name(kind));
  std::shared_ptr<Material> made = read.source.empty() ? nullptr : std::make_shared<Material>(std::move(read));
  // A failed read is stored as null as well, so a kind without shader source is not read again
  // every frame.
  materials_.emplace(kind, made);
  return made;
}

void TransitionLayer::draw(Canvas& canvas) {
  if (!shown_) return;
  canvas.fill_rect({0.0f, 0.0f, Transition::VIEW.x, Transition::VIEW.y}, Art::UI_BLACK);
}

}  // namespace game
