#pragma once

#include <string>
#include <string_view>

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
  virtual bool debug_enabled() const = 0;

  virtual void set_memory_mode(std::string_view mode) = 0;
  // Steps the challenge box's placement, saves it, and returns the new one.
  virtual std::string cycle_qte_box() = 0;
  virtual void set_immortal(bool on) = 0;
  virtual void set_infinite_skill(bool on) = 0;
};

// The settings of a fresh install with debug off.
// Changes last for the process only.
class NullSettings : public SettingsPort {
 public:
  bool is_demo() const override { return false; }
  std::string memory_mode() const override { return memory_; }
  std::string qte_box_mode() const override { return qte_box_; }
  bool is_revealed() const override { return false; }
  bool is_interiors_on() const override { return true; }
  bool is_immortal() const override { return immortal_; }
  bool is_infinite_skill() const override { return infinite_skill_; }
  QteSlots qte_slots(bool) const override { return Run::default_qte_slots(); }
  bool tainted() const override { return false; }
  bool debug_enabled() const override { return false; }

  void set_memory_mode(std::string_view mode) override { memory_ = mode; }
  std::string cycle_qte_box() override {
    qte_box_ = qte_box_ == "above" ? "hero" : "above";
    return qte_box_;
  }
  void set_immortal(bool on) override { immortal_ = on; }
  void set_infinite_skill(bool on) override { infinite_skill_ = on; }

 private:
  std::string memory_ = "on";
  std::string qte_box_ = "above";
  bool immortal_ = false;
  bool infinite_skill_ = false;
};

}  // namespace game
