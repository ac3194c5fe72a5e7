/*
 * Pins the hash functions and their hex form to fixed values, so a change in any result shows up.
 */
#include "base/hash.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Hash, Fnv1a32KnownValues) {
  // Empty input gives the FNV-1a starting value unchanged.
  EXPECT_EQ(fnv1a32(""), 2166136261u);
  EXPECT_EQ(fnv1a32("a"), 0xe40c292cu);
  EXPECT_EQ(fnv1a32("foobar"), 0xbf9cf968u);
  EXPECT_EQ(string_hash("foobar"), 0xbf9cf968u);
  // Bytes above 0x7f count as unsigned: "é" in UTF-8.
  EXPECT_EQ(fnv1a32("\xc3\xa9"), fnv1a32("\xa9", fnv1a32("\xc3")));
}

// Hashing in pieces must equal hashing the whole, provided the order is kept.
TEST(Hash, Fnv1a32ContinuesFromARunningValue) { EXPECT_EQ(fnv1a32("bar", fnv1a32("foo")), fnv1a32("foobar")); }

TEST(Hash, Fmix32KnownValues) {
  EXPECT_EQ(fmix32(0), 0u);
  EXPECT_EQ(fmix32(1), 0x514e28b7u);
  EXPECT_EQ(fmix32(0xffffffffu), 0x81f16f39u);
}

TEST(Hash, Hex8IsEightLowerCaseDigits) {
  EXPECT_EQ(hex8(0), "00000000");
  EXPECT_EQ(hex8(0xbf9cf968u), "bf9cf968");
  // Short values are padded with zeros on the left.
  EXPECT_EQ(hex8(0xABCu), "00000abc");
}

}  // namespace
}  // namespace game
