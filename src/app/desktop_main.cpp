// The desktop game: a window at a whole multiple of the logical view, or none with --offscreen.
// deepstair --help lists the options (desktop_options.hpp).
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/desktop_options.hpp"
#include "app/frame_limit.hpp"
#include "app/game_scenes.hpp"
#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "base/project_config.hpp"
#include "platform/audio.hpp"
#include "platform/capture_file.hpp"
#include "platform/host.hpp"
#include "platform/sdl/sdl_clipboard.hpp"
#include "platform/silent_audio.hpp"
#include "platform/user_arguments.hpp"
#include "platform/user_documents.hpp"
#include "ui/board/art.hpp"
#include "ui/board/sfx_node.hpp"
#include "ui/state/settings.hpp"
#include "ui/state/web.hpp"

namespace game {
namespace {

// Answers the exit code: 0 after a run or --help, 2 for a refused command line, 1 when the data,
// the host or the capture fails. The packaged data comes first because its configuration gives the
// title that later reports, the documents folder and the window use.
int run(const std::vector<std::string_view>& arguments) {
  const std::optional<PackagedData> data = PackagedData::from_arguments(arguments);
  if (!data) return 1;
  const ProjectConfig config = ProjectConfig::read(*data);
  const std::string& title = config.title;
  ErrorLog::set_title(title);
  UserDocuments::set_root(UserDocuments::default_root(title));
  Settings::project_server = config.telemetry_server;
  const std::optional<DesktopOptions> options = DesktopOptions::parse(arguments);
  if (!options) return 2;
  if (options->help) {
    std::cout << DesktopOptions::USAGE;
    return 0;
  }
  StartOptions::current() = options->start;
  // The whole list is handed on, since parse accepts options such as --server= without storing
  // them.
  set_user_arguments({arguments.begin(), arguments.end()});

  std::unique_ptr<Host> host = Host::open({title, options->offscreen, 0});
  if (!host) {
    if (!options->offscreen) ErrorLog::report("the game needs a display for its window; --offscreen runs without one");
    return 1;
  }
  Web::system_clipboard() = sdl_clipboard_write;
  // Declared after the host and so destroyed before it: a FrameLimit in the tree holds a reference
  // to the host.
  SceneTree tree;
  register_scenes(tree);
  // Without a window there is nothing to listen to either: tests and captures run silent.
  std::unique_ptr<Audio> audio = options->offscreen ? std::make_unique<SilentAudio>() : Audio::open(SfxNode::POOL);
  tree.root().add<SfxNode>(std::move(audio), Art::manifest(), *data);
  tree.change_scene(FIRST_SCENE);
  // With 0 no node may be added: the countdown quits on reaching exactly 0, which a start of 0
  // would step past.
  if (options->frames > 0) tree.root().add<FrameLimit>(*host, options->frames);
  host->run(tree);
  // Taken after the loop has returned, so it shows the view the run left behind.
  if (!options->capture.empty() && !write_capture(host->capture_view(), options->capture)) return 1;
  return 0;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  // Skips the program's name. The views point into argv, which outlives the run.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run(arguments);
}
