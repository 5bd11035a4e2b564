// Writes the game's icon at every size the desktop's icon theme wants, laid out as the
// theme is (<dir>/<N>x<N>/apps/<name>.png), so the install copies the folder as it is.
// Run at build time: the icons are drawn by the game's own code, never kept as files.
#include <filesystem>
#include <iostream>
#include <string>

#include "content/procedural/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icons OUTPUT_DIR ICON_NAME\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (int size : content::kAppIconSizes) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out / dim / "apps";
    std::filesystem::create_directories(dir);
    if (!engine::writePng(content::appIcon(size), dir / (name + ".png"))) {
      std::cerr << "make_icons: cannot write " << (dir / (name + ".png")).string() << "\n";
      return 1;
    }
  }
  return 0;
}
