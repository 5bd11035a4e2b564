// Opening a web page in the user's browser (the store pages of rate-us and the menu).
// The app provides the platform's opener as a service; tests provide the recording one.
// Only plain web addresses are ever opened: no other scheme, no spaces or control
// characters, so nothing outside can smuggle a command or a local file through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "https://…" or "http://…" with a host and only printable, unspaced characters.
inline bool isWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : rest)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '`') return false;
  return true;
}

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens `url` when it is a web address; false when it is not, or the platform refused.
  virtual bool open(std::string_view url) = 0;
};

// Remembers every address it was asked to open, and opens nothing.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(std::string_view url) override {
    if (!isWebAddress(url)) return false;
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace engine
