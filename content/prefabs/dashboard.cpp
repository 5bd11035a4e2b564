/*
 * Lays out the dials and the boost bar as a tree of UI objects under one strip and collects
 * pointers to the parts that change during a race. buildDashboard makes the strip first, because
 * the three builders hang their objects from it. The builders share a few helpers: one places an
 * element, one gives it a skin image and one gives it centred text. Textures come from a table
 * kept for the process, so building a second dashboard reuses them.
 */
#include "content/prefabs/dashboard.h"

#include <memory>
#include <string>

#include "content/procedural/image.h"
#include "content/procedural/ui_skin.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {

using engine::Vec2;
using Skin = content::UiImage;

// Skin pixels become canvas units by the factor 200 / 256 = 0.78125, which the dial builders apply
// to measurements taken from the artwork.
constexpr float kDialSize = 200.f;  // canvas units; the skin draws the dials 256 pixels wide
constexpr float kDialGap = 220.f;   // centre to centre
constexpr float kDialDrop = -16.f;  // below the strip's middle, leaving the top to the bar
constexpr float kSkinDial = 256.f;
constexpr Vec2 kSkinNeedle{32.f, 128.f};
// On the canvas this is 77 * 0.78125, about 60 units below the centre.
constexpr float kReadoutDrop = 77.f;  // readout window below the dial's centre, skin pixels
constexpr Vec2 kReadoutSize{60.f, 30.f};
constexpr Vec2 kBoostBar{220.f, 26.f};

// The enum value is the index into the table, so the table needs one slot for each skin image.
engine::Sprite skinSprite(Skin which) {
  static std::shared_ptr<engine::Texture> made[kUiImageCount];
  auto& texture = made[int(which)];
  // The lambda captures the image's identity by value because it runs after this call has
  // returned.
  if (!texture) {
    // Painted on first need: nobody sees a headless race's dials.
    texture = std::make_shared<engine::Texture>([which] { return uiImage(which); },
                                                std::string(uiImageName(which)));
    // Clamping keeps linear filtering from blending an image's edge with the opposite edge.
    texture->wrap = engine::Texture::Wrap::Clamp;
    texture->filter = engine::Texture::Filter::Linear;
  }
  engine::Sprite sprite;
  sprite.texture = texture->name();
  sprite.handle = texture;
  return sprite;
}

// The anchor is a fraction of the parent's rectangle with y running upwards: {0.5, 0} is the
// middle of its foot and {0.5, 1} the middle of its top.
engine::GameObject& element(engine::Scene& s, const char* name, engine::GameObject& parent,
                            Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& o = s.createObject(name, &parent);
  o.addComponent<engine::UiRect>().pinTo(anchor, offset, size);
  return o;
}

engine::UiImage& picture(engine::GameObject& o, Skin which) {
  auto& image = o.addComponent<engine::UiImage>();
  image.sprite = skinSprite(which);
  image.catchesTouches = false;  // the dashboard never swallows a thumb
  return image;
}

engine::UiText& readout(engine::GameObject& o, int fontSize) {
  auto& text = o.addComponent<engine::UiText>();
  text.fontSize = fontSize;
  text.alignment = engine::TextAlignment::MiddleCenter;
  text.catchesTouches = false;
  return text;
}

// The dial's centre lies 110 units left of the strip's middle and the speedometer's 110 right,
// which leaves 20 units between two dials 200 wide.
void buildRevDial(engine::Scene& s, engine::GameObject& strip, game::BikeUIClass& parts) {
  engine::GameObject& dial =
      element(s, "RevDial", strip, {0.5f, 0.5f}, {-kDialGap * 0.5f, kDialDrop}, Vec2(kDialSize));
  picture(dial, Skin::RevDial);
  // The needle turns about its own pivot, which sits on the dial's centre.
  const float scale = kDialSize / kSkinDial;
  // The 32 by 128 pixel needle becomes 25 by 100 units, keeping its proportions with the dial.
  engine::GameObject& needle =
      element(s, "tachometerNeedle", dial, {0.5f, 0.5f}, {0.f, 0.f}, kSkinNeedle * scale);
  // The skin gives the pivot in pixels from the top, while the rectangle wants a fraction from the
  // bottom, hence the flipped y. A pivot 96 pixels down the 128-pixel image would give 1 - 96 /
  // 128 = 0.25.
  needle.getComponent<engine::UiRect>()->pivot = {kNeedlePivotX / kSkinNeedle.x,
                                                  1.f - kNeedlePivotY / kSkinNeedle.y};
  parts.tachometerNeedle = &picture(needle, Skin::RevNeedle);
  engine::GameObject& gear = element(s, "GearText", dial, {0.5f, 0.5f},
                                     {0.f, -kReadoutDrop * scale}, kReadoutSize * scale);
  parts.GearText = &readout(gear, 30);
}

void buildSpeedometer(engine::Scene& s, engine::GameObject& strip, game::BikeUIClass& parts) {
  engine::GameObject& dial =
      element(s, "Speedometer", strip, {0.5f, 0.5f}, {kDialGap * 0.5f, kDialDrop}, Vec2(kDialSize));
  picture(dial, Skin::Speedometer);
  const float scale = kDialSize / kSkinDial;
  engine::GameObject& speed = element(s, "speedText", dial, {0.5f, 0.5f},
                                      {0.f, -kReadoutDrop * scale}, kReadoutSize * scale);
  parts.speedText = &readout(speed, 20);
}

// The fill shrinks towards the bar's left end as the boost reserve drains.
void buildBoostBar(engine::Scene& s, engine::GameObject& strip, game::BikeUIClass& parts) {
  engine::GameObject& frame = element(s, "BoostBar", strip, {0.5f, 1.f}, {0.f, -4.f}, kBoostBar);
  picture(frame, Skin::BarFrame);
  engine::GameObject& fill = element(s, "barShiftGUI", frame, {0.f, 0.5f}, {0.f, 0.f}, kBoostBar);
  // The pivot must stay on the left edge: with a centred one, a draining bar would shrink from
  // both ends.
  fill.getComponent<engine::UiRect>()->pivot = {0.f, 0.5f};
  parts.barShiftGUI = &picture(fill, Skin::BarFill);
}

}  // namespace

Dashboard buildDashboard(engine::Scene& scene, engine::GameObject& parent) {
  Dashboard dash;
  // The width is exactly two dials and the space between them: 220 + 200 = 420. The extra 44 units
  // of height make room for the boost bar.
  const Vec2 strip{kDialGap + kDialSize, kDialSize + 44.f};
  dash.root = &element(scene, "Dashboard", parent, {0.5f, 0.f}, {0.f, 6.f}, strip);
  // The parts are plain pointers into the scene's objects, so they are good only while those
  // objects exist.
  buildRevDial(scene, *dash.root, dash.parts);
  buildSpeedometer(scene, *dash.root, dash.parts);
  buildBoostBar(scene, *dash.root, dash.parts);
  return dash;
}

}  // namespace content
