#pragma once

#include <string>

#include "base/text_out.hpp"
#include "base/value.hpp"

namespace game {

// The one text form of values. State and layout hashes are taken over it, so it is a stored format:
// changing it changes what every stored hash means.
std::string text_form(const Value& value);
// The same bytes into any text: a string, or a hash taken as they pass.
void write_text_form(TextOut& out, const Value& value);

// A real as text_form writes it: the shortest text that reads back to the same double, with ".0" added
// to a plain integer text; nan, inf and -inf for the values that have no number.
std::string real_text(double real);

}  // namespace game
