/*
 * Runs the game in the browser: opens the WebGL context, the presenter and the input, then steps
 * the scene tree from the browser's animation callback. Each step delivers the input, advances the
 * tree, fits the drawing buffer to the page and presents. The context is made current before the
 * presenter is built on it, and the destructor undoes the two in reverse.
 */
#include "platform/web/web_host.hpp"

#include <emscripten/emscripten.h>

#include <string>

#include "base/error_log.hpp"
#include "platform/web/page_canvas.hpp"

namespace game {

namespace {

constexpr const char* CANVAS = PageCanvas::SELECTOR;

}  // namespace

std::unique_ptr<Host> Host::open(const HostOptions& options) { return WebHost::open(options); }

std::unique_ptr<WebHost> WebHost::open(const HostOptions& /*options*/) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  // The constructor is private, so std::make_unique cannot call it. From here on, an early return
  // destroys the host and with it a context already made.
  std::unique_ptr<WebHost> host(new WebHost());
  host->context_ = emscripten_webgl_create_context(CANVAS, &attributes);
  if (host->context_ <= 0) {
    ErrorLog::report("Host: cannot make a WebGL context on " + std::string(CANVAS));
    return nullptr;
  }
  emscripten_webgl_make_context_current(host->context_);
  host->presenter_ = ViewPresenter::make();
  if (!host->presenter_) return nullptr;
  host->input_ = WebInput::listen();
  return host;
}

WebHost::~WebHost() {
  // The canvas releases its GL names while the context still lives.
  presenter_.reset();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebHost::step(SceneTree& tree, double elapsed_seconds) {
  input_->deliver_to(tree);
  tree.frame(elapsed_seconds);
  const PageCanvas measured = PageCanvas::measure();
  int buffer_w = 0;
  int buffer_h = 0;
  emscripten_get_canvas_element_size(CANVAS, &buffer_w, &buffer_h);
  // Setting a canvas's size clears it and reallocates its buffer, even when the size is unchanged,
  // so it is done only on a difference. A canvas with no area on the page keeps its old buffer.
  if (measured.width > 0 && measured.height > 0 && (measured.width != buffer_w || measured.height != buffer_h)) {
    emscripten_set_canvas_element_size(CANVAS, measured.width, measured.height);
  }
  // Read again so that the view is presented at the size the buffer really has.
  emscripten_get_canvas_element_size(CANVAS, &buffer_w, &buffer_h);
  presenter_->present(tree, buffer_w, buffer_h);
}

void WebHost::frame(void* opaque) {
  auto* host = static_cast<WebHost*>(opaque);
  const double now = emscripten_get_now();
  // The first frame has no predecessor and advances by 0; later, 1000 ms to 1016 ms gives 0.016
  // seconds.
  const double elapsed = host->last_ms_ < 0.0 ? 0.0 : (now - host->last_ms_) / 1000.0;
  host->last_ms_ = now;
  host->step(*host->tree_, elapsed);
}

void WebHost::run(SceneTree& tree) {
  // Only the address is kept, so the tree must outlive the loop.
  tree_ = &tree;
  last_ms_ = -1.0;
  // The browser calls frame once per animation frame; the simulated infinite loop keeps main's stack.
  emscripten_set_main_loop_arg(&WebHost::frame, this, 0, 1);
  // The simulated infinite loop leaves by a JavaScript exception, so control does not come back
  // here.
  __builtin_unreachable();
}

void WebHost::quit() { emscripten_cancel_main_loop(); }

}  // namespace game
