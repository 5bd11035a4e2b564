// The one strict reader of the game's JSON files (tracks, craft tuning, settings): typed
// fields with the file and the field's path in every message, and a final check that no
// unknown field (a typo) was left unread. Keys starting with "_" are notes for the reader
// of the file and never count as unknown. Messages never quote a value read.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace content {

// A whole file; throws DataFileError "label: cannot be read".
std::string readTextFile(const std::filesystem::path& path, const std::string& label);
// The parsed text; throws DataFileError "label: not valid JSON at line L, column C".
nlohmann::json parseJson(std::string_view text, const std::string& label);
// The same from a file; `label` names it in messages ("cannot be read" when unreadable).
nlohmann::json readJsonFile(const std::filesystem::path& path, const std::string& label);

// Every reading throws DataFileError.
class JsonReader {
 public:
  // `file` and `path` only label messages ("first.json: water.depth: ...").
  JsonReader(const nlohmann::json& object, std::string file, std::string path = {});

  bool has(const std::string& key) const;
  // Without a fallback the field is required.
  float number(const std::string& key) const;
  float number(const std::string& key, float fallback) const;
  int integer(const std::string& key) const;
  int integer(const std::string& key, int fallback) const;
  bool flag(const std::string& key, bool fallback) const;
  std::string text(const std::string& key) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  // Exactly three or four numbers.
  engine::Vec3 vec3(const std::string& key, const engine::Vec3& fallback) const;
  engine::Vec4 vec4(const std::string& key, const engine::Vec4& fallback) const;
  // A list of at least one number.
  std::vector<float> numbers(const std::string& key, const std::vector<float>& fallback) const;
  // A colour as "#rrggbb" or [r, g, b] with channels 0..1.
  engine::Vec3 colour(const std::string& key, const engine::Vec3& fallback) const;
  // A child object, or nothing when the key is absent.
  std::optional<JsonReader> object(const std::string& key) const;
  // Calls `each` with a reader for every object of an array (absent: no calls); each
  // item is checked for unknown fields after the call.
  void array(const std::string& key, const std::function<void(const JsonReader&)>& each) const;
  // Accepts a key without reading it (it is read by hand through raw()).
  const nlohmann::json& raw(const std::string& key) const;

  // Throws on any field that was never read.
  void finish() const;
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const;

 private:
  float finiteFloat(const std::string& key, const nlohmann::json& value) const;
  const nlohmann::json& field(const std::string& key) const;
  // The field when present (and marks it read), else null.
  const nlohmann::json* optional(const std::string& key) const;
  void fixedNumbers(const std::string& key, int count, float* out) const;
  std::string pathOf(const std::string& key) const;

  const nlohmann::json& object_;
  std::string file_;
  std::string path_;
  mutable std::set<std::string> read_;
};

}  // namespace content
