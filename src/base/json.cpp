#include "base/json.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace game {

namespace {

// Builds a Value straight from the parser's events, refusing nesting beyond the limit before it is held.
class ValueBuilder {
 public:
  using Json = nlohmann::ordered_json;

  std::optional<Value> result() && { return std::move(root_); }

  bool null() { return put(Value()); }
  bool boolean(bool b) { return put(Value(b)); }
  bool number_integer(Json::number_integer_t i) { return put(Value(static_cast<int64_t>(i))); }
  bool number_unsigned(Json::number_unsigned_t u) {
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return put(Value(static_cast<double>(u)));
    return put(Value(static_cast<int64_t>(u)));
  }
  bool number_float(Json::number_float_t d, const Json::string_t&) { return put(Value(d)); }
  bool string(Json::string_t& text) { return put(Value(std::move(text))); }
  bool binary(Json::binary_t&) { return false; }

  bool start_object(size_t) { return open(true); }
  bool key(Json::string_t& key) {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(size_t) { return open(false); }
  bool end_array() { return close(); }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // A container being read. An object keeps an index of its keys, so that a text with many keys reads in
  // linear time and a repeated key still keeps its first place and its last value.
  struct Open {
    bool object = false;
    Array items;
    std::vector<Dict::Entry> entries;
    std::unordered_map<std::string, size_t> index;
    std::string key;
  };

  bool open(bool object) {
    if (open_.size() >= JSON_MAX_DEPTH) return false;
    open_.emplace_back();
    open_.back().object = object;
    return true;
  }

  bool close() {
    Open& top = open_.back();
    Value done = top.object ? Value(Dict::from_unique_entries(std::move(top.entries))) : Value(std::move(top.items));
    open_.pop_back();
    return put(std::move(done));
  }

  bool put(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Open& top = open_.back();
    if (!top.object) {
      top.items.push_back(std::move(value));
      return true;
    }
    auto [at, added] = top.index.try_emplace(top.key, top.entries.size());
    if (added) {
      top.entries.emplace_back(std::move(top.key), std::move(value));
    } else {
      top.entries[at->second].second = std::move(value);
    }
    return true;
  }

  std::vector<Open> open_;
  std::optional<Value> root_;
};

template <typename Json>
Json to_json(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null:
      return nullptr;
    case Value::Kind::Bool:
      return value.as_bool();
    case Value::Kind::Int:
      return value.as_int();
    case Value::Kind::Real: {
      double d = value.as_real();
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case Value::Kind::Text:
      return *value.if_text();
    case Value::Kind::Point: {
      Point p = value.as_point();
      return Json::array({p.x, p.y});
    }
    case Value::Kind::Rect: {
      Rect r = value.as_rect();
      return Json::array({r.x, r.y, r.w, r.h});
    }
    case Value::Kind::Array: {
      Json items = Json::array();
      for (const Value& item : *value.if_array()) items.push_back(to_json<Json>(item));
      return items;
    }
    case Value::Kind::Dict: {
      Json object = Json::object();
      for (const auto& [key, item] : *value.if_dict()) object[key] = to_json<Json>(item);
      return object;
    }
  }
  return nullptr;
}

template <typename Json>
std::string dump(const Value& value, int indent, char indent_char) {
  return to_json<Json>(value).dump(indent, indent_char, false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace

std::optional<Value> parse_json(std::string_view text) {
  // The parser takes a NUL byte for the end of the input; JSON never holds a raw one, not even in a text.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  ValueBuilder builder;
  bool parsed = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
  if (!parsed) return std::nullopt;
  return std::move(builder).result();
}

std::string write_json(const Value& value) { return dump<nlohmann::ordered_json>(value, -1, ' '); }

std::string write_json_indented(const Value& value) { return dump<nlohmann::ordered_json>(value, 1, '\t'); }

// nlohmann::json keeps its objects in a std::map, whose order is the byte order of the keys.
std::string write_json_sorted(const Value& value) { return dump<nlohmann::json>(value, -1, ' '); }

}  // namespace game
