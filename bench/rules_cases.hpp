#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game::bench {

// One benchmark body: prepare readies the next unit of work off the clock, run does it. Both timing mains run the
// same bodies, Google Benchmark's natively and our own in the browser build.
class RulesCase {
 public:
  virtual ~RulesCase() = default;
  virtual void prepare() {}
  virtual void run() = 0;
  // Cells of the floor the unit works on, for the time per cell; 0 where that means nothing.
  virtual int64_t cells() const { return 0; }
  // Letters of a run a unit plays, for the time per letter and the letters per second; 0 where that means nothing.
  virtual int64_t letters() const { return 0; }
  // How many times one prepare's unit runs between two clock reads. Above 1 only where a run leaves nothing that
  // the next one reads, and where the unit is short beside a clock read: the browser's costs about 0.35 us.
  virtual int64_t runs_per_clock() const { return 1; }

 protected:
  RulesCase() = default;
  RulesCase(const RulesCase&) = default;
  RulesCase& operator=(const RulesCase&) = default;
};

struct CaseEntry {
  std::string_view name;
  std::unique_ptr<RulesCase> (*make)();
};

// The calibration kernel B first; every figure is also given as a multiple of its median.
std::span<const CaseEntry> rules_cases();

// The times and allocations of the units measured so far.
class Samples {
 public:
  // Prepares one unit and runs it runs_per_clock times, the clock and the allocation count around the runs alone;
  // a sample is the mean of those runs.
  void measure(RulesCase& work);

  int64_t units() const { return static_cast<int64_t>(nanos_.size()); }
  double last_ns() const { return nanos_.back(); }
  double total_ns() const;
  // The median and the 99th percentile of the samples.
  double median_ns() const { return quantile(0.5); }
  double p99_ns() const { return quantile(0.99); }
  double allocations_per_unit() const;
  // The mean time of one letter and the letters a second, for units of that many letters each; 0 for none.
  double ns_per_letter(int64_t letters_per_unit) const;
  double letters_per_second(int64_t letters_per_unit) const;

 private:
  double quantile(double q) const;

  mutable std::vector<double> nanos_;
  int64_t allocated_ = 0;
  int64_t runs_ = 0;
};

}  // namespace game::bench
