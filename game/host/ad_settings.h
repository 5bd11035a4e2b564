// The advertising settings the host side uses: the ad network's key, the ad-unit
// identifiers and the native-advert size. They are settings, never code: content reads
// them from a JSON file (content/settings/ads.json or a user's copy); the environment's
// values go on top here, and the key is checked here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AdUnits {
  std::string interstitial;
  std::string banner;
  std::string rewarded;
  std::string native;
};

struct NativeAdSize {
  int width = 0;  // 0: not set
  int height = 0;
};

enum class AdKeyState {
  kMissing,  // no key anywhere
  kValid,    // 86 characters from letters, digits, '-' and '_'
  kInvalid,  // something else was given; it is dropped, not used
};

// The key is a credential: nothing here writes it anywhere, and `problems` never quotes
// any value read, only where it came from.
struct HostSettings {
  std::string adKey;  // empty unless valid
  AdKeyState adKeyState = AdKeyState::kMissing;
  AdUnits adUnits;
  NativeAdSize nativeAdSize;
  std::vector<std::string> problems;  // one line per thing that was wrong, for the log
};

// Reads one environment variable; nothing when it is unset or empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> processEnvironment(const char* name);

// The file's values (with the problems met reading them), then the environment's on top:
//   SPINDRIFT_AD_KEY, SPINDRIFT_AD_INTERSTITIAL, SPINDRIFT_AD_BANNER, SPINDRIFT_AD_REWARDED,
//   SPINDRIFT_AD_NATIVE, SPINDRIFT_AD_NATIVE_WIDTH, SPINDRIFT_AD_NATIVE_HEIGHT,
// then the key's check. Never fails: a bad override or key adds a line to `problems`.
HostSettings withEnvironment(HostSettings fromFile,
                             const EnvironmentLookup& environment = processEnvironment);

bool isValidAdKey(std::string_view key);

}  // namespace game
