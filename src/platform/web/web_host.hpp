#pragma once

#include <emscripten/html5.h>

#include <memory>

#include "platform/gl/view_presenter.hpp"
#include "platform/host.hpp"
#include "platform/web/web_input.hpp"

namespace game {

// The browser host: a WebGL 1 context on the page's canvas (#canvas), whose drawing buffer follows the
// canvas's size on the page times the device pixel ratio, and the page's input; the browser calls the
// frame loop.
class WebHost : public Host {
 public:
  ~WebHost() override;

  static std::unique_ptr<WebHost> open(const HostOptions& options);

  GlCanvas& canvas() override { return presenter_->canvas(); }
  [[noreturn]] void run(SceneTree& tree) override;
  void quit() override;
  void step(SceneTree& tree, double elapsed_seconds) override;
  Image capture_view() override { return presenter_->capture(); }

 private:
  WebHost() = default;
  static void frame(void* host);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<ViewPresenter> presenter_;
  std::unique_ptr<WebInput> input_;
  SceneTree* tree_ = nullptr;
  double last_ms_ = -1.0;
};

}  // namespace game
