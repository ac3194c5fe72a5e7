/*
 * Routes a saved text to browser storage under its key or to a user file under its name. Each
 * method makes the same choice of platform, so an owner can read, write and set aside without
 * knowing which one it runs on.
 */
#include "ui/state/saved_document.hpp"

#include "base/error_log.hpp"
#include "ui/state/web.hpp"

namespace game {

std::string SavedDocument::read() const {
  return Web::is_web() ? Web::storage_get(key) : UserDocuments::read(file);
}

bool SavedDocument::write(std::string_view text) const {
  if (Web::is_web()) return Web::storage_set(key, text);
  return UserDocuments::write(file, text);
}

std::string SavedDocument::aside_name() const {
  if (Web::is_web()) return std::string(key) + "_bad";
  std::string_view stem = file;
  if (stem.ends_with(".json")) stem.remove_suffix(5);
  return std::string(stem) + ".bad.json";
}

void SavedDocument::keep_aside() const {
  const std::string aside = aside_name();
  bool kept = false;
  if (Web::is_web()) {
    // The copy is stored before the key is blanked, and && stops at a failed copy, so the original
    // stays in place when it could not be duplicated.
    kept = Web::storage_set(aside, read()) && Web::storage_set(key, "");
  } else {
    kept = UserDocuments::move(file, aside);
  }
  const std::string_view name = Web::is_web() ? key : file;
  if (kept) {
    ErrorLog::report(std::string(name) + " could not be read; it is kept as " + aside + " and the defaults are used");
  } else {
    ErrorLog::report(std::string(name) + " could not be read and could not be kept aside; the defaults are used");
  }
}

}  // namespace game
