/*
 * Builds a rider's tag in two layers: an outer object holding the showHeadInfo component and,
 * below it, a small world-space canvas with the visible parts. The component is given pointers to
 * the place, flag and name elements, so it can update them without searching the scene. The
 * rider's body should be in place beforehand, because the tag hangs from whichever child of the
 * root comes first.
 */
#include "content/prefabs/name_tag.h"

#include "content/prefabs/results_art.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/facts/object_names.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// The tag is laid out in canvas units and shrunk to a few world units over the rider.
constexpr Vec2 kTagSize{340.f, 72.f};
constexpr float kNameLeft = 152.f;  // the flag's right edge and a gap
// The 340 by 72 unit layout comes out 3.4 by 0.72 world units.
constexpr float kTagScale = 0.01f;
constexpr Vec4 kGold{1.f, 0.84f, 0.25f, 1.f};

engine::GameObject& element(engine::Scene& s, const char* name, engine::GameObject& parent,
                            Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& o = s.createObject(name, &parent);
  o.addComponent<engine::UiRect>().pinTo(anchor, offset, size);
  return o;
}

engine::UiText& text(engine::GameObject& o, int fontSize, Vec4 colour) {
  auto& t = o.addComponent<engine::UiText>();
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = engine::TextAlignment::MiddleLeft;
  t.catchesTouches = false;
  return t;
}

// A placeholder made here becomes the root's first child, and objects added to the root later come
// after it.
engine::GameObject& firstChild(engine::Scene& s, engine::GameObject& root) {
  if (root.transform().childCount() > 0) return root.transform().child(0).gameObject();
  return s.createObject("Body", &root);
}

}  // namespace

game::showHeadInfo& buildNameTag(engine::Scene& scene, engine::GameObject& riderRoot) {
  engine::GameObject& tag =
      scene.createObject(game::object_name::kNameTag, &firstChild(scene, riderRoot));
  // The height is local to that first child, so the tag follows its movement and any scale it has.
  tag.transform().setLocalPosition({0.f, kNameTagHeight, 0.f});
  auto& info = tag.addComponent<game::showHeadInfo>();

  engine::GameObject& view = scene.createObject("myCanvas", &tag);
  view.transform().setLocalScale(engine::Vec3(kTagScale));
  auto& canvas = view.addComponent<engine::Canvas>();
  canvas.mode = engine::Canvas::Mode::World;
  // The reference resolution equals the tag's size, so the positions below are in the same units
  // as kTagSize.
  canvas.referenceResolution = kTagSize;
  engine::GameObject& back = scene.createObject("Back", &view);
  back.addComponent<engine::UiRect>().stretch();
  auto& backImage = back.addComponent<engine::UiImage>();
  backImage.sprite = skinSprite(UiImage::Panel);
  backImage.color = {1.f, 1.f, 1.f, 0.75f};
  // Touches are turned off on the panel, the flag and the texts alike, so a tag floating over the
  // race does not take a press meant for the controls.
  backImage.catchesTouches = false;

  // Along the 340-unit panel the place takes 30 to 74, the flag 88 to 142 and the name 152 to 324,
  // where 324 is the panel's width less a 16-unit margin. Widening one column means moving those
  // to its right.
  info.myPos =
      &text(element(scene, "myPos", back, {0.f, 0.5f}, {30.f, 0.f}, {44.f, 56.f}), 36, kGold);
  engine::GameObject& flag = element(scene, "myflag", back, {0.f, 0.5f}, {88.f, 0.f}, {54.f, 36.f});
  auto& flagImage = flag.addComponent<engine::UiImage>();
  // A first flag to show; the whole table goes to the component further down, so it can pick
  // another by index.
  flagImage.sprite = flagSprites()[game::kPlayerFlag];
  flagImage.catchesTouches = false;
  info.myflag = &flagImage;
  // From the flag to the tag's rim: a long name ends in "…" there.
  info.myName = &text(element(scene, "myName", back, {0.f, 0.5f}, {kNameLeft, 0.f},
                              {kTagSize.x - kNameLeft - 16.f, 56.f}),
                      30, Vec4(1.f));
  info.myName->overflow = engine::TextOverflow::Ellipsis;
  info.flagSprite = flagSprites();
  info.myCanvas = &view;
  // The canvas is switched off rather than the tag, so the object with showHeadInfo stays active
  // and can still be found and used.
  view.setActive(false);
  return info;
}

}  // namespace content
