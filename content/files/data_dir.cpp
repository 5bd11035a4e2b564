#include "content/files/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace content {
namespace {

std::filesystem::path executableDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path dataDir() {
  if (const char* env = std::getenv("SPINDRIFT_DATA_DIR"); env && *env) return env;
  const std::filesystem::path exeDir = executableDir();
  std::error_code ec;
  if (!exeDir.empty() && std::filesystem::is_directory(exeDir / "content", ec)) {
    return exeDir / "content";
  }
  return SPINDRIFT_CONTENT_DIR;
}

}  // namespace content
