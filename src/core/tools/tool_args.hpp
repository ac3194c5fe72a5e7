#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The key=value arguments of the headless tools.
class ToolArgs {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Each argument is split at its first "=": the key before, the value after; a bare argument's value is "1".
  // A key given twice keeps its first place and its last value.
  static ToolArgs parse(const std::vector<std::string>& arguments);

  const std::string* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  // The keys outside the known ones, in the order given.
  std::vector<std::string> unknown_keys(const std::vector<std::string_view>& known) const;
  bool asks_help() const { return has("--help") || has("help"); }

  // A whole decimal number; one beyond the int64 range saturates. None for any other text.
  static std::optional<int64_t> whole(std::string_view text);
  // A plain decimal real such as "0.25", "1" or ".5", and nothing else; none for any other text.
  static std::optional<double> real(std::string_view text);

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
