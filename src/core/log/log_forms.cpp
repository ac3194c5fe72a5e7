/*
 * Formats the numbers, times and mode names that the log's texts share. Missing values become "-"
 * and older mode names are mapped to current ones, so callers need no special cases.
 */
#include "core/log/log_forms.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "base/text_form.hpp"
#include "core/replay/log_words.hpp"

namespace game::log_forms {

std::string signed_form(double value) {
  const std::optional<int64_t> whole = nearest_int(value);
  // A value within rounding error of a whole prints as that whole, so 2.9999999999 can show as +3
  // without decimals.
  if (whole && approx_equal(value, static_cast<double>(*whole))) return fmt::format("{:+d}", *whole);
  return (value >= 0.0 ? "+" : "") + real_text(snap_to(value, 1000));
}

std::string num(const Value& value) {
  const std::optional<double> real = read_real(value);
  return real ? real_text(snap_to(*real, 1000)) : "-";
}

std::string val(const Value& value) { return value.is_null() ? "-" : text_form(value); }

std::string clock(double ms) {
  // Rounds before splitting, so that the parts carry correctly: 59999.6 gives 1:00.000, and -1500
  // gives -0:01.500.
  const int64_t whole = nearest_int(ms).value_or(0);
  // The magnitude in unsigned arithmetic, so that the most negative time has one too.
  const uint64_t magnitude = whole < 0 ? 0 - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole);
  return fmt::format("{}{}:{:02d}.{:03d}", whole < 0 ? "-" : "", magnitude / 60000, magnitude / 1000 % 60,
                     magnitude % 1000);
}

std::string chain_id(const Dict& header) {
  if (const std::string* id = header.get("tutorial").if_text()) return *id;
  if (const std::string* id = header.get("adventure").if_text()) return *id;
  return {};
}

std::string mode_word(const Dict& header) {
  const std::string mode = log_words::text_at(header, "mode", "endless");
  if (mode == "descent") return "endless";
  // "adventure" means a tutorial only when the header also names a chain; otherwise the word stays
  // as it is.
  if (mode == "adventure" && (header.get("tutorial").is_text() || header.get("adventure").is_text())) return "tutorial";
  return mode;
}

}  // namespace game::log_forms
