/*
 * Carries dropped files from the page's JavaScript to the game. The browser reads the files
 * asynchronously and queues each finished drop as one JSON text in Module.pageDrops; take()
 * removes the oldest, parses it and sorts its entries into files and refusals. listen() has to run
 * first, since it creates the queue that take() looks into.
 */
#include "platform/web/page_drops.hpp"

#include <emscripten/emscripten.h>

#include <string>

#include "base/json.hpp"
#include "base/json_readers.hpp"

namespace {

// clang-format off
// Each drop becomes one JSON text: [{"name", "text"}, ...], or "size" for a file too large to read and
// neither for one that could not be read.
EM_JS(void, page_drops_listen, (double max_bytes), {
  Module.pageDrops = [];
  window.addEventListener("dragover", function(event) { event.preventDefault(); });
  window.addEventListener("drop", function(event) {
    // Without this the browser would open the dropped file in place of the game.
    event.preventDefault();
    var files = event.dataTransfer ? Array.from(event.dataTransfer.files) : [];
    // The drop is queued only when every file has settled; a failed read resolves to a bare name,
    // so it does not lose the others.
    Promise.all(files.map(function(file) {
      if (file.size > max_bytes) return Promise.resolve({name: file.name, size: file.size});
      return file.text().then(function(text) { return {name: file.name, text: text}; },
                              function() { return {name: file.name}; });
    })).then(function(read) { Module.pageDrops.push(JSON.stringify(read)); });
  });
});

// The added byte is for the terminating null, which also keeps 0 free to mean an empty queue.
EM_JS(int, page_drops_next_bytes, (), {
  return Module.pageDrops.length ? lengthBytesUTF8(Module.pageDrops[0]) + 1 : 0;
});

EM_JS(void, page_drops_take_next, (char* buffer, int size), { stringToUTF8(Module.pageDrops.shift(), buffer, size); });
// clang-format on

}  // namespace

namespace game {

void PageDrops::listen() { page_drops_listen(static_cast<double>(DroppedFile::MAX_BYTES)); }

std::optional<DroppedFiles> PageDrops::take() {
  const int size = page_drops_next_bytes();
  if (size == 0) return std::nullopt;
  std::string json(static_cast<size_t>(size), '\0');
  page_drops_take_next(json.data(), size);
  // Drops the terminating null that stringToUTF8 wrote.
  json.resize(static_cast<size_t>(size - 1));
  const std::optional<Value> batch = parse_json(json);
  const Array* entries = batch ? read_array(*batch) : nullptr;
  DroppedFiles files;
  // An empty list, not none: the drop has been taken, and none would tell the caller that the
  // queue is empty.
  if (!entries) return files;
  for (const Value& entry : *entries) {
    const Dict* fields = read_dict(entry);
    if (!fields) continue;
    const std::string name = fields->get_text("name");
    const Value* held = fields->find("text");
    std::optional<std::string> text = held ? read_text(*held) : std::nullopt;
    // The text is measured again because decoding can lengthen it: an invalid byte becomes a
    // replacement character of three bytes.
    if (fields->find("size") || (text && static_cast<int64_t>(text->size()) > DroppedFile::MAX_BYTES)) {
      DroppedFile::refuse_too_large(name);
    } else if (!text) {
      DroppedFile::refuse_unreadable(name);
    } else {
      files.push_back({name, std::move(*text)});
    }
  }
  return files;
}

}  // namespace game
