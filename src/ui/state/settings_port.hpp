#pragma once

#include <string>

#include "core/rules/qte_slots.hpp"
#include "core/rules/run.hpp"

namespace game {

// What the play scene reads of the settings: the board's options, the debug switches and cheats, and the demo.
class SettingsPort {
 public:
  virtual ~SettingsPort() = default;

  virtual bool is_demo() const = 0;
  virtual std::string memory_mode() const = 0;
  virtual std::string qte_box_mode() const = 0;
  virtual bool is_revealed() const = 0;
  virtual bool is_interiors_on() const = 0;
  virtual bool is_immortal() const = 0;
  virtual bool is_infinite_skill() const = 0;
  // The challenge of each slot for a new run; force_on keeps the combat challenges whatever the options say.
  virtual QteSlots qte_slots(bool force_on) const = 0;
  // A cheat or a custom challenge choice is on: the run earns no seal or record.
  virtual bool tainted() const = 0;
};

// The settings of a fresh install with debug off.
class NullSettings : public SettingsPort {
 public:
  bool is_demo() const override { return false; }
  std::string memory_mode() const override { return "on"; }
  std::string qte_box_mode() const override { return "above"; }
  bool is_revealed() const override { return false; }
  bool is_interiors_on() const override { return true; }
  bool is_immortal() const override { return false; }
  bool is_infinite_skill() const override { return false; }
  QteSlots qte_slots(bool) const override { return Run::default_qte_slots(); }
  bool tainted() const override { return false; }
};

}  // namespace game
