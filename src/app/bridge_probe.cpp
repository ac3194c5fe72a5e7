// The browser bridge on a page of its own, for the browser check: it prints what the page gave it, banks
// one coin into the saved profile on each load, copies a text, starts a download and prints each window
// message it accepts. Each line goes to the page's console; "ready" comes last.
#include <emscripten/emscripten.h>

#include <iostream>
#include <string>

#include "base/error_log.hpp"
#include "ui/state/profile.hpp"
#include "ui/state/web.hpp"

namespace {

void print(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

int main() {
  using namespace game;
  ErrorLog::set_title("bridge_probe");
  Web::set_query_text(emscripten_run_script_string("window.location.search"));
  print("param mode=" + Web::url_param("mode") + " code=" + Web::url_param("code"));
  print("page " + Web::page_url());
  Profile::add_coins(1);
  print("coins " + std::to_string(Profile::get_coins()));
  Web::copy_to_clipboard("probe-clip");
  print("download " + Web::download_json("probe.json", R"({"v":1})"));
  Web::listen_messages([](const std::string& text) { print("message " + text); });
  print("ready");
  return 0;
}
