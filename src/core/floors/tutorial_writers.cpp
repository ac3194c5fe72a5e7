// The writers of a floor editor: whole files replaced under a folder the editor names.
#include <fmt/format.h>

#include <algorithm>

#include "base/error_log.hpp"
#include "base/json.hpp"
#include "base/whole_file.hpp"
#include "core/floors/tutorial.hpp"

namespace game {

namespace {

// The path all savers share. The id check comes first in the condition, so a bad id skips the
// replace, nothing on disk is touched, and the report carries the starting text of error.
bool write_file(const std::filesystem::path& folder, std::string_view dir, std::string_view id,
                const std::string& text) {
  // Built before the id is checked, because the report names the path for a refused id too.
  const std::string path = (folder / dir / (std::string(id) + ".json")).string();
  std::string error = "not a valid id";
  if (Tutorial::valid_id(id) && WholeFile::replace(path, text + "\n", error)) return true;
  ErrorLog::report(fmt::format("can't write {} ({})", path, error));
  return false;
}

}  // namespace

bool Tutorial::save(const std::filesystem::path& folder) const {
  return write_file(folder, TUTORIALS_DIR, id, write_json_indented(to_dict()));
}

bool Tutorial::save_floor(const std::filesystem::path& folder, const FloorData& floor) {
  return write_file(folder, FLOORS_DIR, floor.id, floor.to_text());
}

bool Tutorial::save_order(const std::filesystem::path& folder, const std::vector<std::string>& ids) {
  // The ids are stored in the order given, which is the order list_ids follows. The fixed id
  // "index" passes valid_id, so this file goes through the same check and report.
  const Dict index{{"version", VERSION}, {"order", Array(ids.begin(), ids.end())}};
  return write_file(folder, TUTORIALS_DIR, "index", write_json_indented(index));
}

std::vector<std::string> Tutorial::list_floor_ids(const std::filesystem::path& folder) {
  std::vector<std::string> ids = PackagedData(folder).json_names(FLOORS_DIR);
  // Sorted here so that the result does not depend on the order in which json_names lists the
  // folder.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace game
