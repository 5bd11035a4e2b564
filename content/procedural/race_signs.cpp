/*
 * Draws the race lettering by stroking text into coverage masks and painting those in layers. The
 * countdown images and the finish banner share one text routine, which fits and centres the text
 * in whatever image it gets. The banner therefore draws its word on a separate image and then lays
 * that between two chequered borders.
 */
#include "content/procedural/race_signs.h"

#include <algorithm>

#include "content/procedural/stroke_font.h"

namespace content {

using engine::Vec2;

namespace {

struct SignStyle {
  Rgba top, bottom;
};

constexpr SignStyle kStyles[kCountdownStepCount] = {
    {hex(0xFF8A80), hex(0xE0202A)},  // 3: red
    {hex(0xFFD180), hex(0xFF7A00)},  // 2: orange
    {hex(0xFFF59D), hex(0xFFC400)},  // 1: yellow
    {hex(0xB9F6CA), hex(0x12B84A)},  // GO: green
};

constexpr Rgba kOutline = hex(0x13213A);

// Outlined, shadowed text centred in `img`, as large as fits `maxHeight`.
void boldText(Image& img, std::string_view text, float maxHeight, Rgba top, Rgba bottom) {
  const float margin = img.height * 0.08f;
  float h = maxHeight;
  // The width at height 1 serves as width per unit of height; the extra 0.2 leaves room for stroke
  // thickness.
  h = std::min(h, (img.width - 2.f * margin) / std::max(strokeTextWidth(text, 1.f) + 0.2f, 0.1f));
  const float stroke = h * 0.11f;
  const Vec2 origin{(img.width - strokeTextWidth(text, h)) / 2.f, (img.height - h) / 2.f};
  Mask body(img.width, img.height), outline(img.width, img.height);
  strokeText(body, text, origin, h, stroke);
  strokeText(outline, text, origin, h, stroke + h * 0.05f);
  // Order matters, as later layers cover earlier ones: shifted shadow, dark outline, gradient
  // body, then shine.
  paintMask(img, outline, withAlpha(hex(0x000000), 90), {h * 0.03f, h * 0.045f});
  paintMask(img, outline, kOutline);
  paintMask(img, body, top, bottom, origin.y - stroke, origin.y + h + stroke);
  // A soft shine across the upper part of the strokes.
  Mask shine(img.width, img.height);
  // Scaling by the body's coverage keeps the shine inside the letters.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (y < origin.y + h * 0.42f) shine.add(x, y, body.at(x, y) * 0.35f);
  paintMask(img, shine, hex(0xFFFFFF));
}

}  // namespace

std::string_view countdownText(int step) {
  static constexpr std::array<std::string_view, kCountdownStepCount> texts{"3", "2", "1", "GO"};
  return texts[std::clamp(step, 0, kCountdownStepCount - 1)];
}

Image countdownImage(int step) {
  // Clamped here too, because `step` also indexes kStyles.
  step = std::clamp(step, 0, kCountdownStepCount - 1);
  Image img(kCountdownWidth, kCountdownHeight);
  boldText(img, countdownText(step), kCountdownHeight * 0.72f, kStyles[step].top,
           kStyles[step].bottom);
  return img;
}

Image finishBannerImage() {
  const float w = kFinishBannerWidth, h = kFinishBannerHeight;
  Image img(kFinishBannerWidth, kFinishBannerHeight, hex(0xFFFFFF));
  const float cell = h / 8.f;
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c * cell < w; ++c)
      if ((c + row) % 2 == 0) {
        fillRect(img, {c * cell, row * cell, (c + 1) * cell, (row + 1) * cell}, hex(0x111111));
        // Continues the pattern at the bottom: with 16-pixel cells, row 0 covers y 96 to 112 and
        // row 1 covers 112 to 128.
        fillRect(img, {c * cell, h - (2 - row) * cell, (c + 1) * cell, h - (1 - row) * cell},
                 hex(0x111111));
      }
  fillGradient(img, {0, 2 * cell, w, h - 2 * cell}, hex(0xE8313A), hex(0xB3121C));
  // 72 pixels high and placed at y 28, so it overlaps each chequered border by 4 pixels.
  Image text(kFinishBannerWidth, int(h - 4 * cell) + 8);
  boldText(text, "FINISH", text.height * 0.62f, hex(0xFFFFFF), hex(0xFFE9A8));
  blit(img, text, 0, int(2 * cell) - 4);
  return img;
}

}  // namespace content
