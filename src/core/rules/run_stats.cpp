/*
 * Keeps a stat set together with its signature text. Construction, assignment, set and erase
 * change the base set first and then build the signature from it, while reading returns the kept
 * text, compared with a fresh one when CHECK_CACHES is on.
 */
#include "core/rules/run_stats.hpp"

#include "base/cache_check.hpp"

namespace game {

RunStats::RunStats(StatSet stats) : StatSet(std::move(stats)), signature_(Attributes::signature(*this)) {}

RunStats& RunStats::operator=(StatSet stats) {
  StatSet::operator=(std::move(stats));
  signature_ = Attributes::signature(*this);
  return *this;
}

void RunStats::set(std::string key, Value value) {
  StatSet::set(std::move(key), std::move(value));
  signature_ = Attributes::signature(*this);
}

bool RunStats::erase(std::string_view key) {
  const bool erased = StatSet::erase(key);
  signature_ = Attributes::signature(*this);
  return erased;
}

const std::string& RunStats::signature() const {
  if (CHECK_CACHES && signature_ != Attributes::signature(*this)) kept_value_differs("the stats signature");
  return signature_;
}

}  // namespace game
