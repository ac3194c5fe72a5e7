#pragma once

// The headless tools' worker threads. The core does the work of a range of items and merges tallies without any
// state shared between workers; this spreads the ranges over threads and reports progress on a terminal. The
// browser build has no threads and works every range on the calling one.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace game::tools {

// More threads than this only cost memory: a threads= value above it is taken as it.
inline constexpr int64_t MAX_WORKERS = 256;

// How many threads to use when the options leave it open.
inline int64_t default_threads() {
#ifdef __EMSCRIPTEN__
  return 1;
#else
  return std::max<int64_t>(1, std::thread::hardware_concurrency());
#endif
}

// A line on standard error that counts the items done, kept only on a terminal and for long work.
class Progress {
 public:
  Progress(std::string_view tool, std::string_view unit, int64_t total, int64_t shown_above)
      : tool_(tool), unit_(unit), total_(total), shown_(total > shown_above && isatty(STDERR_FILENO)) {}

  void show(int64_t done) const {
    if (shown_) std::fprintf(stderr, "\r%.*s: %lld/%lld %.*s", static_cast<int>(tool_.size()), tool_.data(),
                             static_cast<long long>(done), static_cast<long long>(total_),
                             static_cast<int>(unit_.size()), unit_.data());
  }
  void finish() const {
    if (shown_) std::fputs("\n", stderr);
  }

 private:
  std::string_view tool_;
  std::string_view unit_;
  int64_t total_;
  bool shown_;
};

// Works items first..last in chunks: work(a, b) gives the tally of items a..b, and merge(into, from) adds one
// tally to another. The tallies are merged in chunk order within a worker and in worker order after, so the result
// is that of one thread whenever merging is order-free, as the tools' integer counts are.
template <typename Tally, typename Work, typename Merge>
Tally work_items(int64_t first, int64_t last, int64_t threads, int64_t chunk, const Progress& progress, Work work,
                 Merge merge) {
  const int64_t count = last - first + 1;
  const int64_t chunks = count / chunk + (count % chunk != 0 ? 1 : 0);
  const int64_t workers = std::clamp<int64_t>(threads, 1, std::min(chunks, MAX_WORKERS));
  std::atomic<int64_t> next_chunk{0};
  std::atomic<int64_t> done{0};
  std::mutex mutex;
  std::condition_variable changed;
  auto work_chunks = [&](std::optional<Tally>& tally) {
    for (int64_t at = next_chunk++; at < chunks; at = next_chunk++) {
      const int64_t a = first + at * chunk;
      const int64_t b = a + std::min(chunk - 1, last - a);
      Tally part = work(a, b);
      if (tally) {
        merge(*tally, part);
      } else {
        tally = std::move(part);
      }
      done += b - a + 1;
      changed.notify_one();
    }
  };
  std::vector<std::optional<Tally>> tallies(static_cast<size_t>(workers));
#ifdef __EMSCRIPTEN__
  work_chunks(tallies.front());
#else
  std::vector<std::thread> pool;
  for (std::optional<Tally>& tally : tallies) pool.emplace_back(work_chunks, std::ref(tally));
  {
    std::unique_lock lock(mutex);
    while (!changed.wait_for(lock, std::chrono::milliseconds(250), [&] { return done.load() == count; }))
      progress.show(done.load());
  }
  for (std::thread& thread : pool) thread.join();
#endif
  progress.show(count);
  progress.finish();
  // A worker that found every chunk taken holds none.
  std::optional<Tally> result;
  for (std::optional<Tally>& tally : tallies) {
    if (!tally) continue;
    if (result) {
      merge(*result, *tally);
    } else {
      result = std::move(tally);
    }
  }
  return std::move(*result);
}

}  // namespace game::tools
