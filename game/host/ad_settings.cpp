/*
 * Lays the environment's values over the settings read from the file, then judges the ad key. The
 * order matters: a key from either source passes through the same check. Each stage adds its
 * complaints to one list, and the key's source travels along as a name so that a complaint can say
 * where the key came from.
 */
#include "game/host/ad_settings.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace game {

namespace {

constexpr std::size_t kAdKeyLength = 86;

// Pairs a variable with the member it fills, so one loop serves all units and a new one needs just
// a row.
struct TextSetting {
  const char* variable;
  std::string AdUnits::*unit;
};

constexpr TextSetting kUnitSettings[] = {
    {"SPINDRIFT_AD_INTERSTITIAL", &AdUnits::interstitial},
    {"SPINDRIFT_AD_BANNER", &AdUnits::banner},
    {"SPINDRIFT_AD_REWARDED", &AdUnits::rewarded},
    {"SPINDRIFT_AD_NATIVE", &AdUnits::native},
};

struct SizeSetting {
  const char* variable;
  int NativeAdSize::*value;
};

constexpr SizeSetting kSizeSettings[] = {
    {"SPINDRIFT_AD_NATIVE_WIDTH", &NativeAdSize::width},
    {"SPINDRIFT_AD_NATIVE_HEIGHT", &NativeAdSize::height},
};

// The whole text has to be a number: "320" passes, while "320px", " 320", "-5", an empty text and
// a value too large for int give nothing.
std::optional<int> parseSize(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Returns where the key came from, for a problem line.
std::string readEnvironmentValues(const EnvironmentLookup& environment, HostSettings& s,
                                  std::vector<std::string>& problems) {
  std::string keySource = "the ads settings file";
  if (auto key = environment("SPINDRIFT_AD_KEY")) {
    // Replaces the file's key even if the new one later proves invalid; there is no return to the
    // file's key.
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
      // The size from the file stays in force, and the line names the variable but not its text.
      problems.push_back(std::string(z.variable) + " is not a whole number of pixels; ignored");
    }
  }
  return keySource;
}

void checkKey(HostSettings& s, const std::string& source, std::vector<std::string>& problems) {
  if (s.adKey.empty()) {
    s.adKeyState = AdKeyState::kMissing;
  } else if (isValidAdKey(s.adKey)) {
    s.adKeyState = AdKeyState::kValid;
  } else {
    // Built before the key is cleared, because it reports the length.
    problems.push_back("the ad key from " + source + " is not valid (" +
                       std::to_string(s.adKey.size()) + " characters; expected " +
                       std::to_string(kAdKeyLength) + " letters, digits, '-' or '_'); not used");
    s.adKey.clear();
    s.adKeyState = AdKeyState::kInvalid;
  }
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so it cannot blank out a value from the file.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

bool isValidAdKey(std::string_view key) {
  if (key.size() != kAdKeyLength) return false;
  for (char c : key) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

HostSettings withEnvironment(HostSettings settings, const EnvironmentLookup& environment) {
  // Taking the list over first keeps the file's problems ahead of those found here.
  std::vector<std::string> problems = std::move(settings.problems);
  // Calling an empty std::function would throw, so without a lookup only the key check runs.
  const std::string keySource = environment ? readEnvironmentValues(environment, settings, problems)
                                            : "the ads settings file";
  checkKey(settings, keySource, problems);
  settings.problems = std::move(problems);
  return settings;
}

}  // namespace game
