#include "engine/ui/gl/font_locator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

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
  if (paths.regular.empty()) {
    if (isFile(kSystemRegular)) paths.regular = kSystemRegular;
    paths.bold = isFile(kSystemBold) ? kSystemBold : paths.regular;
  } else if (isFile(kSystemRegular)) {
    paths.fallbacks.push_back(kSystemRegular);
  }
  for (const char* f : kSystemFallbacks)
    if (isFile(f)) paths.fallbacks.push_back(f);
  return paths;
}

}  // namespace engine
