/*
 * Builds the host settings in layers: defaults, then the JSON file, then environment overrides,
 * and last the check of whichever key is left. Two tables tie each unit and size to its JSON name,
 * its variable and its member, and both passes walk them. Problems gather in one list along the
 * way, naming the source of a bad value but not the value itself.
 */
#include "game/host/ad_settings.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;

constexpr std::size_t kAdKeyLength = 86;

// One row serves both the file pass and the environment pass, so a new ad unit needs a member in
// AdUnits and a row in the table. The file pass looks up both path levels.
struct TextSetting {
  const char* jsonPath[2];  // one or two levels deep
  const char* variable;
  std::string AdUnits::*unit;
};

constexpr TextSetting kUnitSettings[] = {
    {{"adUnits", "interstitial"}, "SPINDRIFT_AD_INTERSTITIAL", &AdUnits::interstitial},
    {{"adUnits", "banner"}, "SPINDRIFT_AD_BANNER", &AdUnits::banner},
    {{"adUnits", "rewarded"}, "SPINDRIFT_AD_REWARDED", &AdUnits::rewarded},
    {{"adUnits", "native"}, "SPINDRIFT_AD_NATIVE", &AdUnits::native},
};

struct SizeSetting {
  const char* name;
  const char* variable;
  int NativeAdSize::*value;
};

constexpr SizeSetting kSizeSettings[] = {
    {"width", "SPINDRIFT_AD_NATIVE_WIDTH", &NativeAdSize::width},
    {"height", "SPINDRIFT_AD_NATIVE_HEIGHT", &NativeAdSize::height},
};

// The parsed file, or null (with a problem noted) when there is none to use.
json readFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
  const std::string where = "ads settings " + file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back(where + ": cannot be read");
    // The null pointer becomes a JSON null, which the caller tells apart from a usable file with
    // is_object().
    return nullptr;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    json parsed = json::parse(text);
    if (parsed.is_object()) return parsed;
    problems.push_back(where + ": not a JSON object");
  } catch (const json::parse_error& e) {
    // Only the position: the parser's message quotes the text, which may hold the key.
    problems.push_back(where + ": not valid JSON (at byte " + std::to_string(e.byte) + ")");
  }
  return nullptr;
}

// The result points into `object`, so it must not outlive the parsed root.
const json* member(const json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

void readText(const json* value, std::string& into, const std::string& label,
              std::vector<std::string>& problems) {
  // An absent entry and an explicit null both leave the earlier value alone and count as no
  // problem.
  if (!value || value->is_null()) return;
  if (value->is_string()) {
    into = value->get<std::string>();
  } else {
    problems.push_back(label + " in the ads settings is not a string");
  }
}

std::optional<int> parseSize(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "320" passes, while "320px", "-5", an empty text and a value
  // too large for int are all refused.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

void readSize(const json* value, int& into, const std::string& label,
              std::vector<std::string>& problems) {
  if (!value || value->is_null()) return;
  // The parser stores only non-negative whole numbers as unsigned, so -5 and 320.0 fail here. The
  // INT_MAX bound must come before the cast, which would otherwise change a larger number.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() <= INT_MAX) {
    into = static_cast<int>(value->get<std::uint64_t>());
  } else {
    problems.push_back(label + " in the ads settings is not a whole number of pixels");
  }
}

void readFileValues(const json& root, HostSettings& s, std::vector<std::string>& problems) {
  readText(member(root, "adKey"), s.adKey, "adKey", problems);
  for (const TextSetting& t : kUnitSettings) {
    const json* group = member(root, t.jsonPath[0]);
    readText(group ? member(*group, t.jsonPath[1]) : nullptr, s.adUnits.*t.unit,
             std::string(t.jsonPath[0]) + "." + t.jsonPath[1], problems);
  }
  const json* size = member(root, "nativeAdSize");
  for (const SizeSetting& z : kSizeSettings) {
    readSize(size ? member(*size, z.name) : nullptr, s.nativeAdSize.*z.value,
             std::string("nativeAdSize.") + z.name, problems);
  }
}

// Returns where the key came from, for a problem line.
std::string readEnvironmentValues(const EnvironmentLookup& environment, HostSettings& s,
                                  std::vector<std::string>& problems) {
  std::string keySource = "the ads settings file";
  if (auto key = environment("SPINDRIFT_AD_KEY")) {
    // Replaces the file's key before either has been checked, so validation sees only this one;
    // the source changes with it to keep the problem line accurate.
    s.adKey = *key;
    keySource = "SPINDRIFT_AD_KEY";
  }
  for (const TextSetting& t : kUnitSettings) {
    if (auto unit = environment(t.variable)) s.adUnits.*t.unit = *unit;
  }
  for (const SizeSetting& z : kSizeSettings) {
    auto text = environment(z.variable);
    if (!text) continue;
    if (auto value = parseSize(*text)) {
      s.nativeAdSize.*z.value = *value;
    } else {
      // The size from the file, or the default of 0, stays in place.
      problems.push_back(std::string(z.variable) + " is not a whole number of pixels; ignored");
    }
  }
  return keySource;
}

// Must run after both passes. An empty key is merely missing and adds no problem line; a malformed
// one is reported by its length alone.
void checkKey(HostSettings& s, const std::string& source, std::vector<std::string>& problems) {
  if (s.adKey.empty()) {
    s.adKeyState = AdKeyState::kMissing;
  } else if (isValidAdKey(s.adKey)) {
    s.adKeyState = AdKeyState::kValid;
  } else {
    problems.push_back("the ad key from " + source + " is not valid (" +
                       std::to_string(s.adKey.size()) + " characters; expected " +
                       std::to_string(kAdKeyLength) + " letters, digits, '-' or '_'); not used");
    // Keeps the rule that `adKey` is empty unless valid; the size has to be read for the message
    // before this.
    s.adKey.clear();
    s.adKeyState = AdKeyState::kInvalid;
  }
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so it cannot blank out a value from the file.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

bool isValidAdKey(std::string_view key) {
  if (key.size() != kAdKeyLength) return false;
  for (char c : key) {
    // Explicit ASCII ranges keep the answer independent of the locale.
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

HostSettings loadHostSettings(const std::filesystem::path& file,
                              const EnvironmentLookup& environment) {
  HostSettings settings;
  std::vector<std::string> problems;
  const json root = readFile(file, problems);
  if (root.is_object()) readFileValues(root, settings, problems);
  // Calling an empty std::function would throw, so a null lookup skips the overrides and the key
  // can only have come from the file.
  const std::string keySource = environment ? readEnvironmentValues(environment, settings, problems)
                                            : "the ads settings file";
  checkKey(settings, keySource, problems);
  settings.problems = std::move(problems);
  return settings;
}

}  // namespace game
