// The one error a track file or a track build can raise. Its message names the file and
// the problem, so a bad file is told to the developer instead of crashing the game.
#pragma once

#include "content/files/data_file_error.h"

namespace content {

class TrackError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

}  // namespace content
