#include "content/scenes/ui_parts.h"

#include <memory>
#include <mutex>

#include "content/scenes/render_helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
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
  canvas.matchHeight = 0.5f;
  canvas.focusOutline = skinFocusOutline();
  return root;
}

engine::GameObject& pinned(engine::Scene& scene, std::string name, engine::GameObject* parent,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& o = scene.createObject(std::move(name), parent);
  o.addComponent<engine::UiRect>().pinTo(anchor, offset, size);
  return o;
}

void skinPicture(engine::GameObject& object, UiImage which) {
  static std::mutex mutex;
  static std::shared_ptr<engine::Texture> made[kUiImageCount];
  std::shared_ptr<engine::Texture> texture;
  {
    const std::lock_guard lock(mutex);
    auto& slot = made[int(which)];
    if (!slot) slot = toTexture(uiImage(which), std::string(uiImageName(which)));
    texture = slot;
  }
  object.addComponent<engine::UiImage>().sprite = toSprite(texture);
}

engine::UiText& caption(engine::GameObject& object, std::string_view text, int fontSize,
                        const engine::Vec4& colour, bool bold) {
  auto& t = object.addComponent<engine::UiText>();
  t.setText(text);
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = engine::TextAlignment::MiddleCenter;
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
  engine::GameObject& label = scene.createObject("Text", &o);
  label.addComponent<engine::UiRect>().stretch();
  caption(label, text, 30, engine::Vec4(1.f), true);
  return button;
}

}  // namespace content
