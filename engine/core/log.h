// The debug log: plain single lines as the game writes them, and the warnings and errors
// met on the way (a data file that will not load, say). Tests and the automation session
// read every line back; the app echoes only the warnings and errors, to stderr, so the
// game's own short debug lines never crowd the person running it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel {
  kDebug,    // the game's own lines ("zt", "111"): for tests and testers only
  kWarning,  // something is off, the game goes on
  kError,    // the game cannot go on as asked; the app ends the run with status 1
};

class Log {
 public:
  using Echo = std::function<void(LogLevel, std::string_view)>;

  // A debug line.
  void write(std::string_view line) { write(LogLevel::kDebug, line); }
  void warning(std::string_view line) { write(LogLevel::kWarning, line); }
  void error(std::string_view line) { write(LogLevel::kError, line); }
  void write(LogLevel level, std::string_view line);
  // Every line still held, oldest first (the oldest are dropped past kKeep).
  const std::vector<std::string>& lines() const { return lines_; }
  // Lines written since the previous call.
  std::vector<std::string> takeNew();
  bool contains(std::string_view line) const;
  // Errors written since the start or the last clear(), however many lines were dropped.
  std::size_t errorCount() const { return errors_; }
  void clear();
  // Called with every line as it is written, whatever its level.
  void setEcho(Echo echo) { echo_ = std::move(echo); }

  static constexpr std::size_t kKeep = 10000;

 private:
  std::vector<std::string> lines_;
  std::size_t readUpTo_ = 0;
  std::size_t errors_ = 0;
  Echo echo_;
};

}  // namespace engine
