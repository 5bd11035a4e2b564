#include "content/scenes/menu_widgets.h"

#include "content/procedural/colour.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace content {

engine::GameObject& menuCanvas(engine::Scene& scene, std::string name) {
  engine::GameObject& root = overlayCanvas(scene, std::move(name));
  auto& canvas = *root.getComponent<engine::Canvas>();
  // Phones run from 16:9 to past 2:1: the height is what must fit, the width grows.
  canvas.matchHeight = 1.f;
  // The main menu's clusters fill the corners of 1280 x 720 already: each grows from its
  // own corner (UiPlayerScale) and the dialogs from the middle, up to what fits.
  canvas.scaleByElements = true;
  return root;
}

engine::GameObject& placed(engine::Scene& scene, std::string name, engine::GameObject& parent,
                           const Place& at) {
  return pinned(scene, std::move(name), &parent, at.anchor, at.offset, at.size);
}

engine::UiButton& stepButton(engine::Scene& scene, engine::GameObject& parent,
                             engine::Component& target, std::string step, const Place& at,
                             std::string_view text, int fontSize) {
  std::string name = step;
  return valueButton(scene, parent, std::move(name), target, std::move(step), {}, at, text,
                     fontSize);
}

engine::UiButton& valueButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                              engine::Component& target, std::string step, engine::StepValue value,
                              const Place& at, std::string_view text, int fontSize) {
  engine::GameObject& o = placed(scene, std::move(name), parent, at);
  skinPicture(o, UiImage::ButtonNormal);
  auto& button = o.addComponent<engine::UiButton>();
  button.onClick.add(target, std::move(step), std::move(value));
  engine::GameObject& face = scene.createObject("Text", &o);
  // The skin's button face sits a little above its drop shadow.
  face.addComponent<engine::UiRect>().stretch(6.f);
  engine::UiText& caption = content::caption(face, text, fontSize, engine::Vec4(1.f), true);
  caption.overflow = engine::TextOverflow::Ellipsis;
  return button;
}

engine::UiText& label(engine::Scene& scene, engine::GameObject& parent, std::string name,
                      const Place& at, std::string_view text, int fontSize, std::uint32_t colour,
                      bool bold) {
  engine::UiText& t = caption(placed(scene, std::move(name), parent, at), text, fontSize,
                              toVec4(hex(colour)), bold);
  t.overflow = engine::TextOverflow::Ellipsis;
  return t;
}

engine::GameObject& panel(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          const Place& at) {
  engine::GameObject& o = placed(scene, std::move(name), parent, at);
  skinPanel(scene, o, 22.f);
  return o;
}

engine::GameObject& dialog(engine::Scene& scene, engine::GameObject& canvas, std::string name,
                           engine::Vec2 size, std::string_view title) {
  engine::GameObject& shade = scene.createObject(std::move(name), &canvas);
  shade.addComponent<engine::UiRect>().stretch();
  // Catches the touches, so neither a finger nor the focus reaches the menu behind.
  shade.addComponent<engine::UiImage>().color = {0.02f, 0.05f, 0.1f, 0.6f};
  engine::GameObject& box = panel(scene, shade, "Box", {{0.5f, 0.5f}, {0.f, 0.f}, size});
  growsWithUiScale(box, fitsWindowUpTo(size));
  label(scene, box, "Title", {{0.5f, 1.f}, {0.f, -44.f}, {size.x - 60.f, 52.f}}, title, 40,
        kMenuGold, true);
  shade.setActive(false);
  return box;
}

engine::GameObject& choiceMark(engine::Scene& scene, engine::GameObject& parent, std::string name,
                               const Place& around) {
  constexpr float kGrowth = 12.f;
  Place ring = around;
  ring.size += engine::Vec2(kGrowth);
  // The box grows away from its pivot (its anchor point): shift it back to stay centred.
  ring.offset += (around.anchor - engine::Vec2(0.5f)) * kGrowth;
  engine::GameObject& o = placed(scene, std::move(name), parent, ring);
  auto& image = o.addComponent<engine::UiImage>();
  image.color = toVec4(hex(kMenuGold));
  image.catchesTouches = false;
  return o;
}

}  // namespace content
