#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// How the first run starts when the command line or the page's link says so: the start seed, and the
// run link's texts as the page parameters "mode", "floor" and "boss" give them, read by the play scene
// the way it reads those parameters. The desktop program fills them from its options, the page from its
// query.
struct StartOptions {
  static constexpr size_t MAX_TEXT = 64;

  int64_t seed = 0;  // 0 draws a random seed
  std::string mode;
  std::string floor;
  std::string boss;

  // The link values of a page's query text.
  static StartOptions from_query(std::string_view query);
  // A link value as it stands, or none, with the reason reported under the given name, when it is
  // longer than MAX_TEXT: links come from outside.
  static std::optional<std::string> link_text(std::string_view name, std::string_view value);

  // The process's start options: set by the program as it starts, read by the play scene.
  static StartOptions& current();
};

}  // namespace game
