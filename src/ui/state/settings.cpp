/*
 * Holds the options as process-wide values fed from two sources: the saved document, read by
 * load() on first use, and the page's link parameters, applied by read_params(). Cheat flags are
 * stored raw and take effect only through getters that also ask debug_enabled(), which a demo
 * always answers with false. qte_slots() layers the saved combat option and then the debug picks
 * over the rules' defaults. Setters of saved options load first and then write the whole document
 * back.
 */
#include "ui/state/settings.hpp"

#include <algorithm>

#include "base/json.hpp"
#include "base/json_readers.hpp"
#include "core/rules/run.hpp"
#include "platform/system_features.hpp"
#include "platform/user_arguments.hpp"
#include "ui/board/snd.hpp"
#include "ui/state/web.hpp"

namespace game {

namespace {

constexpr std::string_view SERVER_ARG = "--server=";

struct Saved {
  bool loaded = false;
  std::string qte_box = std::string(Settings::QTE_BOX_MODES[0]);
  bool combat_qte = true;
};

Saved& saved() {
  static Saved values;
  return values;
}

bool& params_read() {
  static bool read = false;
  return read;
}

std::span<const std::string_view> slot_values(std::string_view slot) {
  for (const QteSlotValues& entry : QTE_SLOT_VALUES) {
    if (entry.slot == slot) return entry.values;
  }
  return {};
}

bool allowed(std::string_view slot, std::string_view value) {
  const auto values = slot_values(slot);
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Gives the address of the static choice so callers can both read and replace it; null for any
// other slot name, which callers taking outside names must check.
std::string* slot_choice(std::string_view slot) {
  if (slot == "attack") return &Settings::qte_attack;
  if (slot == "defend") return &Settings::qte_defend;
  if (slot == "skill") return &Settings::qte_skill;
  return nullptr;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view SPACE = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(SPACE);
  if (first == std::string_view::npos) return {};
  // The length counts both ends: for "  ab " the first kept index is 2 and the last is 3, so 3 - 2
  // + 1 = 2 characters.
  return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// Either option alone may be unusable; a document with any unusable part is kept aside whole.
void load() {
  Saved& values = saved();
  if (values.loaded) return;
  // Set before the read, so a missing or unusable document is tried once and its defaults then
  // stand.
  values.loaded = true;
  const std::string text = Settings::FILE.read();
  if (text.empty()) return;
  const std::optional<Value> parsed = parse_json(text);
  const Dict* document = parsed ? read_dict(*parsed) : nullptr;
  bool usable = document != nullptr;
  if (document) {
    if (const Value* box = document->find("qte_box")) {
      const std::optional<std::string> mode = read_text(*box);
      const bool known = mode && std::find(Settings::QTE_BOX_MODES.begin(), Settings::QTE_BOX_MODES.end(), *mode) !=
                                     Settings::QTE_BOX_MODES.end();
      // Each option is taken on its own: with an unknown qte_box and a valid combat_qte, the
      // second still applies in this process although the document is set aside.
      if (known) values.qte_box = *mode;
      usable = usable && known;
    }
    if (const Value* combat = document->find("combat_qte")) {
      const std::optional<bool> on = read_bool(*combat);
      if (on) values.combat_qte = *on;
      usable = usable && on.has_value();
    }
  }
  if (!usable) Settings::FILE.keep_aside();
}

void save() {
  const Saved& values = saved();
  Dict document;
  document.set("qte_box", Value(values.qte_box));
  document.set("combat_qte", Value(values.combat_qte));
  Settings::FILE.write(write_json(Value(std::move(document))));
}

}  // namespace

bool Settings::debug_build = has_feature("debug");

bool Settings::is_demo() { return demo || has_feature("demo") || Web::url_param("demo") == "1"; }

bool Settings::debug_enabled() {
  // The demo test comes first, so neither a debug build nor a link parameter can enable debug
  // features in a demo.
  if (is_demo()) return false;
  read_params();
  return debug_build || Web::url_param("debug") == "1" || debug_param();
}

// A link that asks for a cheat, the lab or a valid slot value counts as a request for debug
// features, without needing debug=1 beside it.
bool Settings::debug_param() {
  if (Web::url_param("immortal") == "1" || Web::url_param("skill") == "inf" || Web::url_param("interiors") == "0" ||
      lab_param()) {
    return true;
  }
  return std::any_of(QTE_SLOT_VALUES.begin(), QTE_SLOT_VALUES.end(),
                     [](const QteSlotValues& entry) { return !qte_param(entry.slot).empty(); });
}

bool Settings::lab_param() { return Web::url_param("lab") == "1"; }

std::string Settings::qte_param(std::string_view slot) {
  std::string value = Web::url_param("qte_" + std::string(slot));
  // A value the slot does not list reads the same as an absent parameter.
  return allowed(slot, value) ? value : std::string();
}

void Settings::read_params(bool force) {
  // Applied once, so options changed later in play are not overwritten by the link on the next
  // query. Parameters only switch things one way: a missing one leaves its flag as it is, even
  // when forced.
  if (params_read() && !force) return;
  params_read() = true;
  if (Web::url_param("immortal") == "1") immortal = true;
  if (Web::url_param("skill") == "inf") infinite_skill = true;
  if (Web::url_param("interiors") == "0") interiors = false;
  if (lab_param()) lab_link = true;
  for (const QteSlotValues& entry : QTE_SLOT_VALUES) {
    // The pointer is used unchecked, so every slot in QTE_SLOT_VALUES needs its branch in
    // slot_choice.
    if (std::string value = qte_param(entry.slot); !value.empty()) *slot_choice(entry.slot) = std::move(value);
  }
}

bool Settings::take_lab_link() {
  read_params();
  const bool take = lab_link && debug_enabled();
  // Cleared whether or not it was taken, so the link opens the lab at most once and a refused link
  // does not linger.
  lab_link = false;
  return take;
}

bool Settings::is_immortal() { return immortal && debug_enabled(); }
bool Settings::is_infinite_skill() { return infinite_skill && debug_enabled(); }
bool Settings::is_revealed() { return reveal && debug_enabled(); }
// Inverted against the cheats above: interiors are on by default, and switching them off counts
// only with debug features enabled.
bool Settings::is_interiors_on() { return interiors || !debug_enabled(); }

Dict Settings::qte_setting() {
  Dict setting;
  setting.set("attack", Value(qte_attack));
  setting.set("defend", Value(qte_defend));
  setting.set("skill", Value(qte_skill));
  return setting;
}

void Settings::set_qte_slot(std::string_view slot, std::string_view value) {
  if (std::string* choice = slot_choice(slot)) *choice = std::string(value);
}

void Settings::cycle_qte_slot(std::string_view slot, int step) {
  std::string* choice = slot_choice(slot);
  if (choice == nullptr) return;
  const auto values = slot_values(slot);
  const auto at = std::find(values.begin(), values.end(), *choice);
  const int64_t size = static_cast<int64_t>(values.size());
  // A choice missing from the list counts as -1, so a step of 1 lands on the first value.
  const int64_t from = at == values.end() ? -1 : at - values.begin();
  // The remainder of a negative number is negative in C++, hence the second wrap: with 4 values,
  // from 0 by -1 gives -1, then 3, then 3.
  const int64_t next = ((from + step) % size + size) % size;
  *choice = std::string(values[static_cast<size_t>(next)]);
}

QteSlots Settings::qte_slots(bool force_on) {
  read_params();
  QteSlots slots = Run::default_qte_slots();
  // The saved option switches off attack and defend only; the skill slot keeps its default.
  // force_on skips this for callers that need the challenges regardless.
  if (!force_on && !is_combat_qte()) {
    slots.set("attack", Value("none"));
    slots.set("defend", Value("none"));
  }
  if (debug_enabled()) {
    const QteSlots defaults = Run::default_qte_slots();
    for (const auto& [slot, choice] : Run::clean_qte_slots(Value(qte_setting()))) {
      // Only picks that differ from the defaults are laid over, so an untouched debug pick does
      // not turn a slot set to "none" above back on.
      if (choice != defaults.get(slot)) slots.set(slot, choice);
    }
  }
  return slots;
}

std::string Settings::qte_attack_slot() { return read_text(qte_slots().get("attack")).value_or(""); }
std::string Settings::qte_defend_slot() { return read_text(qte_slots().get("defend")).value_or(""); }
std::string Settings::qte_skill_slot() { return read_text(qte_slots().get("skill")).value_or(""); }

// Goes by the gated getters, so a raw cheat flag left set does not taint a run while debug
// features are off. Hidden interiors and the lab link do not count.
bool Settings::tainted() {
  return is_immortal() || is_revealed() || is_infinite_skill() ||
         (debug_enabled() && Run::qte_slots_custom(Value(qte_setting())));
}

void Settings::set_sound(bool on, const Node& from) {
  sound = on;
  Snd::set_muted(from, !on);
}

std::string Settings::qte_box_mode() {
  load();
  return saved().qte_box;
}

void Settings::set_qte_box(std::string_view mode) {
  if (std::find(QTE_BOX_MODES.begin(), QTE_BOX_MODES.end(), mode) == QTE_BOX_MODES.end()) return;
  load();
  saved().qte_box = std::string(mode);
  save();
}

void Settings::cycle_qte_box() {
  // Reading the mode also loads the document, so the save below writes back the stored combat
  // option and not its default.
  const std::string current = qte_box_mode();
  const auto at = std::find(QTE_BOX_MODES.begin(), QTE_BOX_MODES.end(), current);
  const size_t next = at == QTE_BOX_MODES.end() ? 0 : (static_cast<size_t>(at - QTE_BOX_MODES.begin()) + 1) % QTE_BOX_MODES.size();
  saved().qte_box = std::string(QTE_BOX_MODES[next]);
  save();
}

bool Settings::is_combat_qte() {
  load();
  return saved().combat_qte;
}

void Settings::set_combat_qte(bool on) {
  // Without this load, save() would overwrite the stored box mode with the default.
  load();
  saved().combat_qte = on;
  save();
}

std::string Settings::server_url() {
  // The first non-empty source wins: the value set in the process, the command line, the project
  // configuration, then the page's own origin in a browser. Elsewhere the result is empty.
  if (!server.empty()) return server;
  if (std::string argument = server_arg(user_arguments()); !argument.empty()) return argument;
  if (const std::string_view configured = trimmed(project_server); !configured.empty()) return std::string(configured);
  if (Web::is_web()) return Web::page_origin();
  return {};
}

std::string Settings::server_arg(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    // The first matching argument decides even when nothing follows the equals sign; the empty
    // result then sends server_url() on to its next source.
    if (argument.starts_with(SERVER_ARG)) return std::string(trimmed(std::string_view(argument).substr(SERVER_ARG.size())));
  }
  return {};
}

void Settings::reset_process() {
  memory_mode = "on";
  sound = true;
  immortal = reveal = infinite_skill = lab_link = demo = false;
  interiors = true;
  qte_attack = std::string(QTE_ATTACK_VALUES[0]);
  qte_defend = std::string(QTE_DEFEND_VALUES[0]);
  qte_skill = std::string(QTE_SKILL_VALUES[0]);
  server.clear();
  project_server.clear();
  debug_build = has_feature("debug");
  // Drops the loaded flag along with the values, so the next getter reads the document again; the
  // stored document itself is untouched.
  saved() = Saved{};
  params_read() = false;
}

}  // namespace game
