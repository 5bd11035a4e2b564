#include "content/procedural/app_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

using engine::Vec2;

// Drawn this many times larger, then shrunk, so the curl's edges stay smooth.
constexpr int kSupersample = 4;
// Below this the craft and the spray would be a smudge: the small icons keep the wave.
constexpr int kDetailSize = 32;

constexpr Rgba kSkyTop = hex(0x6fd3f7);
constexpr Rgba kSkyBottom = hex(0x1f7fc4);
constexpr Rgba kWaveCrest = hex(0x1aa6c9);
constexpr Rgba kWaveDeep = hex(0x0a2a55);
constexpr Rgba kFoam = hex(0xf4fbff);
constexpr Rgba kHull = hex(0xff7a1a);
constexpr Rgba kHullShade = hex(0xb34708);

// The curl: a spiral from the top of the wave's face over the crest and down into the
// barrel. t runs 0..1 from the face to the lip's tip; units are the tile's (0..1, y down).
struct Curl {
  Vec2 centre{0.44f, 0.47f};
  float radius = 0.27f;
  float sweepDegrees = 290.f;

  float outer(float t) const { return radius * (1.f - 0.5f * t); }
  // The lip thins to nothing at its tip.
  float thickness(float t) const { return 0.16f * (1.f - t); }
  Vec2 at(float t, float r) const {
    const float a = glm::radians(-sweepDegrees * t);  // from the right, over the top
    return centre + Vec2(std::cos(a), std::sin(a)) * r;
  }
};

constexpr int kCurlSteps = 48;

// The wave's body: the sea below the trough, the face rising from the right into the
// curl, the lip over the top, and the barrel left open to the sky.
std::vector<Vec2> waveOutline(const Curl& curl) {
  std::vector<Vec2> pts = {{1.f, 1.f}, {1.f, 0.66f}, {0.86f, 0.58f}};
  for (int i = 0; i <= kCurlSteps; ++i) {
    const float t = float(i) / kCurlSteps;
    pts.push_back(curl.at(t, curl.outer(t)));
  }
  for (int i = kCurlSteps; i >= 0; --i) {
    const float t = float(i) / kCurlSteps;
    pts.push_back(curl.at(t, curl.outer(t) - curl.thickness(t)));
  }
  // The barrel's back wall falls to the trough, which runs out to the left edge.
  pts.insert(pts.end(), {{0.50f, 0.72f}, {0.30f, 0.78f}, {0.f, 0.76f}, {0.f, 1.f}});
  return pts;
}

std::vector<Vec2> scaled(std::vector<Vec2> pts, float s) {
  for (Vec2& p : pts) p *= s;
  return pts;
}

void drawFoam(Image& img, const Curl& curl, float s) {
  // A white line along the lip's outside, thinning with it.
  for (int i = 0; i < kCurlSteps; ++i) {
    const float t0 = float(i) / kCurlSteps, t1 = float(i + 1) / kCurlSteps;
    const float w = 0.05f * (1.f - 0.8f * t0);
    const Vec2 a = curl.at(t0, curl.outer(t0) - w * 0.5f);
    const Vec2 b = curl.at(t1, curl.outer(t1) - w * 0.5f);
    drawLine(img, a * s, b * s, w * s, kFoam);
  }
  // The face's crest line down to the right edge.
  drawLine(img, Vec2(1.02f, 0.64f) * s, Vec2(0.86f, 0.565f) * s, 0.04f * s, kFoam);
  drawLine(img, Vec2(0.86f, 0.565f) * s, curl.at(0.f, curl.outer(0.f) - 0.02f) * s, 0.045f * s,
           kFoam);
}

void drawSpray(Image& img, float s) {
  const Vec2 drops[] = {{0.80f, 0.20f}, {0.88f, 0.30f}, {0.74f, 0.12f}, {0.92f, 0.16f}};
  const float sizes[] = {0.030f, 0.022f, 0.018f, 0.014f};
  for (int i = 0; i < 4; ++i) fillCircle(img, drops[i] * s, sizes[i] * s, kFoam);
}

// A craft running along the face towards the curl, its rider leaning in, spray behind.
void drawCraft(Image& img, float s) {
  const std::vector<Vec2> hull = {
      {0.53f, 0.77f}, {0.61f, 0.715f}, {0.81f, 0.69f}, {0.83f, 0.74f}, {0.62f, 0.795f}};
  const std::vector<Vec2> keel = {{0.53f, 0.77f}, {0.83f, 0.74f}, {0.82f, 0.765f}, {0.62f, 0.80f}};
  fillPolygon(img, scaled(hull, s), kHull);
  fillPolygon(img, scaled(keel, s), kHullShade);
  drawLine(img, Vec2(0.735f, 0.70f) * s, Vec2(0.70f, 0.60f) * s, 0.04f * s, kFoam);
  drawLine(img, Vec2(0.705f, 0.625f) * s, Vec2(0.635f, 0.69f) * s, 0.025f * s, kFoam);
  fillCircle(img, Vec2(0.69f, 0.565f) * s, 0.03f * s, kFoam);
  const Vec2 drops[] = {{0.88f, 0.71f}, {0.925f, 0.665f}, {0.91f, 0.76f}};
  const float sizes[] = {0.022f, 0.016f, 0.014f};
  for (int i = 0; i < 3; ++i) fillCircle(img, drops[i] * s, sizes[i] * s, kFoam);
}

// Cuts the square picture to the rounded tile: alpha outside it goes to zero.
void clipToTile(Image& img, float s) {
  Mask tile(img.width, img.height);
  const float inset = s / 32.f;
  maskRoundedRect(tile, {inset, inset, s - inset, s - inset}, s * 0.2f);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Rgba p = img.pixel(x, y);
      p.a = std::uint8_t(std::lround(p.a * tile.at(x, y)));
      img.setPixel(x, y, p);
    }
}

}  // namespace

Image appIcon(int size) {
  size = std::max(size, 1);
  const int big = size * kSupersample;
  const float s = float(big);
  Image img(big, big);
  fillGradient(img, {0.f, 0.f, s, s}, kSkyTop, kSkyBottom);
  const Curl curl;
  Mask wave(big, big);
  maskPolygon(wave, scaled(waveOutline(curl), s));
  paintMask(img, wave, kWaveCrest, kWaveDeep, 0.2f * s, s);
  drawFoam(img, curl, s);
  if (size >= kDetailSize) {
    drawSpray(img, s);
    drawCraft(img, s);
  }
  clipToTile(img, s);
  return downsample(img, kSupersample);
}

}  // namespace content
