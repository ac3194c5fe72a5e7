/*
 * Searches a material's parameters by name from the front; set overwrites a found entry, so it
 * adds no duplicate names.
 */
#include "platform/material.hpp"

#include <algorithm>

namespace game {

void Material::set(std::string_view name, Param value) {
  const auto it = std::find_if(params.begin(), params.end(), [name](const auto& entry) { return entry.first == name; });
  if (it != params.end()) {
    it->second = value;
  } else {
    params.emplace_back(std::string(name), value);
  }
}

// Points into params, so adding a parameter later may leave it dangling.
const Material::Param* Material::param(std::string_view name) const {
  const auto it = std::find_if(params.begin(), params.end(), [name](const auto& entry) { return entry.first == name; });
  return it == params.end() ? nullptr : &it->second;
}

}  // namespace game
