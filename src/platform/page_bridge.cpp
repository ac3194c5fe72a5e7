/*
 * Passes text between the program and the hosting page through scripts embedded with EM_JS. Text
 * from the page waits in the single slot Module.pageHeld: js_hold or the message handler fills it
 * and reports the size, and take_held must empty it before another text is held. Text for the page
 * goes out as a pointer and a length. Picking a file is asynchronous: pick_text_file starts it and
 * take_picked is polled for the answer. Outside Emscripten the same functions are plain stubs.
 */
#include "platform/page_bridge.hpp"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace game::page {

#ifdef __EMSCRIPTEN__

namespace {

// clang-format off
// A text crosses in two calls: the page keeps it and gives its size in UTF-8 with the closing zero (0 for
// none), then copies it into the program's buffer.
EM_JS(int, js_hold, (int which, const char* key), {
  let text = null;
  if (which === 0) {
    text = String(window.location.origin || "");
  } else if (which === 1) {
    text = String(window.location.pathname || "");
  } else if (which === 2) {
    // Touching localStorage can itself throw where the browser blocks it; that counts as no value.
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      text = null;
    }
  } else if (which === 3) {
    const picked = window.__mhPicked;
    // Cleared on reading, so one pick is answered once.
    window.__mhPicked = null;
    text = typeof picked === "string" ? picked : null;
  }
  Module.pageHeld = text;
  return text === null ? 0 : lengthBytesUTF8(text) + 1;
});

EM_JS(void, js_take_held, (char* buffer, int size), {
  stringToUTF8(Module.pageHeld, buffer, size);
  Module.pageHeld = null;
});

EM_JS(int, js_storage_probe, (), {
  try {
    const s = window.localStorage;
    if (!s) return 0;
    // The value is of no interest; the read only shows whether access throws.
    s.getItem("mh_settings");
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, js_storage_set, (const char* key, const char* text, int size), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, size));
    return 1;
  } catch (e) {
    // A refused write, such as one over the quota, becomes 0 instead of an exception.
    return 0;
  }
});

// The write is asynchronous and its failure is swallowed, so the program gets no answer either
// way.
EM_JS(void, js_clipboard_write, (const char* text, int size), {
  const c = navigator.clipboard;
  if (c && c.writeText) c.writeText(UTF8ToString(text, size)).catch(function() {});
});

EM_JS(void, js_download, (const char* name, const char* text, int size), {
  const blob = new Blob([UTF8ToString(text, size)], {type: "application/json"});
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  setTimeout(function() {
    // Put off until after the click has been handled, so that the download can start before its
    // URL is revoked.
    link.remove();
    URL.revokeObjectURL(url);
  }, 0);
});

EM_JS(void, js_pick_text_file, (), {
  window.__mhPicked = null;
  let input = document.getElementById("mh-pick");
  if (!input) {
    // Made once and found again by its id, so its handlers are not attached twice.
    input = document.createElement("input");
    input.type = "file";
    input.id = "mh-pick";
    input.accept = ".json,.txt,application/json,text/plain";
    input.style.display = "none";
    input.addEventListener("change", function() {
      const file = input.files && input.files[0];
      // Without this reset, picking the same file again would fire no change event. The file taken
      // above stays readable.
      input.value = "";
      if (!file) {
        window.__mhPicked = "";
        return;
      }
      const reader = new FileReader();
      reader.onload = function() { window.__mhPicked = typeof reader.result === "string" ? reader.result : ""; };
      reader.onerror = function() { window.__mhPicked = ""; };
      // Reading ends later; until then __mhPicked stays null and take_picked answers none.
      reader.readAsText(file);
    });
    input.addEventListener("cancel", function() { window.__mhPicked = ""; });
    document.body.appendChild(input);
  }
  input.click();
});

// A page without an origin of its own ("null": sandboxed, or opened from a file) hears no one, since every
// other opaque page would pass the test.
EM_JS(void, js_listen_messages, (), {
  window.addEventListener("message", function(event) {
    const own = String(window.location.origin || "");
    if (own === "" || own === "null") return;
    if (!event || typeof event.origin !== "string" || event.origin !== own) return;
    let text = null;
    if (typeof event.data === "string") {
      text = event.data;
    } else if (event.data !== null && typeof event.data === "object") {
      try {
        // Objects and arrays arrive as JSON text; numbers, booleans and null leave text null and
        // are dropped below.
        text = JSON.stringify(event.data);
      } catch (e) {
        text = null;
      }
    }
    if (typeof text !== "string" || text === "") return;
    Module.pageHeld = text;
    // The call runs at once, so the program takes the held text before another script can replace
    // it.
    Module["_game_page_message"](lengthBytesUTF8(text) + 1);
  });
});

// Text that does not parse is dropped. Naming the page's own origin as the target makes the
// browser deliver the record only to a parent of that same origin.
EM_JS(void, js_post_to_parent, (const char* json, int size), {
  if (!window.parent || window.parent === window) return;
  let record;
  try {
    record = JSON.parse(UTF8ToString(json, size));
  } catch (e) {
    return;
  }
  window.parent.postMessage(record, window.location.origin);
});
// clang-format on

std::string take_held(int size) {
  // The size counts the closing zero: "abc" comes as 4, fills a 4-byte buffer and is cut back to
  // 3. It must be at least 1.
  std::string text(static_cast<size_t>(size), '\0');
  js_take_held(text.data(), size);
  text.resize(static_cast<size_t>(size - 1));
  return text;
}

std::optional<std::string> held(int which, const char* key = "") {
  const int size = js_hold(which, key);
  // An empty text has size 1, so 0 can only mean none.
  if (size == 0) return std::nullopt;
  return take_held(size);
}

std::function<void(std::string)>& message_listener() {
  static std::function<void(std::string)> listener;
  return listener;
}

}  // namespace

}  // namespace game::page

extern "C" EMSCRIPTEN_KEEPALIVE void game_page_message(int size) {
  // Taken before the listener runs, which leaves the slot free for the listener's own calls to the
  // bridge.
  const std::string text = game::page::take_held(size);
  if (const auto& listener = game::page::message_listener()) listener(text);
}

namespace game::page {

std::string origin() { return held(0).value_or(""); }
std::string path() { return held(1).value_or(""); }

bool storage_ready() {
  // The static keeps the first answer for the rest of the process.
  static const bool ready = js_storage_probe() != 0;
  return ready;
}

std::optional<std::string> storage_get(std::string_view key) {
  if (!storage_ready()) return std::nullopt;
  // The copy supplies the closing zero that UTF8ToString looks for and a string_view may lack.
  return held(2, std::string(key).c_str());
}

bool storage_set(std::string_view key, std::string_view text) {
  if (!storage_ready()) return false;
  // The key is copied for its closing zero; the text goes with its length instead.
  return js_storage_set(std::string(key).c_str(), text.data(), static_cast<int>(text.size())) != 0;
}

void clipboard_write(std::string_view text) { js_clipboard_write(text.data(), static_cast<int>(text.size())); }

void download(std::string_view name, std::string_view text) {
  js_download(std::string(name).c_str(), text.data(), static_cast<int>(text.size()));
}

void pick_text_file() { js_pick_text_file(); }

std::optional<std::string> take_picked() { return held(3); }

void listen_messages(std::function<void(std::string)> listener) {
  // While a listener is held, a new one just replaces it; a second window handler would deliver
  // each message twice.
  const bool first = !message_listener();
  message_listener() = std::move(listener);
  if (first) js_listen_messages();
}

void post_to_parent(std::string_view json) { js_post_to_parent(json.data(), static_cast<int>(json.size())); }

#else

std::string origin() { return {}; }
std::string path() { return {}; }
bool storage_ready() { return false; }
std::optional<std::string> storage_get(std::string_view) { return std::nullopt; }
bool storage_set(std::string_view, std::string_view) { return false; }
void clipboard_write(std::string_view) {}
void download(std::string_view, std::string_view) {}
void pick_text_file() {}
std::optional<std::string> take_picked() { return std::nullopt; }
void listen_messages(std::function<void(std::string)>) {}
void post_to_parent(std::string_view) {}

#endif

}  // namespace game::page
