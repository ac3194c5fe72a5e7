#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/value.hpp"
#include "core/floors/floor_data.hpp"

namespace game {

// A hand-made chain of floors: its id, name, blurb, floor ids in play order and the texts of its prompts. The
// readers take the packaged data they read from; every id becomes a path only once it passes valid_id, so an id
// from a link or a record never names another file. The chain hash lets a replay notice changed floors.
class Tutorial {
 public:
  static constexpr int64_t VERSION = 1;
  static constexpr std::string_view FLOORS_DIR = "floors";
  static constexpr std::string_view TUTORIALS_DIR = "tutorials";
  static constexpr std::string_view INDEX = "tutorials/index.json";
  static constexpr size_t MAX_ID_LENGTH = 32;

  std::string id;
  std::string name;
  std::string blurb;
  std::vector<std::string> floor_ids;
  // Prompt key to prompt text.
  Dict prompts;

  // None for a missing or unreadable file, one that is not a JSON object or not of version 1, and an id that is
  // not valid; an empty id in the file becomes the one asked for.
  static std::optional<Tutorial> load_tutorial(const PackagedData& data, std::string_view id);
  // The floor as the checked reader gives it; an empty id in the file becomes the one asked for.
  static std::optional<FloorData> load_floor(const PackagedData& data, std::string_view floor_id);
  // The ids of the index's order whose files exist, then the folder's other tutorials sorted; it never fails.
  static std::vector<std::string> list_ids(const PackagedData& data);
  // 1 to 32 characters, each a lower-case letter, a digit, "-" or "_".
  static bool valid_id(std::string_view text);
  static uint32_t chain_hash(const std::vector<FloorData>& floors);
  // None unless "version" is 1.
  static std::optional<Tutorial> from_dict(const Dict& dict);
  // The paths inside the packaged data; none for an id that is not valid.
  static std::optional<std::string> floor_path(std::string_view floor_id);
  static std::optional<std::string> tutorial_path(std::string_view id);

  // Every floor of the chain in order; none at all, with the first bad floor on the error log, when one is missing
  // or broken.
  std::vector<FloorData> load_floors(const PackagedData& data) const;
  Dict to_dict() const;

  // Writers for a floor editor, on a folder their caller names that holds the floors and tutorials folders. Each
  // replaces its whole file; on a failure it reports "can't write <path> (<why>)" and gives false.
  bool save(const std::filesystem::path& folder) const;
  static bool save_floor(const std::filesystem::path& folder, const FloorData& floor);
  static bool save_order(const std::filesystem::path& folder, const std::vector<std::string>& ids);
  // The ids of the floor files in that folder, sorted.
  static std::vector<std::string> list_floor_ids(const std::filesystem::path& folder);

 private:
  static FloorReading _read_floor(const PackagedData& data, std::string_view floor_id);
};

}  // namespace game
