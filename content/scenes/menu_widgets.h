// The menu scene's building blocks in the UI skin: step buttons named after the step they
// call, dialogs over a shade that keeps the fingers (and the focus) inside them, titles,
// labels and the marks that show a choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/scenes/ui_parts.h"
#include "engine/core/math.h"
#include "engine/core/step_table.h"

namespace engine {
class Component;
class GameObject;
class Scene;
class UiButton;
class UiText;
}  // namespace engine

namespace content {

// The skin's ink: white text on the navy panels, gold for what is chosen.
inline constexpr std::uint32_t kMenuGold = kSkinGold;
inline constexpr std::uint32_t kMenuInk = 0xFFFFFF;
inline constexpr std::uint32_t kMenuSoftInk = 0xB9D7EA;

// Where and how big, on the parent: anchor point (0..1), offset and size in canvas units.
struct Place {
  engine::Vec2 anchor{0.5f};
  engine::Vec2 offset{0.f};
  engine::Vec2 size{100.f};
};

// A screen-overlay canvas on 1280 x 720 that keeps the full height on wide screens.
engine::GameObject& menuCanvas(engine::Scene& scene, std::string name);
engine::GameObject& placed(engine::Scene& scene, std::string name, engine::GameObject& parent,
                           const Place& at);

// A skin button named after `step`, which it calls on `target` when clicked.
engine::UiButton& stepButton(engine::Scene& scene, engine::GameObject& parent,
                             engine::Component& target, std::string step, const Place& at,
                             std::string_view text, int fontSize = 28);
// The same named `name`, calling `step` with `value` (one step serving a row of buttons).
engine::UiButton& valueButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                              engine::Component& target, std::string step, engine::StepValue value,
                              const Place& at, std::string_view text, int fontSize = 28);
// A label: one line (cut with "…" when too long) unless `wrap`.
engine::UiText& label(engine::Scene& scene, engine::GameObject& parent, std::string name,
                      const Place& at, std::string_view text, int fontSize,
                      std::uint32_t colour = kMenuInk, bool bold = false);
// A skin panel.
engine::GameObject& panel(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          const Place& at);
// A dialog: `name` is a full-screen shade that stops touches to what lies under it,
// holding a titled panel of `size` in the middle, which is returned. Starts hidden.
engine::GameObject& dialog(engine::Scene& scene, engine::GameObject& canvas, std::string name,
                           engine::Vec2 size, std::string_view title);
// A gold frame round a button's place: the mark of a chosen option.
engine::GameObject& choiceMark(engine::Scene& scene, engine::GameObject& parent, std::string name,
                               const Place& around);

}  // namespace content
