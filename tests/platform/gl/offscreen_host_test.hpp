#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/host.hpp"

namespace game::testkit {

// One offscreen host (and so one GL context) for a whole test suite, its window the logical view times
// the scale.
template <int32_t Scale>
class OffscreenHostAt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host_ = Host::open({"tests", true, Scale}).release(); }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(host_, nullptr) << "no offscreen GL ES 2 context"; }

  static Host& host() { return *host_; }
  static GlCanvas& canvas() { return host_->canvas(); }

 private:
  static inline Host* host_ = nullptr;
};

using OffscreenHostTest = OffscreenHostAt<1>;

}  // namespace game::testkit
