/*
 * Turns JSON text into typed, checked values, and each refusal into a DataFileError naming the
 * file and place. A loader parses the document, wraps its root in a JsonReader, reads fields,
 * descends through object() or array(), and calls finish() last. Each lookup through field() or
 * optional() records its key in read_, and finish() compares that set with the keys present.
 * Readers refer to the parsed document without owning it, so it must outlive them.
 */
#include "content/files/json_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "content/files/data_file_error.h"

namespace content {
namespace {

// Needs a string that passed isHexColour; on other input std::stoi could throw an exception that
// is not a DataFileError.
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

// The parser's own message quotes the text it choked on, which may be a credential (the
// ads file); the place is all a developer needs.
std::string placeOf(std::string_view text, std::size_t byte) {
  const std::string_view before = text.substr(0, std::min(byte > 0 ? byte - 1 : 0, text.size()));
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column =
      before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Compared as a 64-bit value: a larger number must not wrap into range.
bool fitsInt(const nlohmann::json& whole) {
  constexpr auto kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared before any signed conversion, since one above the int64 range
  // would turn negative there. 2147483648 is refused by this line.
  if (whole.is_number_unsigned()) return whole.get<std::uint64_t>() <= std::uint64_t(kMax);
  const std::int64_t v = whole.get<std::int64_t>();
  return v >= kMin && v <= kMax;
}

}  // namespace

nlohmann::json parseJson(std::string_view text, const std::string& label) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataFileError(label + ": not valid JSON at " + placeOf(text, e.byte));
  } catch (const nlohmann::json::out_of_range&) {
    // A number beyond the double's range; the parser's message would quote it.
    throw DataFileError(label + ": not valid JSON: a number is too large");
  }
}

// Binary mode keeps the bytes as stored, so the positions placeOf works out match the file. An
// empty file reads as "" and fails later, in parseJson.
std::string readTextFile(const std::filesystem::path& path, const std::string& label) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataFileError(label + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json readJsonFile(const std::filesystem::path& path, const std::string& label) {
  return parseJson(readTextFile(path, label), label);
}

// Keeps a reference to `object`, not a copy. The type is checked here so that the lookups by key
// can take an object for granted.
JsonReader::JsonReader(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
  if (!object_.is_object()) {
    throw DataFileError(file_ + ": " + (path_.empty() ? "the file" : path_) +
                        " must be a JSON object");
  }
}

// Does not mark the key as read: a field that is only tested with has() still fails finish().
bool JsonReader::has(const std::string& key) const {
  return object_.contains(key);
}

std::string JsonReader::pathOf(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

void JsonReader::fail(const std::string& key, const std::string& problem) const {
  throw DataFileError(file_ + ": " + pathOf(key) + ": " + problem);
}

// The key is recorded before the lookup; read_ is mutable so that const readings can do this.
const nlohmann::json& JsonReader::field(const std::string& key) const {
  read_.insert(key);
  const auto it = object_.find(key);
  if (it == object_.end()) fail(key, "missing");
  return *it;
}

// Null means absent only. A field holding JSON null is present, so it goes on to the type checks
// and fails them instead of taking the fallback.
const nlohmann::json* JsonReader::optional(const std::string& key) const {
  read_.insert(key);
  const auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

// Checks presence but no type, and finish() does not look inside the value, so the caller must
// check whatever it contains.
const nlohmann::json& JsonReader::raw(const std::string& key) const {
  return field(key);
}

float JsonReader::number(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_number()) fail(key, "expected a number");
  return finiteFloat(key, v);
}

// Every number read as a float passes here: a NaN, an infinity (a number too large for a
// double parses as one) or a value beyond the float range is refused, never cast.
float JsonReader::finiteFloat(const std::string& key, const nlohmann::json& v) const {
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    fail(key, "expected a finite number");
  return float(d);
}

// The fallback covers an absent key only; a present value of the wrong type still throws. The
// other readings with a fallback follow the same rule.
float JsonReader::number(const std::string& key, float fallback) const {
  return optional(key) ? number(key) : fallback;
}

int JsonReader::integer(const std::string& key) const {
  const nlohmann::json& v = field(key);
  // Goes by how the number is written: 3 passes, while 3.0 and 1e3 parse as floating point and are
  // refused.
  if (!v.is_number_integer() || !fitsInt(v)) fail(key, "expected a whole number");
  return int(v.get<std::int64_t>());
}

int JsonReader::integer(const std::string& key, int fallback) const {
  return optional(key) ? integer(key) : fallback;
}

bool JsonReader::flag(const std::string& key, bool fallback) const {
  const nlohmann::json* v = optional(key);
  if (!v) return fallback;
  if (!v->is_boolean()) fail(key, "expected true or false");
  return v->get<bool>();
}

std::string JsonReader::text(const std::string& key) const {
  const nlohmann::json& v = field(key);
  if (!v.is_string()) fail(key, "expected a string");
  return v.get<std::string>();
}

std::string JsonReader::text(const std::string& key, const std::string& fallback) const {
  return optional(key) ? text(key) : fallback;
}

// `out` must have room for `count` floats. Values are written as they are checked, so a bad third
// entry throws with two already stored.
void JsonReader::fixedNumbers(const std::string& key, int count, float* out) const {
  const nlohmann::json& v = field(key);
  if (!v.is_array() || v.size() != std::size_t(count))
    fail(key, "expected " + std::to_string(count) + " numbers");
  for (int i = 0; i < count; ++i) {
    if (!v[i].is_number()) fail(key, "expected numbers");
    out[i] = finiteFloat(key, v[i]);
  }
}

engine::Vec3 JsonReader::vec3(const std::string& key, const engine::Vec3& fallback) const {
  if (!optional(key)) return fallback;
  engine::Vec3 v;
  // Fills the vector through its first component, which relies on the components lying next to
  // each other in memory.
  fixedNumbers(key, 3, &v[0]);
  return v;
}

engine::Vec4 JsonReader::vec4(const std::string& key, const engine::Vec4& fallback) const {
  if (!optional(key)) return fallback;
  engine::Vec4 v;
  fixedNumbers(key, 4, &v[0]);
  return v;
}

std::vector<float> JsonReader::numbers(const std::string& key,
                                       const std::vector<float>& fallback) const {
  const nlohmann::json* v = optional(key);
  if (!v) return fallback;
  // An empty list is refused, so a list taken from the file has at least one entry; the fallback
  // is returned as given, whatever its size.
  if (!v->is_array() || v->empty()) fail(key, "expected a list of numbers");
  std::vector<float> out;
  for (const auto& x : *v) {
    if (!x.is_number()) fail(key, "expected numbers");
    out.push_back(finiteFloat(key, x));
  }
  return out;
}

engine::Vec3 JsonReader::colour(const std::string& key, const engine::Vec3& fallback) const {
  const nlohmann::json* found = optional(key);
  if (!found) return fallback;
  const nlohmann::json& v = *found;
  // A malformed string is not refused here; it falls through the array test to the general message
  // at the end.
  if (v.is_string() && isHexColour(v.get<std::string>())) {
    const std::string s = v.get<std::string>();
    // Two digits per channel, after the "#": "#ff8000" gives 255/255 = 1, 128/255 = about 0.502,
    // and 0.
    return {hexChannel(s, 1), hexChannel(s, 3), hexChannel(s, 5)};
  }
  if (v.is_array() && v.size() == 3) {
    engine::Vec3 c;
    for (int i = 0; i < 3; ++i) {
      if (!v[i].is_number()) fail(key, "expected a colour \"#rrggbb\" or [r, g, b]");
      c[i] = finiteFloat(key, v[i]);
      if (!(c[i] >= 0.f && c[i] <= 1.f)) fail(key, "colour channels run from 0 to 1");
    }
    return c;
  }
  // fail() never returns, so no value is needed after it.
  fail(key, "expected a colour \"#rrggbb\" or [r, g, b]");
}

// The child has its own read_ set, and this reader's finish() sees only the child's key. The
// caller must therefore call finish() on the child to catch unknown fields inside it.
std::optional<JsonReader> JsonReader::object(const std::string& key) const {
  const nlohmann::json* v = optional(key);
  if (!v) return std::nullopt;
  if (!v->is_object()) fail(key, "expected an object");
  return JsonReader(*v, file_, pathOf(key));
}

void JsonReader::array(const std::string& key,
                       const std::function<void(const JsonReader&)>& each) const {
  const nlohmann::json* v = optional(key);
  if (!v) return;
  if (!v->is_array()) fail(key, "expected an array");
  for (std::size_t i = 0; i < v->size(); ++i) {
    // The index becomes part of the item's path, so a field x of the third item in "gates" is
    // reported as gates[2].x.
    const std::string at = pathOf(key) + "[" + std::to_string(i) + "]";
    if (!(*v)[i].is_object()) throw DataFileError(file_ + ": " + at + ": expected an object");
    JsonReader item((*v)[i], file_, at);
    each(item);
    // Has to follow the callback, since only then are the keys it read recorded.
    item.finish();
  }
}

// Call it after the last reading, optional ones included: a key counts as known only once it was
// asked for. rfind with position 0 tests just the start of the key, for the "_" notes.
void JsonReader::finish() const {
  for (const auto& [key, value] : object_.items()) {
    if (!read_.count(key) && key.rfind('_', 0) != 0) fail(key, "unknown field");
  }
}

}  // namespace content
