/*
 * Saves an RGBA picture as PNG through stb, refusing empty sizes; rows are packed, width * 4 bytes
 * apart.
 */
#include "content/procedural/image_io.h"

#include <stb_image_write.h>

namespace content {

bool writePng(const Image& img, const std::string& path) {
  if (img.width <= 0 || img.height <= 0) return false;
  return stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) !=
         0;
}

}  // namespace content
