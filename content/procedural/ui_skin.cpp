/*
 * Paints the skin's pictures in code, one function per kind, with uiImage choosing the function
 * from the enum. Shapes are laid over one another from back to front, so the order of calls within
 * a function decides what covers what. Related pictures share a base: dial() for both gauges,
 * roundButton() for nitro and brake, smallRound() for pause and the arrows. Nothing is cached, so
 * each call to uiImage draws its picture again.
 */
#include "content/procedural/ui_skin.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/procedural/stroke_font.h"

namespace content {

using engine::Vec2;

namespace {

constexpr Rgba kNavyTop = hex(0x1E3A5C), kNavyBottom = hex(0x0E1D33);
constexpr Rgba kCyan = kSkinRim, kWhite = hex(0xFFFFFF);
constexpr Rgba kOrangeTop = hex(0xFFC046), kOrangeBottom = hex(0xFF7A00);

// Insets are paired with corner radii so that nested outlines keep the same corner centres: in
// panel(), 2 + 22 and 3.5 + 20.5 both give 24.
Rect full(const Image& img, float inset = 0.f) {
  return {inset, inset, img.width - inset, img.height - inset};
}

// The corners end 24 pixels in, which is kPanelBorder, and the highlight runs from 24 to 104, so
// it stays within the part a 9-slice stretches. Changing the radius means changing the border too.
Image panel() {
  Image img(128, 128);
  fillRoundedRect(img, full(img, 2), 22, withAlpha(kNavyTop, 235), withAlpha(kNavyBottom, 235));
  strokeRoundedRect(img, full(img, 3.5f), 20.5f, 3, withAlpha(kCyan, 230));
  // A faint highlight along the top inside edge.
  drawLine(img, {24, 9}, {104, 9}, 2, withAlpha(kWhite, 60));
  return img;
}

// Pressing moves the face down 3 pixels, darkens it and leaves out the shadow and the gloss. The
// image size stays the same, so the two states can be swapped without moving the layout.
Image button(bool pressed) {
  Image img(192, 64);
  const float drop = pressed ? 3.f : 0.f;
  if (!pressed) fillRoundedRect(img, {4, 8, 188, 62}, 20, withAlpha(hex(0x000000), 90));
  const Rect face{4, 2 + drop, 188, 56 + drop};
  const Rgba top = pressed ? shade(kOrangeTop, 0.85f) : kOrangeTop;
  const Rgba bottom = pressed ? shade(kOrangeBottom, 0.8f) : kOrangeBottom;
  fillRoundedRect(img, face, 20, top, bottom);
  strokeRoundedRect(img, face, 20, 2.5f, hex(0xA84A00));
  if (!pressed)
    fillRoundedRect(img, {14, 6, 178, 26}, 12, withAlpha(kWhite, 70), withAlpha(kWhite, 10));
  return img;
}

Image barFrame() {
  Image img(256, 32);
  fillRoundedRect(img, full(img, 1), 14, withAlpha(hex(0x0A1424), 200));
  strokeRoundedRect(img, full(img, 2), 13, 2.5f, withAlpha(kWhite, 220));
  return img;
}

// The inset of 5 keeps the fill inside the frame's rim when the two equal-sized images are laid
// over each other.
Image barFill() {
  Image img(256, 32);
  fillRoundedRect(img, full(img, 5), 10, hex(0x7CE3FF), hex(0x1C8BE0));
  fillRoundedRect(img, {9, 7, 247, 15}, 4, withAlpha(kWhite, 90));
  return img;
}

// Where t 0..1 along the dial's sweep points, and the point there `radius` from the centre.
float dialDegrees(float t) {
  // With a sweep of 270, t 0 gives -135, 0.5 gives 0 (straight up) and 1 gives 135. Nothing is
  // clamped.
  return -kDialSweepDegrees / 2 + kDialSweepDegrees * t;
}

Vec2 dialPoint(Vec2 centre, float t, float radius) {
  return pointOnDial(centre, dialDegrees(t), radius);
}

void ringSector(Image& img, Vec2 c, float r0, float r1, float t0, float t1, Rgba colour) {
  fillRingSector(img, c, r0, r1, dialDegrees(t0), dialDegrees(t1), colour);
}

// There must be at least two labels and minorPerLabel must be at least 1, since dial() divides by
// values made from them.
struct DialStyle {
  std::vector<std::string> labels;  // evenly spaced over the sweep
  // Steps from one label to the next, so 2 puts a single small mark between two labels.
  int minorPerLabel;
  float redFrom;  // t where the red zone starts; above 1 for none
  Rgba accent;
};

Image dial(const DialStyle& s) {
  Image img(256, 256);
  const Vec2 c{128, 128};
  fillCircle(img, c + Vec2(0, 3), 126, withAlpha(hex(0x000000), 80));
  // A radius of half the side makes these rounded rectangles full discs, here with a top and a
  // bottom colour: a light bezel, then the dark face 10 pixels inside it.
  fillRoundedRect(img, {3, 3, 253, 253}, 125, hex(0xE4ECF4), hex(0x6F7D8C));
  fillRoundedRect(img, {13, 13, 243, 243}, 115, hex(0x1D2E47), hex(0x070D18));
  ringSector(img, c, 100, 108, 0.f, 1.f, withAlpha(s.accent, 90));
  if (s.redFrom < 1.f) ringSector(img, c, 92, 108, s.redFrom, 1.f, hex(0xF0303A));
  const int labels = int(s.labels.size());
  // The rev dial has 9 labels and 2 steps each, so 16 steps and 17 marks; its mark 13 falls at
  // 13/16, exactly where 6.5 / 8 starts the red.
  const int marks = (labels - 1) * s.minorPerLabel;
  for (int i = 0; i <= marks; ++i) {
    const float t = float(i) / marks;
    const bool major = i % s.minorPerLabel == 0;
    const Rgba colour = t >= s.redFrom ? hex(0xFFD0D0) : kWhite;
    drawLine(img, dialPoint(c, t, 106), dialPoint(c, t, major ? 86 : 96), major ? 4.f : 2.f,
             colour);
  }
  for (int i = 0; i < labels; ++i) {
    const float t = float(i) / (labels - 1);
    // Labels sit at radius 68, inside the long marks that end at 86; three-character ones are set
    // smaller.
    paintTextCentred(img, s.labels[i], dialPoint(c, t, 68), s.labels[i].size() > 2 ? 15.f : 19.f,
                     0.11f, t >= s.redFrom ? hex(0xFF6B6B) : kWhite);
  }
  return img;
}

Image revDial() {
  return dial({{"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 2, 6.5f / 8.f, kCyan});
}

Image speedometer() {
  // t never passes 1, so a redFrom of 2 turns off both the red band and the red marks and labels.
  // Four steps per label make each mark worth 10.
  Image img = dial({{"0", "40", "80", "120", "160", "200", "240"}, 4, 2.f, hex(0xFFB13B)});
  // The readout window for the speed digits, between the two ends of the scale.
  const Rect window{98, 190, 158, 220};
  fillRoundedRect(img, window, 7, hex(0x02060C), hex(0x12263D));
  strokeRoundedRect(img, window, 7, 2, withAlpha(kCyan, 200));
  return img;
}

// The tip lies 113 pixels above the pivot, past the marks at 106 but within the face's radius of
// 115. The hub is drawn last to cover the blade where it crosses the pivot.
Image needle() {
  Image img(32, 128);
  const std::array<Vec2, 4> body{{{16, 3}, {21, kNeedlePivotY}, {16, 126}, {11, kNeedlePivotY}}};
  fillPolygon(img, body, hex(0xFF3B30));
  const std::array<Vec2, 3> light{{{16, 3}, {16, kNeedlePivotY}, {12.5f, kNeedlePivotY}}};
  fillPolygon(img, light, withAlpha(hex(0xFFB3AD), 200));
  fillCircle(img, {kNeedlePivotX, kNeedlePivotY}, 10, hex(0x2A2F38));
  strokeCircle(img, {kNeedlePivotX, kNeedlePivotY}, 8.5f, 2.5f, hex(0xB8C4D0));
  return img;
}

Image nitroBarFrame() {
  Image img(48, 192);
  fillRoundedRect(img, full(img, 1), 16, withAlpha(hex(0x0A1424), 200));
  strokeRoundedRect(img, full(img, 2), 15, 2.5f, withAlpha(kWhite, 220));
  return img;
}

// Same size as its frame and inset by 6, so it lies inside the rim when the two are overlaid.
Image nitroBarFill() {
  Image img(48, 192);
  fillRoundedRect(img, full(img, 6), 11, hex(0xFF4FD8), hex(0x2F7BFF));
  fillRoundedRect(img, {10, 9, 19, 183}, 4, withAlpha(kWhite, 80));
  return img;
}

// Eight points clockwise from the tip, reaching from s above `c` to 0.85 s below it. The last
// point breaks the symmetry, which makes the tip lean.
std::vector<Vec2> flame(Vec2 c, float s) {
  return {c + Vec2(0, -1.f) * s,      c + Vec2(0.35f, -0.45f) * s, c + Vec2(0.55f, 0.1f) * s,
          c + Vec2(0.45f, 0.6f) * s,  c + Vec2(0, 0.85f) * s,      c + Vec2(-0.45f, 0.6f) * s,
          c + Vec2(-0.55f, 0.1f) * s, c + Vec2(-0.2f, -0.3f) * s};
}

// The disc is centred on (64, 62) and its shadow 5 pixels lower. Callers draw their symbol
// afterwards, so it lies over the gloss.
Image roundButton(Rgba top, Rgba bottom) {
  Image img(128, 128);
  fillCircle(img, {64, 67}, 60, withAlpha(hex(0x000000), 80));
  fillRoundedRect(img, {6, 4, 122, 120}, 58, top, bottom);
  strokeCircle(img, {64, 62}, 56, 4, withAlpha(kWhite, 230));
  fillRoundedRect(img, {26, 12, 102, 52}, 20, withAlpha(kWhite, 60), withAlpha(kWhite, 0));
  return img;
}

Image nitroButton() {
  Image img = roundButton(hex(0x9A6BFF), hex(0x3A1FB8));
  const auto outer = flame({64, 66}, 36);
  fillPolygon(img, outer, kWhite);
  // The inner flame spans y 60 to about 93 and the outer one 30 to about 97, so the small one sits
  // low inside the large one.
  const auto inner = flame({64, 78}, 18);
  fillPolygon(img, inner, hex(0x5A38E0));
  return img;
}

Image brakeButton() {
  Image img = roundButton(hex(0xFF7A72), hex(0xC4161F));
  // Two chevrons pointing down, 26 pixels apart, each made of two lines meeting at x 64.
  for (float y : {44.f, 70.f}) {
    drawLine(img, {40, y}, {64, y + 18}, 11, kWhite);
    drawLine(img, {64, y + 18}, {88, y}, 11, kWhite);
  }
  return img;
}

Image smallRound(Rgba top, Rgba bottom) {
  Image img(64, 64);
  fillRoundedRect(img, {2, 2, 62, 62}, 30, top, bottom);
  strokeCircle(img, {32, 32}, 28, 3, withAlpha(kWhite, 230));
  return img;
}

Image pauseIcon() {
  Image img = smallRound(withAlpha(kNavyTop, 230), withAlpha(kNavyBottom, 230));
  fillRoundedRect(img, {21, 18, 29, 46}, 3, kWhite);
  fillRoundedRect(img, {35, 18, 43, 46}, 3, kWhite);
  return img;
}

Image arrow(bool right) {
  Image img = smallRound(hex(0x7CE3FF), hex(0x1C8BE0));
  // The sign mirrors the chevron about x 32: the point is at 40 for right and at 24 for left.
  const float d = right ? 1.f : -1.f;
  drawLine(img, {32 - 6 * d, 18}, {32 + 8 * d, 32}, 8, kWhite);
  drawLine(img, {32 + 8 * d, 32}, {32 - 6 * d, 46}, 8, kWhite);
  return img;
}

Image steer(bool right) {
  Image img(128, 128);
  fillCircle(img, {64, 64}, 60, withAlpha(hex(0x0E1D33), 110));
  strokeCircle(img, {64, 64}, 58, 4, withAlpha(kWhite, 200));
  const float d = right ? 1.f : -1.f;
  // Mirroring by `d` also reverses the order in which the corners go round.
  const std::array<Vec2, 3> tri{{{64 + 30 * d, 64}, {64 - 18 * d, 32}, {64 - 18 * d, 96}}};
  fillPolygon(img, tri, withAlpha(kWhite, 235));
  return img;
}

}  // namespace

std::string_view uiImageName(UiImage which) {
  // Indexed by the enum's value, so the names must keep the enum's order. A name too few would
  // compile and leave an empty one at the end.
  static constexpr std::string_view names[kUiImageCount] = {
      "panel",      "button_normal", "button_pressed", "bar_frame",  "bar_fill",     "rev_dial",
      "rev_needle", "speedometer",   "nitro_frame",    "nitro_fill", "nitro_button", "brake_button",
      "pause",      "arrow_left",    "arrow_right",    "steer_left", "steer_right"};
  return names[int(which)];
}

Image uiImage(UiImage which) {
  // With no default case, compilers can warn when a new enumerator is not handled here.
  switch (which) {
    case UiImage::Panel:
      return panel();
    case UiImage::ButtonNormal:
      return button(false);
    case UiImage::ButtonPressed:
      return button(true);
    case UiImage::BarFrame:
      return barFrame();
    case UiImage::BarFill:
      return barFill();
    case UiImage::RevDial:
      return revDial();
    case UiImage::RevNeedle:
      return needle();
    case UiImage::Speedometer:
      return speedometer();
    case UiImage::NitroBarFrame:
      return nitroBarFrame();
    case UiImage::NitroBarFill:
      return nitroBarFill();
    case UiImage::NitroButton:
      return nitroButton();
    case UiImage::BrakeButton:
      return brakeButton();
    case UiImage::PauseIcon:
      return pauseIcon();
    case UiImage::ArrowLeft:
      return arrow(false);
    case UiImage::ArrowRight:
      return arrow(true);
    case UiImage::SteerLeft:
      return steer(false);
    case UiImage::SteerRight:
      return steer(true);
  }
  // Reached only for a value that is none of the enumerators.
  return {};
}

}  // namespace content
