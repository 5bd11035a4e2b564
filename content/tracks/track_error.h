// The one error a track file or a track build can raise. Its message names the file and
// the problem, so a bad file is told to the developer instead of crashing the game.
#pragma once

#include <stdexcept>
#include <string>

namespace content {

class TrackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace content
