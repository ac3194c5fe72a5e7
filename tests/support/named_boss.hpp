#pragma once

#include <string>
#include <utility>

#include "core/bosses/boss.hpp"

namespace game::testkit {

// A boss that is only its kind: what screens and names read of a boss.
class NamedBoss : public Boss {
 public:
  explicit NamedBoss(std::string foe) : foe_(std::move(foe)) {}
  std::string foe() const override { return foe_; }
  void write_signature(TextOut&) const override {}

 private:
  std::string foe_;
};

}  // namespace game::testkit
