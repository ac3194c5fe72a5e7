#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/image.hpp"

namespace game {

// The canvas of both builds, on OpenGL ES 2 (WebGL 1 in the browser): textured quads and fills batched
// into one draw call per run of the same texture, alpha blended, sampled nearest; a quad that covers no
// pixel of the present target inside its clip is left out before it reaches GL. Needs a current
// context for its whole life. Targets are the screen (between begin_frame and end_frame) or render
// targets; a render target's first row is its top, as an image's is. A render target longer than the
// context allows on a side is made that long, and draws, samples and reads back as that size.
class GlCanvas : public Canvas {
 public:
  GlCanvas();
  ~GlCanvas() override;
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;

  // False when the context refused the shaders; error() says why. Drawing then does nothing.
  bool ready() const { return program_ != 0; }
  const std::string& error() const { return error_; }
  // The longest side of a render target that the context can draw into.
  int32_t max_target_side() const { return max_target_side_; }

  // Draws to the screen's framebuffer, of that size in pixels, until end_frame.
  void begin_frame(int32_t width, int32_t height);
  void end_frame();

  void draw_texture(const Texture& texture, RectF source, RectF destination, Color tint) override;
  void fill_rect(RectF rect, Color color) override;
  void fill_polygon(std::span<const Vec2> points, Color color) override;
  // Each segment a quad; the joints are left as the quads meet.
  void polyline(std::span<const Vec2> points, Color color, float width = 1.0f) override;
  void push_target(const Texture& target) override;
  void pop_target() override;
  void clear(Color color) override;
  // A scissor rectangle: the transformed rectangle's bounds, whole pixels, inside the enclosing clip.
  void push_clip(RectF rect) override;
  void pop_clip() override;
  // A material's shader is built once per shader name; one the context refuses is reported once and its
  // draws go through the plain shader.
  void push_material(const Material& material) override;
  void pop_material() override;

  // The pixels of a render target as drawn so far; an empty image for anything else.
  Image capture(const Texture& target);

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  struct Surface {
    GLuint framebuffer = 0;  // 0 is the screen
    int32_t width = 0;
    int32_t height = 0;
    Texture target;  // held so that it lives while drawn into
    std::vector<RectF> clips;  // in the surface's pixels, innermost last
  };
  struct DeviceTexture;

  // A program of the canvas's vertex shader and that fragment shader, or 0 with the reason in error.
  GLuint link(const char* fragment_source, std::string& error) const;
  void build_program();
  GLuint material_program(const Material& material);
  // Makes the program of the material in force current, set up for the present surface.
  void use_program();
  // The size of the texture's GL copy: a render target's is clamped to max_target_side.
  int32_t device_width(const Texture& texture) const;
  int32_t device_height(const Texture& texture) const;
  DeviceTexture* device_texture(const Texture& texture);
  void use_surface(const Surface& surface);
  Surface& current_surface() { return surfaces_.empty() ? screen_ : surfaces_.back(); }
  static void apply_clip(const Surface& surface);
  // The surface's pixels that a draw can reach: its innermost clip, or all of it.
  static RectF drawn_area(const Surface& surface);
  // Whether the quad with these corners (surface pixels) covers no pixel of the area.
  static bool misses(const RectF& area, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
  void add_quad(const Texture& texture, const RectF& corners, const RectF& texcoords, Color color);
  // A plain-coloured triangle of canvas positions.
  void add_triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void flush();

  std::string error_;
  int32_t max_target_side_ = 0;
  GLuint program_ = 0;
  GLuint buffer_ = 0;
  GLint position_ = -1;
  GLint texcoord_ = -1;
  GLint color_ = -1;
  Texture white_;
  std::vector<Vertex> vertices_;
  Texture batch_texture_;  // held until its quads are drawn
  Surface screen_;
  std::vector<Surface> surfaces_;  // pushed render targets, innermost last
  std::vector<Material> materials_;  // pushed materials, innermost last
  std::map<std::string, GLuint, std::less<>> material_programs_;  // 0 for a shader the context refused
  // Device textures release their GL names only while the canvas (and so its context) lives.
  std::shared_ptr<const GlCanvas*> alive_;
};

}  // namespace game
