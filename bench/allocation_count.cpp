/*
 * Replaces the program's global operator new and delete with ones over malloc and free, adding one
 * to a shared atomic counter per new.
 */
#include "allocation_count.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> counted{0};
}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  counted.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like failure and abort.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  std::abort();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace game::bench {

int64_t allocations() { return counted.load(std::memory_order_relaxed); }

}  // namespace game::bench
