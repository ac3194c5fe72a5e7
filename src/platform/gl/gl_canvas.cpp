/*
 * Draws textured quads and plain shapes with OpenGL, gathering them into batches. Each draw call
 * transforms its corners to surface pixels on the CPU, skips what falls outside the drawn area and
 * appends triangles to vertices_; flush sends them in one call. A change of texture flushes, and
 * so does each change of target, clip or material, since waiting vertices belong to the state they
 * were added under. The screen or the top of surfaces_ is where drawing goes, each surface with
 * its own clips. begin_frame comes before a frame's drawing and end_frame sends the last batch.
 */
#include "platform/gl/gl_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "base/error_log.hpp"

namespace game {

namespace {

// Positions arrive already transformed, in pixels of the surface; the two uniforms only map them
// to clip space.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec2 v_texcoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
  v_texcoord = a_texcoord;
  v_color = a_color;
}
)";

// High precision where the context has it: texel centres of large textures need more than mediump.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texcoord;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texcoord) * v_color;
}
)";

// Quads per draw call at most; a larger batch is sent in parts.
constexpr size_t BATCH_QUADS = 4096;

// Answers 0, which GL never uses as a shader name, with the driver's log in error and nothing left
// to delete.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string("shader: ") + log;
  glDeleteShader(shader);
  return 0;
}

// Past either limit the driver refuses the texture or, far past it, fails inside.
int32_t query_max_target_side() {
  GLint texture_side = 0;
  GLint renderbuffer_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture_side);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer_side);
  // A render target has to fit both limits, so the smaller one counts.
  return std::min(texture_side, renderbuffer_side);
}

}  // namespace

// The GL copy of a texture, and for a render target its framebuffer.
struct GlCanvas::DeviceTexture {
  // Expires when the canvas goes, which tells a copy still held by a texture that its GL names are
  // no longer its to delete.
  std::weak_ptr<const GlCanvas*> owner;
  GLuint texture = 0;
  GLuint framebuffer = 0;

  ~DeviceTexture() {
    if (owner.expired()) return;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
  }
};

// Asks GL for limits and builds the program, so a context must be current before a canvas is made.
GlCanvas::GlCanvas() : max_target_side_(query_max_target_side()), alive_(std::make_shared<const GlCanvas*>(this)) {
  build_program();
  // Plain shapes are drawn with this one white pixel: white times the vertex colour is the colour
  // itself, so shapes and textures share one shader and one vertex layout.
  Image white(1, 1);
  white.set_pixel(0, 0, {255, 255, 255, 255});
  white_ = Texture::from_image(std::move(white));
  // Two triangles of three vertices make a quad, so this holds 4096 * 6 = 24576 vertices.
  vertices_.reserve(BATCH_QUADS * 6);
}

GlCanvas::~GlCanvas() {
  // Released while alive_ still holds, so a device copy that goes with them can still delete its
  // GL names.
  batch_texture_ = {};
  white_ = {};
  // Textures that outlive the canvas keep their GL names, which go with the context.
  alive_.reset();
  if (buffer_) glDeleteBuffers(1, &buffer_);
  for (const auto& [shader, program] : material_programs_) {
    // A refused shader is kept in the map as 0.
    if (program) glDeleteProgram(program);
  }
  if (program_) glDeleteProgram(program_);
}

GLuint GlCanvas::link(const char* fragment_source, std::string& error) const {
  GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX_SHADER, error);
  GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragment_source, error) : 0;
  if (!fragment) {
    if (vertex) glDeleteShader(vertex);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // A material's program takes the plain program's attribute slots, so one vertex layout serves both.
  if (program_) {
    // Bindings take effect at the next link, so they come before glLinkProgram.
    glBindAttribLocation(program, static_cast<GLuint>(position_), "a_position");
    glBindAttribLocation(program, static_cast<GLuint>(texcoord_), "a_texcoord");
    glBindAttribLocation(program, static_cast<GLuint>(color_), "a_color");
  }
  glLinkProgram(program);
  // Shaders attached to a program are only marked here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("program: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

void GlCanvas::build_program() {
  // program_ is still 0 during this first link, so GL picks the attribute slots itself. They are
  // read back below and imposed on the materials' programs. On failure program_ stays 0, error_
  // holds the reason and the drawing methods add nothing.
  program_ = link(FRAGMENT_SHADER, error_);
  if (!program_) return;
  position_ = glGetAttribLocation(program_, "a_position");
  texcoord_ = glGetAttribLocation(program_, "a_texcoord");
  color_ = glGetAttribLocation(program_, "a_color");
  glGenBuffers(1, &buffer_);
}

GLuint GlCanvas::material_program(const Material& material) {
  if (material.source.empty()) return program_;
  // The cache goes by shader name, so materials with the same name share the program built from
  // the first source seen.
  const auto found = material_programs_.find(material.shader);
  // A stored 0 means refused before: the plain program serves, with no second compile or report.
  if (found != material_programs_.end()) return found->second ? found->second : program_;
  std::string error;
  const GLuint program = link(material.source.c_str(), error);
  if (!program) ErrorLog::report("GL: shader " + material.shader + " refused, drawn without it: " + error);
  material_programs_.emplace(material.shader, program);
  return program ? program : program_;
}

// Has to run after each change of surface or material: the uniforms belong to the program and
// depend on the surface's size.
void GlCanvas::use_program() {
  const Surface& surface = current_surface();
  const GLuint program = materials_.empty() ? program_ : material_program(materials_.back());
  glUseProgram(program);
  // Pixels to clip space, y downward. On the screen the first row is the top; in a render target it is
  // the first row in memory, so that reading it back or sampling it gives rows from the top.
  const float flip = surface.framebuffer == 0 ? -1.0f : 1.0f;
  // On a screen of 200 by 100 the scale is (0.01, -0.02) and the offset (-1, 1): pixel (0, 0) goes
  // to (-1, 1), the top left, and (200, 100) to (1, -1).
  glUniform2f(glGetUniformLocation(program, "u_scale"), 2.0f / static_cast<float>(surface.width),
              flip * 2.0f / static_cast<float>(surface.height));
  glUniform2f(glGetUniformLocation(program, "u_offset"), -1.0f, -flip);
  // The plain program has no parameters, and this also covers a material whose shader was refused.
  // Past this line materials_ cannot be empty.
  if (program == program_) return;
  for (const auto& [name, value] : materials_.back().params) {
    // A name the shader does not use gives -1, which glUniform ignores.
    const GLint at = glGetUniformLocation(program, name.c_str());
    if (const auto* number = std::get_if<float>(&value)) glUniform1f(at, *number);
    if (const auto* point = std::get_if<Vec2>(&value)) glUniform2f(at, point->x, point->y);
    if (const auto* colour = std::get_if<Color>(&value)) glUniform4f(at, colour->r, colour->g, colour->b, colour->a);
  }
}

void GlCanvas::push_material(const Material& material) {
  flush();
  materials_.push_back(material);
  if (program_) use_program();
}

void GlCanvas::pop_material() {
  if (materials_.empty()) return;
  flush();
  materials_.pop_back();
  if (program_) use_program();
}

// Render targets are cut to the largest side the driver takes; other textures keep their own size.
// Allocation, viewport and texture coordinates all use this size, so they agree.
int32_t GlCanvas::device_width(const Texture& texture) const {
  return texture.is_render_target() ? std::min(texture.width(), max_target_side_) : texture.width();
}

int32_t GlCanvas::device_height(const Texture& texture) const {
  return texture.is_render_target() ? std::min(texture.height(), max_target_side_) : texture.height();
}

// Makes the GL copy on first use and stores it in the texture's own slot, so later calls find it
// there and it is released along with that slot.
GlCanvas::DeviceTexture* GlCanvas::device_texture(const Texture& texture) {
  std::shared_ptr<void>& slot = texture.device_copy();
  auto* held = static_cast<DeviceTexture*>(slot.get());
  // A copy made by an earlier canvas died with that canvas's context.
  if (held && held->owner.lock() == alive_) return held;
  auto made = std::make_shared<DeviceTexture>();
  made->owner = alive_;
  glGenTextures(1, &made->texture);
  glBindTexture(GL_TEXTURE_2D, made->texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Whole-texture clamping is the only wrap that GL ES 2 allows for every size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const Image& image = texture.image();
  // A render target has no pixels to upload; with null, glTexImage2D only reserves the storage.
  const void* pixels = texture.is_render_target() ? nullptr : image.bytes().data();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, device_width(texture), device_height(texture), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  if (texture.is_render_target()) {
    glGenFramebuffers(1, &made->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made->texture, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Making the framebuffer bound it, so the one in force is bound again and drawing goes on
    // where it was.
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces_.empty() ? screen_.framebuffer : surfaces_.back().framebuffer);
  }
  slot = made;
  return made.get();
}

// Drops targets and materials left pushed from the frame before; the new screen_ starts without
// clips.
void GlCanvas::begin_frame(int32_t width, int32_t height) {
  surfaces_.clear();
  materials_.clear();
  screen_ = {0, width, height, {}, {}};
  use_surface(screen_);
}

void GlCanvas::end_frame() { flush(); }

// Binds a surface and sets all state that depends on it. Without a program it stops after the
// viewport, which is enough for clear to work.
void GlCanvas::use_surface(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  if (!program_) return;
  use_program();
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up in a render target: 0.5 over 0.5 gives 0.5
  // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  apply_clip(surface);
}

void GlCanvas::apply_clip(const Surface& surface) {
  if (surface.clips.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // The innermost clip is enough, as push_clip has already cut it to the outer ones. On a screen
  // 100 high, a clip at y 10 with height 20 starts at scissor row 100 - 10 - 20 = 70; in a render
  // target it starts at row 10.
  const RectF& clip = surface.clips.back();
  // Rows count from the bottom on the screen, from the first row in memory (the top) in a render target.
  const auto y = static_cast<GLint>(surface.framebuffer == 0 ? surface.height - clip.y - clip.h : clip.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(clip.x), y, static_cast<GLsizei>(clip.w), static_cast<GLsizei>(clip.h));
}

void GlCanvas::push_clip(RectF rect) {
  flush();
  const Transform& map = transform();
  const Vec2 p0 = map.apply({rect.x, rect.y});
  const Vec2 p1 = map.apply({rect.x + rect.w, rect.y + rect.h});
  Surface& surface = current_surface();
  // Rounded outward to whole pixels, so a pixel partly inside the clip is still drawn: 1.2 to 3.5
  // becomes 1 to 4.
  float left = std::floor(std::min(p0.x, p1.x));
  float top = std::floor(std::min(p0.y, p1.y));
  float right = std::ceil(std::max(p0.x, p1.x));
  float bottom = std::ceil(std::max(p0.y, p1.y));
  const RectF outer = surface.clips.empty()
                          ? RectF{0.0f, 0.0f, static_cast<float>(surface.width), static_cast<float>(surface.height)}
                          : surface.clips.back();
  left = std::max(left, outer.x);
  top = std::max(top, outer.y);
  // A clip wholly outside the outer one would end before it starts. With left at 50 and the outer
  // edge at 40, right becomes 50 and the width 0, never negative, which glScissor would refuse.
  right = std::max(left, std::min(right, outer.x + outer.w));
  bottom = std::max(top, std::min(bottom, outer.y + outer.h));
  surface.clips.push_back({left, top, right - left, bottom - top});
  apply_clip(surface);
}

void GlCanvas::pop_clip() {
  Surface& surface = current_surface();
  if (surface.clips.empty()) return;
  flush();
  surface.clips.pop_back();
  apply_clip(surface);
}

void GlCanvas::draw_texture(const Texture& texture, RectF source, RectF destination, Color tint) {
  // An empty size would also divide by zero below.
  if (!texture || texture.width() == 0 || texture.height() == 0) return;
  const CoveredRect covered = CoveredRect::of(destination);
  const auto tw = static_cast<float>(device_width(texture));
  const auto th = static_cast<float>(device_height(texture));
  RectF texcoords{source.x / tw, source.y / th, source.w / tw, source.h / th};
  // Mirroring starts at the far edge and runs backward: x 0.25 with width 0.5 becomes x 0.75 with
  // width -0.5. The corners on the surface stay as they are.
  if (covered.mirror_x) texcoords = {texcoords.x + texcoords.w, texcoords.y, -texcoords.w, texcoords.h};
  if (covered.mirror_y) texcoords = {texcoords.x, texcoords.y + texcoords.h, texcoords.w, -texcoords.h};
  add_quad(texture, covered.rect, texcoords, tint);
}

void GlCanvas::fill_rect(RectF rect, Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f) return;
  add_quad(white_, rect, {0.0f, 0.0f, 1.0f, 1.0f}, color);
}

void GlCanvas::fill_polygon(std::span<const Vec2> points, Color color) {
  // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
  for (size_t i = 2; i < points.size(); ++i) add_triangle(points[0], points[i - 1], points[i], color);
}

void GlCanvas::polyline(std::span<const Vec2> points, Color color, float width) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // A repeated point has no direction, and the division by length below needs one.
    if (length == 0.0f) continue;
    // Half the width across the segment, on both sides.
    const Vec2 side{-dy / length * width / 2.0f, dx / length * width / 2.0f};
    // From (0, 0) to (10, 0) with width 2, side is (0, 1) and back (0, -1), so the band runs from
    // y -1 to 1.
    const Vec2 back{-side.x, -side.y};
    add_triangle(from + side, to + side, from + back, color);
    add_triangle(to + side, to + back, from + back, color);
  }
}

void GlCanvas::add_triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  if (!program_) return;
  const Transform& map = transform();
  const Vec2 p0 = map.apply(a);
  const Vec2 p1 = map.apply(b);
  const Vec2 p2 = map.apply(c);
  // The test takes four corners, so the triangle's last one is given twice.
  if (misses(drawn_area(current_surface()), p0, p1, p2, p2)) return;
  // The batch goes on only while the texture stays the same and there is room; otherwise the
  // waiting vertices are sent first, with the texture they were added for.
  if (!(white_ == batch_texture_) || vertices_.size() >= BATCH_QUADS * 6) {
    flush();
    batch_texture_ = white_;
  }
  // Texture coordinate 0.5, 0.5 is the centre of the white pixel.
  vertices_.insert(vertices_.end(), {{p0.x, p0.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a},
                                     {p1.x, p1.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a},
                                     {p2.x, p2.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a}});
}

// In surface pixels, the same space as the transformed corners it is compared with.
RectF GlCanvas::drawn_area(const Surface& surface) {
  if (!surface.clips.empty()) return surface.clips.back();
  return {0.0f, 0.0f, static_cast<float>(surface.width), static_cast<float>(surface.height)};
}

// Compares the bounding box of the points with the area. True means nothing can show, and merely
// touching an edge counts as a miss; false may still be a shape that covers no pixel, for instance
// a rotated one near a corner.
bool GlCanvas::misses(const RectF& area, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float left = std::min({p0.x, p1.x, p2.x, p3.x});
  const float right = std::max({p0.x, p1.x, p2.x, p3.x});
  const float top = std::min({p0.y, p1.y, p2.y, p3.y});
  const float bottom = std::max({p0.y, p1.y, p2.y, p3.y});
  return right <= area.x || left >= area.x + area.w || bottom <= area.y || top >= area.y + area.h;
}

void GlCanvas::add_quad(const Texture& texture, const RectF& corners, const RectF& texcoords, Color color) {
  if (!program_) return;
  const Transform& map = transform();
  const Vec2 p0 = map.apply({corners.x, corners.y});
  const Vec2 p1 = map.apply({corners.x + corners.w, corners.y});
  const Vec2 p2 = map.apply({corners.x, corners.y + corners.h});
  const Vec2 p3 = map.apply({corners.x + corners.w, corners.y + corners.h});
  // A quad wholly outside the drawn area covers no pixel; leaving it out spares the rasteriser its corners.
  if (misses(drawn_area(current_surface()), p0, p1, p2, p3)) return;
  if (!(texture == batch_texture_) || vertices_.size() >= BATCH_QUADS * 6) {
    flush();
    batch_texture_ = texture;
  }
  const float u0 = texcoords.x;
  const float u1 = texcoords.x + texcoords.w;
  const float v0 = texcoords.y;
  const float v1 = texcoords.y + texcoords.h;
  const Vertex top_left{p0.x, p0.y, u0, v0, color.r, color.g, color.b, color.a};
  const Vertex top_right{p1.x, p1.y, u1, v0, color.r, color.g, color.b, color.a};
  const Vertex bottom_left{p2.x, p2.y, u0, v1, color.r, color.g, color.b, color.a};
  const Vertex bottom_right{p3.x, p3.y, u1, v1, color.r, color.g, color.b, color.a};
  // Two triangles that share the diagonal from top right to bottom left. Their winding may turn
  // under a mirroring transform, which does no harm as face culling is off.
  vertices_.insert(vertices_.end(), {top_left, top_right, bottom_left, top_right, bottom_right, bottom_left});
}

// Sends the waiting vertices under the state now set in GL, so callers flush before they change
// that state. batch_texture_ stays, so the next draw with the same texture starts a new batch
// without another flush.
void GlCanvas::flush() {
  if (vertices_.empty() || !program_) return;
  // The texture's first upload happens here, not when it was drawn.
  glBindTexture(GL_TEXTURE_2D, device_texture(batch_texture_)->texture);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(static_cast<GLuint>(position_));
  // With a buffer bound, the last argument is a byte offset into each Vertex, not an address.
  glVertexAttribPointer(static_cast<GLuint>(position_), 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(static_cast<GLuint>(texcoord_));
  glVertexAttribPointer(static_cast<GLuint>(texcoord_), 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(static_cast<GLuint>(color_));
  glVertexAttribPointer(static_cast<GLuint>(color_), 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  // The capacity stays for the next batch.
  vertices_.clear();
}

void GlCanvas::push_target(const Texture& target) {
  if (!target.is_render_target()) return;
  flush();
  // A new target starts with no clips of its own; those of the surface below wait in its entry and
  // come back with pop_target.
  surfaces_.push_back({device_texture(target)->framebuffer, device_width(target), device_height(target), target, {}});
  use_surface(surfaces_.back());
}

void GlCanvas::pop_target() {
  if (surfaces_.empty()) return;
  flush();
  surfaces_.pop_back();
  // Restores the viewport, uniforms and clip of the surface below along with its framebuffer.
  use_surface(surfaces_.empty() ? screen_ : surfaces_.back());
}

void GlCanvas::clear(Color color) {
  // Draws made earlier must land before the clear; sent later, they would show on top of it.
  flush();
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Reads a render target back into an image. The first row in memory is the top row, so the rows
// need no turning over. Any other texture gives an empty image.
Image GlCanvas::capture(const Texture& target) {
  if (!target.is_render_target()) return {};
  // Waiting draws may belong to this very target, so they have to land before the read.
  flush();
  Image image(device_width(target), device_height(target));
  glBindFramebuffer(GL_FRAMEBUFFER, device_texture(target)->framebuffer);
  // Rows are written one after another without padding, as the image's bytes are laid out.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
  // Capturing may happen in the middle of a frame, so the surface in force is bound again.
  glBindFramebuffer(GL_FRAMEBUFFER, surfaces_.empty() ? screen_.framebuffer : surfaces_.back().framebuffer);
  return image;
}

}  // namespace game
