// Runs the spindrift executable as a player or a script would, capturing its output.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace test {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

inline std::string shellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// `args` are already quoted where needed; `saveDir` becomes SPINDRIFT_SAVE_DIR and
// SPINDRIFT_CONFIG_DIR; `input` is fed to standard input; `environment` ("NAME=value ...") goes
// before the command.
inline RunResult runGame(const std::string& args, const std::filesystem::path& saveDir,
                         const std::string& input = "", const std::string& environment = "") {
  const std::string cmd = "printf '%s' " + shellQuote(input) + " | " + environment +
                          "SPINDRIFT_SAVE_DIR=" + shellQuote(saveDir.string()) + " " +
                          "SPINDRIFT_CONFIG_DIR=" + shellQuote(saveDir.string()) + " " +
                          shellQuote(SPINDRIFT_EXE) + " " + args + " 2>&1";
  RunResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

}  // namespace test
