// Follows the XDG base-directory rules: a relative $XDG_DATA_HOME is ignored.
#include "engine/store/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// A variable set to an empty string counts as unset.
const char* env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// HOME wins over the password database; with neither, the path is empty.
std::filesystem::path homeDir() {
  if (const char* home = env("HOME")) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path defaultSaveDir() {
  // Taken as given, even when relative, ahead of the other choices.
  if (const char* dir = env("SPINDRIFT_SAVE_DIR")) return dir;
  if (const char* data = env("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
    return std::filesystem::path(data) / "spindrift";
  const std::filesystem::path home = homeDir();
  // An empty home stays empty, or the save would land under the working directory.
  return home.empty() ? home : home / ".local" / "share" / "spindrift";
}

// Passes an empty folder through, which SaveFile::open() answers by working in memory.
std::filesystem::path saveFileIn(const std::filesystem::path& dir) {
  return dir.empty() ? dir : dir / "save.db";
}

}  // namespace engine
