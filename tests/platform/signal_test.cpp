/*
 * Checks slot order, changes made to a signal while it is emitting, and lifetimes. Slots append to
 * a local vector or counter, which is compared once the emit has returned. Lifetimes are tried
 * from both sides: the holder ends first, then the signal.
 */
#include "platform/signal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(Signal, CallsSlotsInConnectionOrderWithTheArguments) {
  Signal<int, const std::string&> changed;
  std::vector<std::string> heard;
  changed.connect([&](int n, const std::string& text) { heard.push_back("a" + std::to_string(n) + text); });
  changed.connect([&](int n, const std::string& text) { heard.push_back("b" + std::to_string(n) + text); });
  changed.emit(3, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"a3x", "b3x"}));
  EXPECT_EQ(changed.connection_count(), 2u);
}

TEST(Signal, DisconnectingDuringAnEmitSkipsOnlyWhatWasDisconnected) {
  Signal<> fired;
  std::vector<int> heard;
  Signal<>::Connection first;
  Signal<>::Connection third;
  // Slots capture first and third by reference, so both handles must be filled before the emit.
  // Slot 1 removes itself and slot 3, which gives 1, 2; the slot added by slot 2 waits for the
  // next emit, which gives 2, 4.
  first = fired.connect([&] {
    heard.push_back(1);
    first.disconnect();
    third.disconnect();
  });
  fired.connect([&] {
    heard.push_back(2);
    fired.connect([&] { heard.push_back(4); });
  });
  third = fired.connect([&] { heard.push_back(3); });
  fired.emit();
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  heard.clear();
  fired.emit();
  EXPECT_EQ(heard, (std::vector<int>{2, 4}));
  EXPECT_FALSE(first.connected());
}

TEST(Signal, NestedEmitsReachEverySlotOnce) {
  Signal<int> count;
  std::vector<int> heard;
  count.connect([&](int n) {
    heard.push_back(n);
    if (n > 0) count.emit(n - 1);
  });
  count.connect([&](int n) { heard.push_back(10 + n); });
  count.emit(1);
  // The inner emit(0) runs through both slots (0, 10) before the outer emit reaches its second
  // slot with 11.
  EXPECT_EQ(heard, (std::vector<int>{1, 0, 10, 11}));
}

TEST(Signal, AScopedConnectionEndsWithItsHolder) {
  Signal<> fired;
  int heard = 0;
  {
    Signal<>::ScopedConnection listening = fired.connect([&] { ++heard; });
    fired.emit();
    EXPECT_TRUE(listening.connected());
  }
  fired.emit();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(fired.connection_count(), 0u);
}

TEST(Signal, AConnectionMayOutliveItsSignal) {
  // The optional lets the signal be destroyed while listening still exists.
  std::optional<Signal<>> fired{std::in_place};
  Signal<>::ScopedConnection listening = fired->connect([] {});
  fired.reset();
  EXPECT_FALSE(listening.connected());
}

}  // namespace
}  // namespace game
