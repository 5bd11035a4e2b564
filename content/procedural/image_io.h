// Writes a procedural picture to a PNG file, for looking at the art and for debugging.
#pragma once

#include <string>

#include "content/procedural/image.h"

namespace content {

// True when the file was written.
bool writePng(const Image& img, const std::string& path);

}  // namespace content
