#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/recording_canvas.hpp"
#include "ui/board/art.hpp"

namespace game::testkit {

// The recorded draws told by the art they show: "path#frame@x,y" for a texture draw that matches a frame of one
// of the candidate entries ("~" after it when mirrored, "*" when tinted other than white), "fill" for a fill,
// "?" for any other draw.
inline std::vector<std::string> drawn_art(const RecordingCanvas& canvas, const std::vector<std::string_view>& paths) {
  std::vector<std::string> out;
  for (const RecordingCanvas::Call& call : canvas.calls()) {
    if (call.kind == RecordingCanvas::Call::Kind::Fill) out.emplace_back("fill");
    if (call.kind != RecordingCanvas::Call::Kind::Texture) continue;
    std::string told = "?";
    for (const std::string_view path : paths) {
      const ArtEntry& entry = Art::entry(path);
      if (!(Art::texture(entry.get_text("texture")) == call.texture)) continue;
      for (int32_t frame = 0; frame < Art::frames(entry); ++frame) {
        const Rect rect = Art::frame_rect(entry, frame);
        if (call.source == RectF{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                                 static_cast<float>(rect.h)}) {
          told = fmt::format("{}#{}@{},{}", path, frame, call.destination.x, call.destination.y);
          if (call.destination.w < 0.0f) told += "~";
          if (!(call.color == WHITE)) told += "*";
        }
      }
    }
    out.push_back(told);
  }
  return out;
}

}  // namespace game::testkit
