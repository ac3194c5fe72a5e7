#pragma once

#include <cstdint>
#include <string>

namespace game {

// Replay records, share codes and re-running a record letter by letter.
class Replay {
 public:
  // Base 36 with digits 0-9 then A-Z, as seeds are shown; "0" for 0 or less.
  static std::string to_b36(int64_t value) {
    if (value <= 0) return "0";
    std::string digits;
    for (; value > 0; value /= 36) digits.insert(digits.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value % 36]);
    return digits;
  }
};

}  // namespace game
