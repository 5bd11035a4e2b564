/*
 * Paints the speed dial's face and its round lamps as images, built up from filled circles, ring
 * sectors, strokes and text. The layers go down back to front, so a later call covers or tints the
 * earlier ones and the order matters. Ticks, bands and numbers on the dial all take their place
 * from one speed-to-angle mapping.
 */
#include "content/procedural/ride_dial.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/procedural/stroke_font.h"

namespace content {
namespace {

using engine::Vec2;

constexpr Rgba kWhite = hex(0xFFFFFF);
constexpr Rgba kGold = hex(0xFFD84A);

// The dark well is one pixel wider than the lamp's radius, which leaves a thin gap inside the rim.
void lampSocket(Image& img, Vec2 at) {
  fillCircle(img, at, kRideLampRadius + 4.f, hex(0x6F7D8C));
  fillCircle(img, at, kRideLampRadius + 1.f, hex(0x05090F));
}

}  // namespace

Image rideSpeedDial(const RideDialScale& s) {
  Image img(kRideDialPixels, kRideDialPixels);
  const Vec2 c{128.f, 128.f};
  // With the default scale, 0 gives -56.25 degrees, 40 gives 33.75 and 50 gives 56.25, so the face
  // is symmetric about straight up.
  const auto angle = [&s](float speed) { return s.zeroDegrees + s.degreesPerUnit * speed; };
  // Chrome bezel, a deep blue face with a soft light from the top.
  fillCircle(img, c + Vec2(0.f, 4.f), 126.f, withAlpha(hex(0x000000), 90));
  fillCircle(img, c, 125.f, hex(0xC9D4DF));
  fillCircle(img, c, 119.f, hex(0x5E6B79));
  fillCircle(img, c, 115.f, hex(0x0B1524));
  fillCircle(img, c - Vec2(0.f, 30.f), 78.f, withAlpha(hex(0x2A4468), 70));
  fillRingSector(img, c, 98.f, 108.f, angle(0.f), angle(float(s.top)),
                 withAlpha(hex(0x3CCBFF), 80));
  fillRingSector(img, c, 92.f, 108.f, angle(s.bandFrom), angle(float(s.top)),
                 withAlpha(kGold, 210));
  // Both steps must be above zero. With 5 and 10, speed 15 gets a short tick and 20 a long one.
  for (int v = 0; v <= s.top; v += s.tickEvery) {
    const bool major = v % s.labelEvery == 0;
    drawLine(img, pointOnDial(c, angle(float(v)), 107.f),
             pointOnDial(c, angle(float(v)), major ? 84.f : 95.f), major ? 5.f : 2.5f, kWhite);
  }
  for (int v = 0; v <= s.top; v += s.labelEvery)
    paintTextCentred(img, std::to_string(v), pointOnDial(c, angle(float(v)), 75.f), 15.f, 0.12f,
                     float(v) >= s.bandFrom ? kGold : kWhite);
  // The hub the needle turns on, and the lamps' sockets below it.
  fillCircle(img, c, 13.f, hex(0xC9D4DF));
  fillCircle(img, c, 8.f, hex(0x1D2E47));
  lampSocket(img, c + Vec2(-kRideLampX, kRideLampY));
  lampSocket(img, c + Vec2(kRideLampX, kRideLampY));
  return img;
}

Image rideLamp(Rgba colour, bool lit) {
  Image img(64, 64);
  const Vec2 c{32.f, 32.f};
  // Two overlapping discs make the glow strengthen towards the glass, which is painted over their
  // middle.
  if (lit) {
    fillCircle(img, c, 31.f, withAlpha(colour, 70));  // the glow round the glass
    fillCircle(img, c, 25.f, withAlpha(colour, 140));
  }
  fillCircle(img, c, 19.f, hex(0x20262E));
  const Rgba glass = lit ? colour : shade(colour, 0.22f);
  fillCircle(img, c, 16.f, glass);
  if (lit) fillCircle(img, c, 9.f, withAlpha(kWhite, 150));                        // the hot core
  fillCircle(img, c + Vec2(-6.f, -7.f), 4.5f, withAlpha(kWhite, lit ? 200 : 70));  // shine
  return img;
}

}  // namespace content
