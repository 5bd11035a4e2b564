// A strict reader over one JSON object of a track file: typed fields with their path in
// every message, and a final check that no unknown field (a typo) was left unread.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace content {

class JsonReader {
 public:
  // `file` and `path` only label messages ("first.json: water.depth: ...").
  JsonReader(const nlohmann::json& object, std::string file, std::string path);

  bool has(const std::string& key) const;
  float number(const std::string& key) const;
  float number(const std::string& key, float fallback) const;
  int integer(const std::string& key, int fallback) const;
  std::string text(const std::string& key) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  // A colour as "#rrggbb" or [r, g, b] with channels 0..1.
  engine::Vec3 colour(const std::string& key, const engine::Vec3& fallback) const;
  // A child object, or nothing when the key is absent.
  std::optional<JsonReader> object(const std::string& key) const;
  // Calls `each` with a reader for every object of an array (absent: no calls).
  void array(const std::string& key, const std::function<void(const JsonReader&)>& each) const;
  // Accepts a key without reading it (it is read by hand through raw()).
  const nlohmann::json& raw(const std::string& key) const;

  // Throws on any field that was never read.
  void finish() const;
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const;

 private:
  const nlohmann::json& field(const std::string& key) const;
  std::string where(const std::string& key) const;

  const nlohmann::json& object_;
  std::string file_;
  std::string path_;
  mutable std::set<std::string> read_;
};

}  // namespace content
