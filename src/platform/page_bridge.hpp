#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The page that hosts the browser build, reached through small scripts of its own. Outside the browser every
// call answers none or does nothing.
namespace page {

std::string origin();
std::string path();
// The page's local storage, probed once: none when it is missing or throws when touched.
bool storage_ready();
std::optional<std::string> storage_get(std::string_view key);
bool storage_set(std::string_view key, std::string_view text);
void clipboard_write(std::string_view text);
void download(std::string_view name, std::string_view text);
void pick_text_file();
// The picker's answer once: none while it is awaited, empty text after a cancel or a failed read.
std::optional<std::string> take_picked();
// Hands each accepted window message's text to the listener for the rest of the process.
void listen_messages(std::function<void(std::string)> listener);
// The record's JSON text, posted to the parent window when the page is framed.
void post_to_parent(std::string_view json);

}  // namespace page

}  // namespace game
