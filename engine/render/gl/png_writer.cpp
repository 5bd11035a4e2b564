/*
 * Encodes an image's RGBA pixels as a PNG through stb, taking rows as tightly packed and refusing
 * empty images.
 */
#include <stb_image_write.h>

#include "engine/render/gl/gl_renderer.h"

namespace engine {

bool writePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

}  // namespace engine
