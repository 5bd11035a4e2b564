#include "engine/ui/gl/font_locator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/ui/gl/system_fonts.h"

namespace engine {
namespace {

// Debian's paths, for a machine whose fontconfig finds nothing (no configuration, say).
constexpr const char* kSystemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSystemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Tried in order for code points the main font has no glyph for (CJK, symbols, emoji).
constexpr const char* kSystemFallbacks[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    // Symbols and monochrome emoji (fonts-symbola, which scripts/setup.sh installs), so a
    // name with a boat or a star in it shows them rather than boxes.
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    "/usr/share/fonts/truetype/unifont/unifont.ttf",
};

bool isFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// "Family.ttf" -> "Family-Bold.ttf" beside it, when there is one.
std::string boldBeside(const std::string& regular) {
  const std::filesystem::path p(regular);
  std::filesystem::path bold = p.parent_path() / (p.stem().string() + "-Bold");
  bold += p.extension();
  return isFile(bold.string()) ? bold.string() : regular;
}

void addOnce(std::vector<std::string>& list, const std::string& path) {
  if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
}

// fontconfig's answer, else the fixed paths; fallbacks from both.
SystemFonts machineFonts() {
  SystemFonts fonts = findSystemFonts();
  if (fonts.regular.empty() && isFile(kSystemRegular)) {
    fonts.regular = kSystemRegular;
    fonts.bold = isFile(kSystemBold) ? kSystemBold : kSystemRegular;
  }
  for (const char* f : kSystemFallbacks)
    if (isFile(f) && f != fonts.regular) addOnce(fonts.fallbacks, f);
  return fonts;
}

}  // namespace

FontPaths locateFonts(const std::string& configured, bool systemFonts) {
  FontPaths paths;
  std::string chosen = configured;
  if (chosen.empty())
    if (const char* env = std::getenv(kFontEnvironmentVariable)) chosen = env;
  if (!chosen.empty()) {
    // A named file that is not there is still tried, so its failure gets logged.
    paths.regular = chosen;
    paths.bold = isFile(chosen) ? boldBeside(chosen) : chosen;
  }
  if (!systemFonts) return paths;
  const SystemFonts system = machineFonts();
  if (paths.regular.empty()) {
    paths.regular = system.regular;
    paths.bold = system.bold;
  } else if (!system.regular.empty() && system.regular != paths.regular) {
    paths.fallbacks.push_back(system.regular);
  }
  for (const std::string& f : system.fallbacks) addOnce(paths.fallbacks, f);
  return paths;
}

}  // namespace engine
