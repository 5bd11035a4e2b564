/*
 * Picks the folder to read content from: beside the executable, then the install prefix, the
 * environment's, the source tree's. The places are gathered and the folders tested afresh on each
 * call.
 */
#include "content/files/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace content {
namespace {

namespace fs = std::filesystem;

fs::path executableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// Whether `p` lies inside `folder` (both as given, no symlinks followed).
bool isInside(const fs::path& p, const fs::path& folder) {
  if (p.empty() || folder.empty()) return false;
  // "/a/build/bin" against "/a/build" gives "bin", inside; "/a/builds" gives "../builds", outside.
  const fs::path rel = p.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

fs::path chooseDataDir(const DataDirPlaces& p) {
  const fs::path& exe = p.executableDir;
  if (!exe.empty()) {
    if (isFolder(exe / "content")) return exe / "content";
    // The executable's folder is a real path (/proc), so ".." can be taken lexically.
    const fs::path installed = (exe / p.installedData).lexically_normal();
    // An empty installedData would name the executable's own folder, which exists, so it is ruled
    // out.
    if (!p.installedData.empty() && isFolder(installed)) return installed;
  }
  // A program run from the build tree skips the prefix, so an installed copy can't hide the source
  // content.
  if (!isInside(exe, p.buildDir) && isFolder(p.prefixData)) return p.prefixData;
  // Taken without checking that the folder exists.
  if (!p.environment.empty()) return p.environment;
  return p.sourceContent;
}

DataDirPlaces dataDirPlaces() {
  const char* env = std::getenv("SPINDRIFT_DATA_DIR");
  return {executableDir(),     SPINDRIFT_INSTALLED_DATA, SPINDRIFT_PREFIX_DATA,
          SPINDRIFT_BUILD_DIR, env ? env : "",           SPINDRIFT_CONTENT_DIR};
}

fs::path dataDir() {
  return chooseDataDir(dataDirPlaces());
}

}  // namespace content
