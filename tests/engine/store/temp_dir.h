// Test helpers: a scratch folder that is removed afterwards, and a notice collector. The
// store tests never touch the user's real save folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/save_store.h"

namespace engine::store_test {

// Keeps a store test on its own disk folder: a TempDir creates it, file() only names the save
// inside, and readFile and writeFile move raw bytes to inspect or replace it.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "spindrift-store-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the path is taken only after it succeeds.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file() const { return path_ / "save.db"; }

 private:
  std::filesystem::path path_;
};

struct Notices {
  std::vector<std::string> lines;
  // The callback holds this, so the Notices object must stay in place while the sink can still be
  // called.
  SaveNotice sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::store_test
