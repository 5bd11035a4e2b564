/*
 * Shrinks pictures by averaging and sets them out in a grid. contactSheet paints a checkerboard in
 * each cell, has fitInto scale the picture, then blits the result centred on top. The board must
 * come first, as it is what shows through transparent parts.
 */
#include "content/procedural/preview/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace content {

Image fitInto(const Image& src, int maxW, int maxH) {
  const float s = std::min({1.f, float(maxW) / src.width, float(maxH) / src.height});
  // At least one pixel each way: 1000 x 1 fitted into 100 x 100 would otherwise have height 0.
  const int w = std::max(1, int(src.width * s)), h = std::max(1, int(src.height * s));
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The span of source columns under this output pixel, never empty; at half scale, x = 3
      // averages columns 6 and 7.
      const int sx0 = int(x / s), sx1 = std::max(sx0 + 1, int((x + 1) / s));
      const int sy0 = int(y / s), sy1 = std::max(sy0 + 1, int((y + 1) / s));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx, ++n) {
          const Rgba p = src.pixel(sx, sy);
          // Colours are weighted by alpha, so the hidden colour of transparent pixels doesn't
          // bleed into the edges.
          const float pa = p.a / 255.f;
          r += p.r * pa;
          g += p.g * pa;
          b += p.b * pa;
          a += pa;
        }
      if (a > 0.f)
        out.setPixel(x, y,
                     {std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a),
                      std::uint8_t(a / n * 255.f)});
    }
  return out;
}

Image contactSheet(const std::vector<Image>& images, int columns, int cell) {
  const int pad = 8;
  // Rounds up, so 7 pictures in 3 columns take 3 rows; columns must be at least 1.
  const int rows = (int(images.size()) + columns - 1) / columns;
  Image sheet(columns * (cell + pad) + pad, rows * (cell + pad) + pad, hex(0x2B3440));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int cx = pad + int(i % columns) * (cell + pad),
              cy = pad + int(i / columns) * (cell + pad);
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x)
        sheet.setPixel(cx + x, cy + y, ((x / 8 + y / 8) % 2) ? hex(0xC9D1D9) : hex(0xE9EEF2));
    const Image fitted = fitInto(images[i], cell, cell);
    blit(sheet, fitted, cx + (cell - fitted.width) / 2, cy + (cell - fitted.height) / 2);
  }
  return sheet;
}

}  // namespace content
