// Small UI building blocks for the scenes outside a race (the splash, the menu, the loading
// screen): a canvas at the game's reference size, pinned rectangles, skin pictures and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/procedural/ui_skin.h"
#include "engine/core/math.h"

namespace engine {
struct FocusOutline;
class GameObject;
class Scene;
class UiButton;
class UiText;
}  // namespace engine

namespace content {

// The skin's gold: titles, the marks of what is chosen.
inline constexpr std::uint32_t kSkinGold = 0xFFD84A;

// The ring round what the keys or a gamepad have focused, in the skin's rim colour.
engine::FocusOutline skinFocusOutline();
// A screen-overlay canvas laid out on 1280 x 720, its focus ring the skin's.
engine::GameObject& overlayCanvas(engine::Scene& scene, std::string name);
// An element pinned to `anchor` of its parent (0..1), moved by `offset` pixels.
// The element grows with the player's UI scale from its anchor, up to `maxScale` (where it
// would meet a neighbour or the window's edge), on a canvas that scales by elements.
void growsWithUiScale(engine::GameObject& element, float maxScale = 1.5f);
// The largest scale at which a centred box of `size` canvas units stays inside the
// 1280 x 720 reference window with a margin.
float fitsWindowUpTo(engine::Vec2 size);
// The same within a phone's 20:9, where a canvas matched half on the height is only 644
// units high: for the race's panels, which must show whole on every screen.
float fitsEveryScreenUpTo(engine::Vec2 size);

engine::GameObject& pinned(engine::Scene& scene, std::string name, engine::GameObject* parent,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
// Puts a picture of the UI skin on `object`; the skin's textures are made once per process.
void skinPicture(engine::GameObject& object, UiImage which);
// A skin panel drawn as nine pieces, so its corners keep their size however large the
// panel: `border` canvas units of each corner come from the skin's kPanelBorder pixels.
void skinPanel(engine::Scene& scene, engine::GameObject& object, float border);
engine::UiText& caption(engine::GameObject& object, std::string_view text, int fontSize,
                        const engine::Vec4& colour, bool bold = false);
// A skin button with a caption over it.
engine::UiButton& captionedButton(engine::Scene& scene, std::string name,
                                  engine::GameObject* parent, engine::Vec2 anchor,
                                  engine::Vec2 offset, engine::Vec2 size, std::string_view text);

}  // namespace content
