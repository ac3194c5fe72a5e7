// Prints one line for every platform event the host hands over (platform/event_line.hpp), to see what
// a device sends and for the browser's input check:
//   input_probe [--offscreen]
// It prints "ready" once its first frame has run, so that a page driver knows it is listening. In the
// browser the lines go to the page's console.
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"
#include "platform/event_recorder.hpp"
#include "platform/host.hpp"

namespace game {
namespace {

void print(const std::string& line) { std::cout << line << std::endl; }

class ReadyLine : public Node {
 protected:
  void process(double /*dt*/) override {
    if (!said_) print("ready");
    said_ = true;
  }

 private:
  bool said_ = false;
};

int run(const std::vector<std::string_view>& arguments) {
  ErrorLog::set_title("input_probe");
  HostOptions options{"input probe", false, 2};
  for (std::string_view argument : arguments) options.offscreen = options.offscreen || argument == "--offscreen";
  std::unique_ptr<Host> host = Host::open(options);
  if (!host) return 1;
  // Static, and the host kept: in the browser the page calls into both for as long as it runs.
  static SceneTree tree;
  tree.root().add<EventRecorder>(print);
  tree.root().add<ReadyLine>();
  host.release()->run(tree);
  return 0;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run(arguments);
}
