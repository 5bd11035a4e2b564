// The debug log: plain single lines with no level or format, as the game writes them.
// Tests read the lines back; the desktop app echoes them to the terminal.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  using Echo = std::function<void(std::string_view)>;

  void write(std::string_view line);
  // Every line still held, oldest first (the oldest are dropped past kKeep).
  const std::vector<std::string>& lines() const { return lines_; }
  // Lines written since the previous call.
  std::vector<std::string> takeNew();
  bool contains(std::string_view line) const;
  void clear();
  void setEcho(Echo echo) { echo_ = std::move(echo); }

  static constexpr std::size_t kKeep = 10000;

 private:
  std::vector<std::string> lines_;
  std::size_t readUpTo_ = 0;
  Echo echo_;
};

}  // namespace engine
