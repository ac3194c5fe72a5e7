#include "base/text_form.hpp"

#include <fmt/format.h>
#include <cmath>

namespace game {

namespace {

bool is_plain_integer_text(const std::string& text) {
  size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

void append_quoted(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

void append(std::string& out, const Value& value, bool nested);

void append_array(std::string& out, const Array& items) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    append(out, items[i], true);
  }
  out += ']';
}

void append_dict(std::string& out, const Dict& dict) {
  out += '{';
  bool first = true;
  for (const auto& [key, item] : dict) {
    if (!first) out += ", ";
    first = false;
    append_quoted(out, key);
    out += ": ";
    append(out, item, true);
  }
  out += '}';
}

void append(std::string& out, const Value& value, bool nested) {
  switch (value.kind()) {
    case Value::Kind::Null:
      out += "<null>";
      return;
    case Value::Kind::Bool:
      out += value.as_bool() ? "true" : "false";
      return;
    case Value::Kind::Int:
      fmt::format_to(std::back_inserter(out), "{}", value.as_int());
      return;
    case Value::Kind::Real:
      out += real_text(value.as_real());
      return;
    case Value::Kind::Text:
      if (nested) {
        append_quoted(out, *value.if_text());
      } else {
        out += *value.if_text();
      }
      return;
    case Value::Kind::Point: {
      Point p = value.as_point();
      fmt::format_to(std::back_inserter(out), "({}, {})", p.x, p.y);
      return;
    }
    case Value::Kind::Rect: {
      Rect r = value.as_rect();
      fmt::format_to(std::back_inserter(out), "({}, {}, {}, {})", r.x, r.y, r.w, r.h);
      return;
    }
    case Value::Kind::Array:
      append_array(out, *value.if_array());
      return;
    case Value::Kind::Dict:
      append_dict(out, *value.if_dict());
      return;
  }
}

}  // namespace

std::string real_text(double real) {
  // {fmt} prints -nan for a NaN with its sign bit set (x86 makes those); every NaN reads "nan" here.
  if (std::isnan(real)) return "nan";
  if (std::isinf(real)) return real < 0 ? "-inf" : "inf";
  std::string text = fmt::format("{}", real);
  if (is_plain_integer_text(text)) text += ".0";
  return text;
}

std::string text_form(const Value& value) {
  std::string out;
  append(out, value, false);
  return out;
}

}  // namespace game
