/*
 * Keeps the board's toasts sorted by start time and turns them into stacked plates. Text is
 * wrapped once, on push; prune then drops what has ended or is crowded out, and draw paints what
 * shown lays out for the given moment. Wrapping measures the text with the same zero replacement
 * that drawing uses, so a line judged to fit is the line that is painted.
 */
#include "ui/board/toast_strip.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "ui/board/art.hpp"

namespace game {

namespace {

// Tried group by group: a cut after a clause beats one after a comma, which beats one between any two words.
struct Separator {
  std::string_view text;
  int32_t group = 0;
};
constexpr std::array<Separator, 4> SEPARATORS = {{{": ", 0}, {"! ", 0}, {", ", 1}, {" ", 2}}};
constexpr int32_t SEPARATOR_GROUPS = 3;

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void ToastStrip::push(std::string text, double t0) {
  std::vector<std::string> lines = wrap_lines(text);
  toasts_.push_back({std::move(text), std::move(lines), t0});
  // Stable, so of two toasts with the same start the one pushed later counts as newer and is shown
  // above.
  std::stable_sort(toasts_.begin(), toasts_.end(), [](const Toast& a, const Toast& b) { return a.t0 < b.t0; });
}

void ToastStrip::prune(double now) {
  // The end is exclusive: a toast started at 1.0 is dropped at exactly 3.0.
  std::erase_if(toasts_, [now](const Toast& toast) { return now >= toast.t0 + TOAST_DUR; });
  size_t started = static_cast<size_t>(
      std::count_if(toasts_.begin(), toasts_.end(), [now](const Toast& toast) { return toast.t0 <= now; }));
  // Walks from the oldest. With starts 1.0, 1.5, 1.8 and 4.0 at time 2.0, three have started, so
  // the one from 1.0 goes and the one due at 4.0 stays.
  for (auto it = toasts_.begin(); started > TOAST_MAX && it != toasts_.end();) {
    if (it->t0 <= now) {
      it = toasts_.erase(it);
      --started;
    } else {
      ++it;
    }
  }
}

std::vector<ToastStrip::Shown> ToastStrip::shown(double now, size_t cap) const {
  std::vector<Shown> out;
  int32_t y = 0;
  for (auto it = toasts_.rbegin(); it != toasts_.rend() && out.size() < cap; ++it) {
    // Checked here as well, so the result holds even if prune hasn't run for this moment.
    if (it->t0 > now || now >= it->t0 + TOAST_DUR) continue;
    // Two lines give 2 * 10 + 1 + 1 = 22, so the next plate starts at y 23.
    const int32_t h = static_cast<int32_t>(it->lines.size()) * LINE_H + PAD + 1;
    out.push_back({it->text, it->lines, Rect{0, y, WIDTH, h}});
    y += h + GAP;
  }
  return out;
}

void ToastStrip::draw(Canvas& canvas, double now, size_t cap) const {
  for (const Shown& toast : shown(now, cap)) {
    Art::draw_plate(canvas, toast.rect);
    auto top = static_cast<float>(toast.rect.y + PAD);
    for (const std::string& line : toast.lines) {
      Art::text_centered(canvas, FONT, plain_zero(line), static_cast<float>(WIDTH) / 2.0f, top);
      top += static_cast<float>(LINE_H);
    }
  }
}

std::string ToastStrip::plain_zero(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '0', 'O');
  return out;
}

std::vector<std::string> ToastStrip::wrap_lines(std::string_view text) {
  return wrap_lines(text, [](std::string_view line) { return Art::text_width(FONT, line); });
}

std::vector<std::string> ToastStrip::wrap_lines(std::string_view text, const TextWidth& width) {
  const auto fits = [&width](std::string_view line) { return width(plain_zero(line)) <= TEXT_ROOM; };
  // An empty text that fits comes back as one empty line, not as no lines.
  if (fits(text)) return {std::string(text)};
  const auto split = [text](size_t at) {
    return std::vector<std::string>{trimmed(text.substr(0, at)), trimmed(text.substr(at))};
  };
  // The cut to use if no group lets both halves fit: it comes from the first group where at least
  // the head fits, and leaves an overlong second line.
  std::optional<size_t> fallback;
  for (int32_t group = 0; group < SEPARATOR_GROUPS; ++group) {
    std::optional<size_t> both_fit;
    std::optional<size_t> head_fits;
    for (const Separator& separator : SEPARATORS) {
      if (separator.group != group) continue;
      // The rightmost occurrence past the first character whose head, the separator's first character kept, fits.
      for (size_t pos = text.rfind(separator.text); pos != std::string_view::npos && pos > 0;
           pos = text.rfind(separator.text, pos - 1)) {
        if (!fits(text.substr(0, pos + 1))) continue;
        // The cut falls after the whole separator: for "a: b" the match is at 1 and the cut at 3,
        // giving "a:" and "b".
        const size_t at = pos + separator.text.size();
        head_fits = std::max(head_fits.value_or(0), at);
        if (fits(trimmed(text.substr(at)))) both_fit = std::max(both_fit.value_or(0), at);
        // Going further left would only lengthen the tail, so the first head that fits settles
        // this separator.
        break;
      }
    }
    // Returning inside the loop lets a clean cut in a later group win over the fallback of an
    // earlier one, but not over an earlier clean cut.
    if (both_fit) return split(*both_fit);
    if (!fallback) fallback = head_fits;
  }
  if (fallback) return split(*fallback);
  return {std::string(text)};
}

std::string ToastStrip::enemy_name(std::string_view kind) { return LogText::enemy_name(kind); }

std::map<size_t, std::string> ToastStrip::exchange_toasts(const Array& events, const NameOf& name_of) {
  return LogText::exchange_sentences(events, name_of);
}

std::string ToastStrip::_head(std::string_view qte, int64_t grade, std::string_view slot) {
  return LogText::grade_head(qte, grade, slot);
}

}  // namespace game
