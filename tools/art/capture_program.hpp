#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl/gl_canvas.hpp"
#include "platform/image.hpp"
#include "platform/node.hpp"

namespace game {

// A program whose picture the render check compares between the builds:
//   <program> [--data=<root>] [--offscreen] [--capture=<file.png>] [--scale=<n>]
// With --capture the picture is drawn once at that scale, written as a PNG, and the program ends; otherwise a
// window shows it. The browser build always captures at 1x, hands the PNG bytes to the page
// (window.capturedPng), then shows the window.
struct CaptureProgram {
  // Put after the game's title in the window's title.
  std::string name;
  // Draws the picture into a render target of its own and reads it back.
  std::function<Image(GlCanvas& canvas, int32_t scale)> capture;
  // Adds what the window shows under the tree's root.
  std::function<void(Node& root)> show;
};

// Draws `count` frames of one size side by side into a render target at the scale, on the ink ground, and reads it
// back; draw_frame(i) draws frame i with its top-left at the origin, clipped to the frame.
Image capture_side_by_side(GlCanvas& canvas, int32_t scale, int32_t w, int32_t h, size_t count,
                           const std::function<void(size_t, Canvas&)>& draw_frame);

int run_capture_program(const std::vector<std::string_view>& arguments, const CaptureProgram& program);

}  // namespace game
