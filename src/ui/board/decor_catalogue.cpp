/*
 * Turns a decor entry of the art manifest into a DecorCatalogue. of_kind makes sure the "decor"
 * group has the kind, then from_entry fills the pieces from an explicit list or, without one, from
 * the entry's frames. `uniques` holds indices into `pieces`, so the pieces must keep their order
 * once built.
 */
#include "ui/board/decor_catalogue.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double LIMIT = 1 << 20;

bool is_number(const Value& value) { return value.is_int() || value.is_real(); }

// A manifest number as whole pixels, clamped to a sane range; 0 for anything else.
int32_t whole(const Value& value) {
  const double real = value.is_int() ? static_cast<double>(value.as_int()) : value.as_real(0.0);
  // The clamp to ±1048576 comes before the cast, since casting a double outside int32's range is
  // undefined. Fractions are cut: 2.9 gives 2.
  return static_cast<int32_t>(std::clamp(real, -LIMIT, LIMIT));
}

void add_listed(DecorCatalogue& catalogue, const Value& item) {
  if (const Array* numbers = item.if_array()) {
    if (numbers->size() < 4) return;
    for (size_t i = 0; i < 4; ++i) {
      if (!is_number((*numbers)[i])) return;
    }
    catalogue.pieces.push_back({Rect{whole((*numbers)[0]), whole((*numbers)[1]), whole((*numbers)[2]), whole((*numbers)[3])}, 1, false, ""});
    return;
  }
  const Dict* record = item.if_dict();
  if (record == nullptr) return;
  DecorPiece piece;
  piece.rect = {whole(record->get("x")), whole(record->get("y")), whole(record->get("w")), whole(record->get("h"))};
  piece.kind = record->get_text("kind");
  if (record->get("unique") == Value(true)) {
    piece.unique = true;
    piece.weight = 0;
    // The index is taken before the push_back below, so it is this piece's own.
    catalogue.uniques.push_back(static_cast<int32_t>(catalogue.pieces.size()));
  } else {
    const Value& weight = record->get("weight");
    // A missing weight means 1; a negative one becomes 0, which the weighted draw never picks.
    piece.weight = weight.is_null() ? 1 : std::max(0, whole(weight));
  }
  catalogue.pieces.push_back(std::move(piece));
}

}  // namespace

DecorCatalogue DecorCatalogue::of_kind(std::string_view kind) {
  const Dict* group = Art::manifest().get("decor").if_dict();
  if (group == nullptr || !group->find(kind)) return {};
  return from_entry(Art::entry("decor." + std::string(kind)));
}

DecorCatalogue DecorCatalogue::from_entry(const ArtEntry& entry) {
  DecorCatalogue catalogue;
  catalogue.texture = entry.get_text("texture");
  catalogue.flip_v = entry.get("flip_v") == Value(true);
  const Array* listed = entry.get("pieces").if_array();
  // "rects" is read only when "pieces" is no array. An empty array still counts as a list and
  // yields no pieces.
  if (listed == nullptr) listed = entry.get("rects").if_array();
  if (listed != nullptr) {
    for (const Value& item : *listed) add_listed(catalogue, item);
    return catalogue;
  }
  const Array* sizes = entry.get("sizes").if_array();
  for (int32_t frame = 0; frame < Art::frames(entry); ++frame) {
    Rect rect = Art::frame_rect(entry, frame);
    // A valid [w, h] pair replaces the frame's size but keeps its corner.
    const Array* size = sizes != nullptr && static_cast<size_t>(frame) < sizes->size() ? (*sizes)[static_cast<size_t>(frame)].if_array() : nullptr;
    if (size != nullptr && size->size() == 2 && is_number((*size)[0]) && is_number((*size)[1])) {
      rect.w = whole((*size)[0]);
      rect.h = whole((*size)[1]);
    }
    catalogue.pieces.push_back({rect, 1, false, ""});
  }
  return catalogue;
}

}  // namespace game
