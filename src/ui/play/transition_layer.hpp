#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/material.hpp"
#include "platform/node.hpp"

namespace game {

// The one node that steps the screen transition and draws it: over every other layer, running while the
// game is paused, a black cover over the whole view drawn through the running kind's shader. A kind whose
// shader cannot be read draws nothing while its phases still run.
class TransitionLayer : public Node {
 public:
  TransitionLayer();

 protected:
  void process(double dt) override;
  void draw(Canvas& canvas) override;

 private:
  void _sync();
  // The kind's material, read on first use; null for a kind without a shader.
  std::shared_ptr<Material> _material_of(const std::string& kind);

  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  bool shown_ = false;
};

}  // namespace game
