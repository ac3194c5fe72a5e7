/*
 * Writes a Value as text by walking it recursively into a TextOut, so the same walk can fill a
 * string or feed a hash. Containers send each item back through write with nested set, which
 * decides whether a text is quoted. Reals go through real_text, which keeps them distinct from
 * integers.
 */
#include "base/text_form.hpp"

#include <fmt/format.h>
#include <cmath>

namespace game {

namespace {

// Accepts "5" and "-5", but not "0.5", "1e+20" or a lone "-".
bool is_plain_integer_text(const std::string& text) {
  size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

void write_quoted(TextOut& out, std::string_view text) {
  out.write("\"");
  Quoted(out).write(text);
  out.write("\"");
}

// Declared ahead because arrays and dictionaries call it for their items, while it calls them.
void write(TextOut& out, const Value& value, bool nested);

void write_array(TextOut& out, const Array& items) {
  out.write("[");
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.write(", ");
    write(out, items[i], true);
  }
  out.write("]");
}

void write_dict(TextOut& out, const Dict& dict) {
  out.write("{");
  bool first = true;
  for (const auto& [key, item] : dict) {
    if (!first) out.write(", ");
    first = false;
    write_quoted(out, key);
    out.write(": ");
    write(out, item, true);
  }
  out.write("}");
}

void write(TextOut& out, const Value& value, bool nested) {
  switch (value.kind()) {
    case Value::Kind::Null:
      // Unquoted, so inside a container it differs from a text holding the same characters, which
      // gets quotes.
      out.write("<null>");
      return;
    case Value::Kind::Bool:
      out.flag(value.as_bool());
      return;
    case Value::Kind::Int:
      out.number(value.as_int());
      return;
    case Value::Kind::Real:
      out.write(real_text(value.as_real()));
      return;
    case Value::Kind::Text:
      // A text on its own is written bare; as an item or a dictionary value it is quoted, so that
      // a comma or bracket in it cannot pass for structure.
      if (nested) {
        write_quoted(out, *value.if_text());
      } else {
        out.write(*value.if_text());
      }
      return;
    case Value::Kind::Point:
      out.point(value.as_point());
      return;
    case Value::Kind::Rect:
      out.rect(value.as_rect());
      return;
    case Value::Kind::Array:
      write_array(out, *value.if_array());
      return;
    case Value::Kind::Dict:
      write_dict(out, *value.if_dict());
      return;
  }
}

}  // namespace

std::string real_text(double real) {
  // {fmt} prints -nan for a NaN with its sign bit set (x86 makes those); every NaN reads "nan" here.
  if (std::isnan(real)) return "nan";
  // Must come before the ".0" step, which is meant for numbers with digits.
  if (std::isinf(real)) return real < 0 ? "-inf" : "inf";
  std::string text = fmt::format("{}", real);
  // {fmt} prints 5.0 as "5", the same as the Int 5; the suffix makes it "5.0". Negative zero
  // becomes "-0.0".
  if (is_plain_integer_text(text)) text += ".0";
  return text;
}

void write_text_form(TextOut& out, const Value& value) { write(out, value, false); }

std::string text_form(const Value& value) {
  return text_of([&](TextOut& out) { write_text_form(out, value); });
}

}  // namespace game
