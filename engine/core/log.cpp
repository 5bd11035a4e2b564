/*
 * Keeps lines in memory with a read position for takeNew(), and drops the older half once kKeep
 * are held.
 */
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

void Log::write(LogLevel level, std::string_view line) {
  if (lines_.size() >= kKeep) {
    const std::size_t drop = kKeep / 2;
    lines_.erase(lines_.begin(), lines_.begin() + drop);
    readUpTo_ = readUpTo_ > drop ? readUpTo_ - drop : 0;
  }
  lines_.emplace_back(line);
  if (level == LogLevel::kError) ++errors_;
  if (echo_) echo_(level, line);
}

std::vector<std::string> Log::takeNew() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(readUpTo_),
                                 lines_.end());
  readUpTo_ = lines_.size();
  return fresh;
}

bool Log::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void Log::clear() {
  lines_.clear();
  readUpTo_ = 0;
  errors_ = 0;
}

}  // namespace engine
