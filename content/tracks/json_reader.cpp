/*
 * Turns one JSON object into typed values, throwing a TrackError with the file and dotted path
 * when a value is missing or of the wrong type. The typed reads, raw(), object() and array()
 * record their key in read_, and finish() compares the object's keys with that set, so it has to
 * run after all the reads. Child readers carry an extended path and a set of their own: array()
 * finishes its items itself, while a reader from object() is left for the caller to finish.
 */
#include "content/tracks/json_reader.h"

#include <cctype>
#include <cmath>

#include "content/tracks/track_error.h"

namespace content {
namespace {

// Needs two hex digits at `at`, which isHexColour() has checked, since std::stoi throws on other
// text. "ff" gives 1 and "80" gives 128 / 255, about 0.502.
float hexChannel(const std::string& s, std::size_t at) {
  return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.f;
}

bool isHexColour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
  if (!object_.is_object()) {
    throw TrackError(file_ + ": " + (path_.empty() ? "the file" : path_) +
                     " must be a JSON object");
  }
}

// Does not record the key, so one that is only tested here still counts as unknown in finish().
bool JsonReader::has(const std::string& key) const {
  return object_.contains(key);
}

std::string JsonReader::where(const std::string& key) const {
  return file_ + ": " + (path_.empty() ? key : path_ + "." + key);
}

void JsonReader::fail(const std::string& key, const std::string& problem) const {
  throw TrackError(where(key) + ": " + problem);
}

// The reference points into the caller's JSON document and is valid only as long as that is.
const nlohmann::json& JsonReader::field(const std::string& key) const {
  read_.insert(key);
  const auto it = object_.find(key);
  if (it == object_.end()) fail(key, "missing");
  return *it;
}

const nlohmann::json& JsonReader::raw(const std::string& key) const {
  return field(key);
}

float JsonReader::number(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_number()) fail(key, "expected a number");
  const double d = v.get<double>();
  if (!std::isfinite(d)) fail(key, "expected a finite number");
  return float(d);
}

float JsonReader::number(const std::string& key, float fallback) const {
  read_.insert(key);
  return has(key) ? number(key) : fallback;
}

int JsonReader::integer(const std::string& key, int fallback) const {
  read_.insert(key);
  if (!has(key)) return fallback;
  const nlohmann::json& v = field(key);
  // The JSON library stores 3.0 as a floating-point number, so it is refused here although its
  // value is whole.
  if (!v.is_number_integer()) fail(key, "expected a whole number");
  return v.get<int>();
}

std::string JsonReader::text(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_string()) fail(key, "expected a string");
  return v.get<std::string>();
}

std::string JsonReader::text(const std::string& key, const std::string& fallback) const {
  read_.insert(key);
  return has(key) ? text(key) : fallback;
}

engine::Vec3 JsonReader::colour(const std::string& key, const engine::Vec3& fallback) const {
  read_.insert(key);
  if (!has(key)) return fallback;
  const nlohmann::json& v = field(key);
  if (v.is_string() && isHexColour(v.get<std::string>())) {
    const std::string s = v.get<std::string>();
    return {hexChannel(s, 1), hexChannel(s, 3), hexChannel(s, 5)};
  }
  if (v.is_array() && v.size() == 3) {
    engine::Vec3 c;
    for (int i = 0; i < 3; ++i) {
      if (!v[i].is_number()) fail(key, "expected a colour \"#rrggbb\" or [r, g, b]");
      c[i] = v[i].get<float>();
      // Written as a negation so that NaN, which fails both comparisons, is refused too.
      if (!(c[i] >= 0.f && c[i] <= 1.f)) fail(key, "colour channels run from 0 to 1");
    }
    return c;
  }
  fail(key, "expected a colour \"#rrggbb\" or [r, g, b]");
}

std::optional<JsonReader> JsonReader::object(const std::string& key) const {
  read_.insert(key);
  if (!has(key)) return std::nullopt;
  const nlohmann::json& v = field(key);
  if (!v.is_object()) fail(key, "expected an object");
  return JsonReader(v, file_, path_.empty() ? key : path_ + "." + key);
}

void JsonReader::array(const std::string& key,
                       const std::function<void(const JsonReader&)>& each) const {
  read_.insert(key);
  if (!has(key)) return;
  const nlohmann::json& v = field(key);
  if (!v.is_array()) fail(key, "expected an array");
  const std::string base = path_.empty() ? key : path_ + "." + key;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string at = base + "[" + std::to_string(i) + "]";
    if (!v[i].is_object()) throw TrackError(file_ + ": " + at + ": expected an object");
    JsonReader item(v[i], file_, at);
    each(item);
    // The callback's reads show up here because it got this very reader by reference and read_ is
    // mutable; reads made through a copy would not count.
    item.finish();
  }
}

void JsonReader::finish() const {
  // Stops at the first unknown key, so several typos are reported one run at a time.
  for (const auto& [key, value] : object_.items()) {
    if (!read_.count(key)) fail(key, "unknown field");
  }
}

}  // namespace content
