// The error of a data or settings file that cannot be read or breaks its format. Its message
// names the file and the field, so a bad file is told to the developer instead of crashing.
#pragma once

#include <stdexcept>
#include <string>

namespace content {

class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs `read` and hands the reader's DataFileError on as a loader's own kind (a TrackError,
// a CraftTuningError), which is what that loader's callers catch.
template <class Error, class Read>
auto readAs(Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const Error&) {
    throw;
  } catch (const DataFileError& e) {
    throw Error(e.what());
  }
}

}  // namespace content
