/*
 * Gives an event list the hash a step keeps, and a replay record the name that reports use. The
 * name is put together from the record's own keys, and where the seed, the floor or a switch
 * cannot be read a fallback takes its place.
 */
#include "corpus_replay.hpp"

#include <fmt/format.h>

#include "base/hash.hpp"
#include "base/json_readers.hpp"
#include "base/text_form.hpp"

namespace game::corpus {

namespace {

const char* on_off(bool on) { return on ? "on" : "off"; }

std::string settings_of(const ReplayRecord& record) {
  const int64_t seed = Replay::seed_of(record).value_or(0);
  const int64_t floor = read_int(record.get("first_floor")).value_or(1);
  // The lab is asked about before the tutorial and the mode, so a record with a lab dictionary is
  // named as a lab whatever else it holds. A grade that cannot be read shows as -1.
  if (const Dict* lab = read_dict(record.get("lab"))) {
    return fmt::format("lab, seed {}, enemy grade {}", seed, read_int(lab->get("enemy_grade")).value_or(-1));
  }
  if (Replay::is_tutorial(record)) {
    return fmt::format("tutorial {}, seed {}, floor {}", record.get("tutorial").as_text(), seed, floor);
  }
  std::string text = fmt::format("{}, seed {}, rooms {}, interiors {}, floor {}", Replay::mode_of(record), seed,
                                 on_off(read_bool(record.get("rooms")).value_or(false)),
                                 on_off(read_bool(record.get("interiors")).value_or(true)), floor);
  const Dict fight = Replay::fight_of(record);
  if (!fight.empty()) text += fmt::format(", {} fight phase {}", fight.get_text("foe"), fight.get_int("phase"));
  return text;
}

}  // namespace

uint32_t events_hash(const Array& events) { return string_hash(text_form(Value(events))); }

std::string replay_name(int64_t number, const ReplayRecord& record) {
  return fmt::format("replay {} ({})", number, settings_of(record));
}

}  // namespace game::corpus
