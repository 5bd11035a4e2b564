/*
 * Makes the shared interface pieces out of engine components: a scaled canvas, placed rectangles,
 * skin pictures, nine-piece panels and captions. Helpers given only an object add a component to
 * it; those given a scene create objects in it. Skin pictures come through one cache shared by the
 * whole process, so any number of buttons and panels use the same textures. The two fits functions
 * are plain arithmetic and give the kind of cap that growsWithUiScale takes.
 */
#include "content/scenes/ui_parts.h"

#include <algorithm>

#include <memory>
#include <mutex>

#include "content/procedural/colour.h"
#include "content/scenes/render_helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_player_scale.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace content {

engine::FocusOutline skinFocusOutline() {
  engine::FocusOutline ring;
  ring.color = toVec4(kSkinRim);
  ring.width = 5.f;  // the orange buttons' dark edge would swallow a thinner one
  ring.margin = 3.f;
  return ring;
}

engine::GameObject& overlayCanvas(engine::Scene& scene, std::string name) {
  engine::GameObject& root = scene.createObject(std::move(name));
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.referenceResolution = {1280.f, 720.f};
  // Half way between fitting the width and the height. A 2400 x 1080 screen scales by 1.875 on
  // width and 1.5 on height; their geometric mean, about 1.677, leaves 1080 / 1.677 = 644 units of
  // height, the figure fitsEveryScreenUpTo uses.
  canvas.matchHeight = 0.5f;
  // The garages' and set-up screens' layouts span 1280 x 720: a larger UI size grows them
  // only on a screen with room to spare (a smaller one shrinks them at any size).
  canvas.minimumSize = {1280.f, 720.f};
  canvas.focusOutline = skinFocusOutline();
  return root;
}

void growsWithUiScale(engine::GameObject& element, float maxScale) {
  element.addComponent<engine::UiPlayerScale>().maxScale = maxScale;
}

// The tighter direction decides: 1000 x 600 gives 1.26 and 1.17, so 1.17. A box larger than 1260 x
// 700 gets a result below 1.
float fitsWindowUpTo(engine::Vec2 size) {
  constexpr engine::Vec2 kRoom{1280.f - 20.f, 720.f - 20.f};
  return std::min({1.5f, kRoom.x / size.x, kRoom.y / size.y});
}

// Unlike fitsWindowUpTo this has a floor of 1. A box 500 high may grow to 624 / 500 = 1.25, while
// one 700 high would come to 0.89 and gets 1, its own size.
float fitsEveryScreenUpTo(engine::Vec2 size) {
  constexpr engine::Vec2 kRoom{1280.f - 20.f, 644.f - 20.f};
  return std::max(1.f, std::min({1.5f, kRoom.x / size.x, kRoom.y / size.y}));
}

engine::GameObject& pinned(engine::Scene& scene, std::string name, engine::GameObject* parent,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& o = scene.createObject(std::move(name), parent);
  o.addComponent<engine::UiRect>().pinTo(anchor, offset, size);
  return o;
}

namespace {

// The lock is held while a missing picture is painted, so two threads asking for the same one
// cannot both make it. The static array keeps a reference to each texture, so none is freed when a
// scene goes.
engine::Sprite skinPictureSprite(UiImage which) {
  static std::mutex mutex;
  static std::shared_ptr<engine::Texture> made[kUiImageCount];
  const std::lock_guard lock(mutex);
  auto& slot = made[int(which)];
  if (!slot)
    slot = paintedTexture([which] { return uiImage(which); }, std::string(uiImageName(which)));
  return toSprite(slot);
}

}  // namespace

void skinPicture(engine::GameObject& object, UiImage which) {
  object.addComponent<engine::UiImage>().sprite = skinPictureSprite(which);
}

void skinPanel(engine::Scene& scene, engine::GameObject& object, float border) {
  const engine::Sprite whole = skinPictureSprite(UiImage::Panel);
  // Needed only for its pixel size, which turns the border into texture fractions; static, so it
  // is painted once and not for every panel.
  static const Image art = uiImage(UiImage::Panel);
  // Texture v runs from the bottom row up.
  const float bu = float(kPanelBorder) / float(art.width);
  const float bv = float(kPanelBorder) / float(art.height);
  const float us[] = {0.f, bu, 1.f - bu, 1.f};
  const float vs[] = {0.f, bv, 1.f - bv, 1.f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      engine::GameObject& piece = scene.createObject("Piece", &object);
      auto& rect = piece.addComponent<engine::UiRect>();
      // Columns and rows: a fixed border, the stretching middle, a fixed border.
      const float anchors[] = {0.f, 0.f, 1.f, 1.f};
      // Column 0 is anchored to the left edge, column 1 from edge to edge and column 2 to the
      // right edge; rows do the same from the bottom up.
      rect.anchorMin = {anchors[column], anchors[row]};
      rect.anchorMax = {anchors[column + 1], anchors[row + 1]};
      rect.pivot = {0.f, 0.f};
      // Offsets of each piece's two edges from its anchors. With a border of 20 the size offsets
      // are 20, -40 and 20, so a panel 620 wide splits into 20, 580 and 20. A panel narrower than
      // two borders would leave the middle a negative width.
      const float lo[] = {0.f, border, -border};
      const float hi[] = {border, -border, 0.f};
      rect.anchorOffset = {lo[column], lo[row]};
      rect.sizeOffset = {hi[column] - lo[column], hi[row] - lo[row]};
      auto& image = piece.addComponent<engine::UiImage>();
      image.sprite = whole;
      // Changes this piece's copy of the sprite; `whole` stays intact for the next one.
      image.sprite.uv = {us[column], vs[row], us[column + 1], vs[row + 1]};
    }
  }
}

engine::UiText& caption(engine::GameObject& object, std::string_view text, int fontSize,
                        const engine::Vec4& colour, bool bold) {
  auto& t = object.addComponent<engine::UiText>();
  t.setText(text);
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = engine::TextAlignment::MiddleCenter;
  // The caption lies over its button, so it must let touches through to it.
  t.catchesTouches = false;
  if (bold) t.font = "bold";
  return t;
}

engine::UiButton& captionedButton(engine::Scene& scene, std::string name,
                                  engine::GameObject* parent, engine::Vec2 anchor,
                                  engine::Vec2 offset, engine::Vec2 size, std::string_view text) {
  engine::GameObject& o = pinned(scene, std::move(name), parent, anchor, offset, size);
  skinPicture(o, UiImage::ButtonNormal);
  auto& button = o.addComponent<engine::UiButton>();
  // The caption gets a child object of its own, stretched over the button, because the button's
  // object already carries the picture.
  engine::GameObject& label = scene.createObject("Text", &o);
  label.addComponent<engine::UiRect>().stretch();
  caption(label, text, 30, engine::Vec4(1.f), true);
  return button;
}

}  // namespace content
