/*
 * Tries the candidate folders in order and returns the first that qualifies, without creating it.
 * The one-argument overload reads the environment and hands over to the other, and an empty path
 * means "none" throughout.
 */
#include "app/picture_folder.h"

#include <cstdlib>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

// A std::string must not be built from a null pointer, so an unset variable becomes "", the same
// as an empty one.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The line XDG_PICTURES_DIR="$HOME/Pictures" of user-dirs.dirs; only "$HOME/" is expanded,
// as the file's own comment allows, and a relative path is ignored.
fs::path fromUserDirs(const fs::path& file, const fs::path& home) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    // Only a match at the very start counts, which skips commented-out lines. A file that cannot
    // be opened yields no lines and so an empty path.
    if (line.rfind(kKey, 0) != 0) continue;
    std::string value = line.substr(kKey.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    value = value.substr(1, value.size() - 2);
    // With home /home/a, "$HOME/Pics" loses its six-character prefix and becomes /home/a/Pics.
    if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
    return fs::path(value).is_absolute() ? fs::path(value) : fs::path();
  }
  return {};
}

}  // namespace

fs::path pictureFolder(const fs::path& home, const fs::path& configHome,
                       const fs::path& dataFolder) {
  std::error_code ec;
  if (const fs::path own = env("XDG_PICTURES_DIR"); own.is_absolute()) return own / "Spindrift";
  const fs::path config = configHome.is_absolute() ? configHome : home / ".config";
  if (!home.empty()) {
    if (const fs::path listed = fromUserDirs(config / "user-dirs.dirs", home); !listed.empty())
      return listed / "Spindrift";
    // The error_code overload reports an unreadable folder as false instead of throwing.
    if (fs::is_directory(home / "Pictures", ec)) return home / "Pictures" / "Spindrift";
  }
  // An empty data folder stays empty; appending to it would give a path relative to the working
  // directory.
  return dataFolder.empty() ? dataFolder : dataFolder / "screenshots";
}

fs::path pictureFolder(const fs::path& dataFolder) {
  return pictureFolder(env("HOME"), env("XDG_CONFIG_HOME"), dataFolder);
}

std::string screenshotName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char name[64];
  std::strftime(name, sizeof name, "spindrift-%Y-%m-%d_%H-%M-%S.png", &local);
  return name;
}

}  // namespace app
