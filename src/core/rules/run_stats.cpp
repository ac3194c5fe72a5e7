#include "core/rules/run_stats.hpp"

#include "base/cache_check.hpp"

namespace game {

RunStats& RunStats::operator=(StatSet stats) {
  StatSet::operator=(std::move(stats));
  signature_.reset();
  return *this;
}

void RunStats::set(std::string key, Value value) {
  StatSet::set(std::move(key), std::move(value));
  signature_.reset();
}

bool RunStats::erase(std::string_view key) {
  signature_.reset();
  return StatSet::erase(key);
}

const std::string& RunStats::signature() const {
  if (!signature_) {
    signature_ = Attributes::signature(*this);
  } else if (CHECK_CACHES && *signature_ != Attributes::signature(*this)) {
    kept_value_differs("the stats signature");
  }
  return *signature_;
}

}  // namespace game
