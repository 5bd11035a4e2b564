/*
 * Turns a JSON settings file into game::HostSettings, then lays the environment over it.
 * loadHostSettings calls readFile, which either returns a complete record or throws; a
 * DataFileError becomes a line in `problems`, and withEnvironment runs in both cases.
 */
#include "content/scenes/ads_settings_file.h"

#include "content/files/data_file_error.h"
#include "content/files/json_reader.h"

namespace content {
namespace {

// A missing key counts as 0, while a negative number is refused under its key's name.
int pixels(const JsonReader& size, const char* key) {
  const int value = size.integer(key, 0);
  if (value < 0) size.fail(key, "expected a whole number of pixels");
  return value;
}

game::HostSettings readFile(const std::filesystem::path& file) {
  const std::string label = "ads settings " + file.string();
  const nlohmann::json json = readJsonFile(file, label);
  const JsonReader root(json, label);
  game::HostSettings s;
  s.adKey = root.text("adKey", "");
  if (const auto units = root.object("adUnits")) {
    s.adUnits.interstitial = units->text("interstitial", "");
    s.adUnits.banner = units->text("banner", "");
    s.adUnits.rewarded = units->text("rewarded", "");
    s.adUnits.native = units->text("native", "");
    units->finish();
  }
  if (const auto size = root.object("nativeAdSize")) {
    s.nativeAdSize.width = pixels(*size, "width");
    s.nativeAdSize.height = pixels(*size, "height");
    size->finish();
  }
  root.finish();
  return s;
}

}  // namespace

game::HostSettings loadHostSettings(const std::filesystem::path& file,
                                    const game::EnvironmentLookup& environment) {
  game::HostSettings fromFile;
  try {
    // The assignment happens only when readFile returns, so a file that breaks halfway leaves no
    // half-read values behind.
    fromFile = readFile(file);
  } catch (const DataFileError& e) {
    fromFile.problems.push_back(e.what());
  }
  return game::withEnvironment(std::move(fromFile), environment);
}

}  // namespace content
