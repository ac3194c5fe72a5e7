/*
 * Copies a value recursively, turning points and rectangles at every depth into arrays of their
 * numbers, in the order x, y and then w, h, and returning other kinds unchanged.
 */
#include "core/replay/trace.hpp"

namespace game {

Value Trace::json_safe(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Point: {
      Point p = value.as_point();
      return Array{p.x, p.y};
    }
    case Value::Kind::Rect: {
      Rect r = value.as_rect();
      return Array{r.x, r.y, r.w, r.h};
    }
    case Value::Kind::Array: {
      Array safe;
      for (const Value& item : *value.if_array()) safe.push_back(json_safe(item));
      return safe;
    }
    case Value::Kind::Dict: {
      Dict safe;
      for (const auto& [key, item] : *value.if_dict()) safe.set(key, json_safe(item));
      return safe;
    }
    default:
      return value;
  }
}

}  // namespace game
