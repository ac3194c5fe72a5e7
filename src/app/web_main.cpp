// The browser game, on the page deepstair.html: the page's canvas, and the run link of its query.
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/game_scenes.hpp"
#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "base/project_config.hpp"
#include "platform/audio.hpp"
#include "platform/host.hpp"
#include "platform/start_options.hpp"
#include "platform/waking_audio.hpp"
#include "platform/web/audio_wake.hpp"
#include "ui/board/art.hpp"
#include "ui/board/sfx_node.hpp"
#include "ui/state/settings.hpp"
#include "ui/state/web.hpp"

namespace game {
namespace {

constexpr size_t MAX_QUERY_BYTES = 2048;

// The page address's query text comes from outside: one too long for any link of the game is not read.
std::string page_query() {
  const std::string query = emscripten_run_script_string("window.location.search");
  if (query.size() <= MAX_QUERY_BYTES) return query;
  ErrorLog::report("the page's query is too long to be a link and is not used");
  return {};
}

int run() {
  const std::optional<PackagedData> data = PackagedData::from_arguments({});
  if (!data) return 1;
  const ProjectConfig config = ProjectConfig::read(*data);
  const std::string& title = config.title;
  ErrorLog::set_title(title);
  Settings::project_server = config.telemetry_server;
  const std::string query = page_query();
  Web::set_query_text(query);
  StartOptions::current() = StartOptions::from_query(query);
  std::unique_ptr<Host> host = Host::open({title, false, 0});
  if (!host) return 1;
  // Static, and the host kept: the page calls into both for as long as it runs.
  static SceneTree tree;
  register_scenes(tree);
  auto audio = std::make_unique<WakingAudio>([] { return Audio::open(SfxNode::POOL); });
  tree.root().add<AudioWake>(*audio);
  tree.root().add<SfxNode>(std::move(audio), Art::manifest(), *data);
  tree.change_scene(FIRST_SCENE);
  host.release()->run(tree);
  return 0;
}

}  // namespace
}  // namespace game

int main() { return game::run(); }
