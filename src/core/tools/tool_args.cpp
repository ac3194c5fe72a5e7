/*
 * Splits command-line arguments into an ordered list of key and value, and turns value texts into
 * numbers. parse builds the list once; find and unknown_keys scan it from the front, so the order
 * given is kept. whole and real need no list: they judge a text by itself and answer none when it
 * is not shaped as a number.
 */
#include "core/tools/tool_args.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/json_readers.hpp"

namespace game {

namespace {

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ToolArgs ToolArgs::parse(const std::vector<std::string>& arguments) {
  ToolArgs args;
  for (const std::string& argument : arguments) {
    const size_t equals = argument.find('=');
    // Without an "=" the position is npos and substr takes the whole argument as the key.
    std::string key = argument.substr(0, equals);
    std::string value = equals == std::string::npos ? "1" : argument.substr(equals + 1);
    auto same = std::find_if(args.entries_.begin(), args.entries_.end(),
                             [&key](const Entry& entry) { return entry.first == key; });
    if (same != args.entries_.end()) {
      same->second = std::move(value);
    } else {
      args.entries_.emplace_back(std::move(key), std::move(value));
    }
  }
  return args;
}

// The pointer refers into this object's entries and must not outlive it.
const std::string* ToolArgs::find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

std::vector<std::string> ToolArgs::unknown_keys(const std::vector<std::string_view>& known) const {
  std::vector<std::string> keys;
  for (const Entry& entry : entries_) {
    if (std::find(known.begin(), known.end(), entry.first) == known.end()) keys.push_back(entry.first);
  }
  return keys;
}

std::optional<int64_t> ToolArgs::whole(std::string_view text) {
  // A text the reader declines but that is digits after at most one minus is taken as beyond the
  // range and goes to the limit on its side. A lone "-" leaves an empty rest and gives none.
  if (std::optional<int64_t> number = read_int_text(text)) return number;
  const bool negative = !text.empty() && text.front() == '-';
  if (!all_digits(negative ? text.substr(1) : text)) return std::nullopt;
  return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

std::optional<double> ToolArgs::real(std::string_view text) {
  const size_t point = text.find('.');
  const std::string_view before = text.substr(0, point);
  const std::string_view after = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Either side of the point may be empty but not both: "5." and ".5" pass, "." and "" do not. A
  // sign, an exponent or a second point fails all_digits.
  const bool shaped = (before.empty() || all_digits(before)) && (after.empty() || all_digits(after)) &&
                      !(before.empty() && after.empty());
  if (!shaped) return std::nullopt;
  // The text is digits around at most one point, which strtod reads the same way in every build.
  const std::string digits(text);
  return std::strtod(digits.c_str(), nullptr);
}

}  // namespace game
