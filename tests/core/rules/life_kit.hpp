#pragma once

#include <cstdint>
#include <string>

#include "core/rules/life.hpp"

namespace game::testkit {

// Hearts written as the signature writes them: "FHa" is [full, half armoured].
inline Life life_of(int64_t max_hp, const std::string& hearts, int64_t max_hit = 0) {
  Life life(max_hp, 0);
  for (char c : hearts) {
    if (c == 'a') {
      life.hearts.back().armored = true;
    } else {
      life.hearts.push_back(Heart{c == 'F', false});
    }
  }
  life.max_hit = max_hit;
  return life;
}

inline std::string hearts_of(const Life& life) {
  std::string text = life.signature();
  return text.substr(text.find(':') + 1);
}

}  // namespace game::testkit
