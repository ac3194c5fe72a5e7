#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rules/qte_slots.hpp"
#include "ui/state/settings_port.hpp"
#include "ui/state/saved_document.hpp"

namespace game {

class Node;

// The player's options for the whole process. The challenge box's place and the combat challenges are saved
// between launches; the rest lives as long as the process. It also says whether this is the demo, whether
// debug features are on, whether a cheat has made the run easier, and where the telemetry server is.
class Settings {
 public:
  static constexpr std::string_view SETTINGS_KEY = "mh_settings";
  static constexpr SavedDocument FILE = {SETTINGS_KEY, "settings.json"};
  static constexpr std::string_view SERVER_SETTING = "telemetry/server_url";
  static constexpr std::array<std::string_view, 2> QTE_BOX_MODES = {"above", "hero"};

  Settings() = delete;

  static inline std::string memory_mode = "on";
  static inline bool sound = true;
  static inline bool immortal = false;
  static inline bool reveal = false;
  static inline bool infinite_skill = false;
  static inline bool interiors = true;
  static inline std::string qte_attack = std::string(QTE_ATTACK_VALUES[0]);
  static inline std::string qte_defend = std::string(QTE_DEFEND_VALUES[0]);
  static inline std::string qte_skill = std::string(QTE_SKILL_VALUES[0]);
  static inline bool lab_link = false;
  static inline std::string server;
  static inline bool demo = false;
  // Whether the program was built for debugging; the platform's answer unless a test sets it.
  static bool debug_build;
  // The project configuration's telemetry server, as the program read it at start.
  static inline std::string project_server;

  static bool is_demo();
  static bool debug_enabled();
  static bool debug_param();
  static bool lab_param();
  static std::string qte_param(std::string_view slot);
  static void read_params(bool force = false);
  static bool take_lab_link();
  static bool is_immortal();
  static bool is_infinite_skill();
  static bool is_revealed();
  static bool is_interiors_on();
  static Dict qte_setting();
  static void set_qte_slot(std::string_view slot, std::string_view value);
  static void cycle_qte_slot(std::string_view slot, int step = 1);
  static QteSlots qte_slots(bool force_on = false);
  static std::string qte_attack_slot();
  static std::string qte_defend_slot();
  static std::string qte_skill_slot();
  static bool tainted();
  static void set_sound(bool on, const Node& from);

  static std::string qte_box_mode();
  static void set_qte_box(std::string_view mode);
  static void cycle_qte_box();
  static bool is_combat_qte();
  static void set_combat_qte(bool on);

  static std::string server_url();
  static std::string server_arg(const std::vector<std::string>& arguments);

  // Back to a fresh launch: every process value at its default, nothing read yet.
  static void reset_process();
};

// The settings as the play scene sees them.
class StoredSettings : public SettingsPort {
 public:
  bool is_demo() const override { return Settings::is_demo(); }
  std::string memory_mode() const override { return Settings::memory_mode; }
  std::string qte_box_mode() const override { return Settings::qte_box_mode(); }
  bool is_revealed() const override { return Settings::is_revealed(); }
  bool is_interiors_on() const override { return Settings::is_interiors_on(); }
  bool is_immortal() const override { return Settings::is_immortal(); }
  bool is_infinite_skill() const override { return Settings::is_infinite_skill(); }
  QteSlots qte_slots(bool force_on) const override { return Settings::qte_slots(force_on); }
  bool tainted() const override { return Settings::tainted(); }
  bool debug_enabled() const override { return Settings::debug_enabled(); }
  void set_memory_mode(std::string_view mode) override { Settings::memory_mode = mode; }
  std::string cycle_qte_box() override {
    Settings::cycle_qte_box();
    return Settings::qte_box_mode();
  }
  void set_immortal(bool on) override { Settings::immortal = on; }
  void set_infinite_skill(bool on) override { Settings::infinite_skill = on; }
};

}  // namespace game
