#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/color.hpp"
#include "platform/vec2.hpp"

namespace game {

// A fragment shader with named parameters that a node's draws go through. The shader is GLSL ES 1.00 and
// reads the canvas's own inputs: the sampler u_texture, the varyings v_texcoord and v_color (the tint),
// and one uniform per parameter under the parameter's name (float, vec2 or vec4 for a colour).
struct Material {
  using Param = std::variant<float, Vec2, Color>;

  // Names the program a canvas builds once from the source; empty source draws as if there were no material.
  std::string shader;
  std::string source;
  std::vector<std::pair<std::string, Param>> params;

  // Sets a parameter, adding it when new.
  void set(std::string_view name, Param value);
  // The parameter's value, or null.
  const Param* param(std::string_view name) const;
};

}  // namespace game
