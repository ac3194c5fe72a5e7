/*
 * Hashes a list through its text form, so lists with the same text get the same number.
 */
#include "ui/board/board_hash.hpp"

#include "base/hash.hpp"
#include "base/text_form.hpp"

namespace game {

uint32_t array_hash(const Array& list) { return fmix32(fnv1a32(text_form(Value(list)))); }

int64_t array_hash_mod(const Array& list, int64_t n) {
  if (n <= 1) return 0;
  return static_cast<int64_t>(array_hash(list) % static_cast<uint64_t>(n));
}

}  // namespace game
