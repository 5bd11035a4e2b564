#include "content/scenes/race_mini_map.h"

#include "content/scenes/race_field.h"
#include "content/scenes/race_riders.h"
#include "content/scenes/race_ui.h"
#include "engine/core/display_settings.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// A dark outline round a light ring round the fill: one of the two stands out on any
// ground or water, by day or night. The player is gold and larger, the others red.
constexpr Vec4 kOutline{0.02f, 0.04f, 0.08f, 1.f};
constexpr Vec4 kRing{1.f, 1.f, 1.f, 1.f};
constexpr Vec4 kPlayerDot{1.f, 0.78f, 0.05f, 1.f};
constexpr Vec4 kRiderDot{0.95f, 0.2f, 0.25f, 1.f};
constexpr float kPlayerDotSize = 11.f;  // canvas units, inside the ring and the outline
constexpr float kRiderDotSize = 7.f;
constexpr float kRingWidth = 1.5f, kOutlineWidth = 1.5f;

// Colour-blind-safe markers (the display setting): the Okabe-Ito palette's orange and
// blue, which stay apart in every common colour-vision deficiency, and shapes and letters
// that need no colour at all: the player a larger diamond, each rider a square with the
// first letter of its name.
constexpr Vec4 kSafePlayerDot{0.90f, 0.62f, 0.f, 1.f};  // #E69F00
constexpr Vec4 kSafeRiderDot{0.f, 0.45f, 0.70f, 1.f};   // #0072B2
constexpr float kSafePlayerDotSize = 14.f;
constexpr float kSafeRiderDotSize = 13.f;
constexpr int kLetterSize = 12;

engine::UiImage& square(engine::Scene& scene, engine::GameObject& parent, const char* name,
                        float size, Vec4 colour) {
  engine::GameObject& o = scene.createObject(name, &parent);
  o.addComponent<engine::UiRect>().pinTo({0.5f, 0.5f}, Vec2(0.f), Vec2(size));
  auto& image = o.addComponent<engine::UiImage>();
  image.color = colour;
  // The dots lie over the map and must not take presses meant for the UI.
  image.catchesTouches = false;
  return image;
}

engine::UiCameraView::Marker dot(engine::Scene& scene, engine::GameObject& map,
                                 engine::GameObject& rider, float size, Vec4 colour) {
  engine::UiImage& outline =
      square(scene, map, "mapDot", size + 2.f * (kRingWidth + kOutlineWidth), kOutline);
  engine::UiImage& ring =
      square(scene, outline.gameObject(), "ring", size + 2.f * kRingWidth, kRing);
  square(scene, ring.gameObject(), "fill", size, colour);
  return {&rider, &outline.gameObject()};
}

// The player's diamond: the square turned a quarter of a right angle.
engine::UiCameraView::Marker diamond(engine::Scene& scene, engine::GameObject& map,
                                     engine::GameObject& rider) {
  engine::UiCameraView::Marker m = dot(scene, map, rider, kSafePlayerDotSize, kSafePlayerDot);
  m.element.get()->transform().setLocalEulerAngles({0.f, 0.f, 45.f});
  m.element.get()->setName("mapDiamond");
  return m;
}

// A rider's square with its initial in white over the blue.
engine::UiCameraView::Marker lettered(engine::Scene& scene, engine::GameObject& map,
                                      engine::GameObject& rider) {
  engine::UiCameraView::Marker m = dot(scene, map, rider, kSafeRiderDotSize, kSafeRiderDot);
  engine::GameObject& letter = scene.createObject("mapLetter", m.element.get());
  letter.addComponent<engine::UiRect>().stretch();
  auto& text = letter.addComponent<engine::UiText>();
  text.setText(rider.name().substr(0, 1));
  text.fontSize = kLetterSize;
  text.font = "bold";
  text.color = Vec4(1.f);
  text.alignment = engine::TextAlignment::MiddleCenter;
  text.catchesTouches = false;
  return m;
}

bool colourBlindMarkers(const engine::Scene& scene) {
  const auto* display = scene.engine().services().get<engine::DisplaySettings>();
  return display && display->colourBlindMarkers;
}

}  // namespace

void wireMiniMap(engine::Scene& scene, const RaceUi& ui, const RaceRiders& riders,
                 const RaceField& field) {
  if (!ui.miniMap || !riders.miniMapCamera) return;
  auto& view = ui.miniMap->addComponent<engine::UiCameraView>();
  view.camera = riders.miniMapCamera->getComponent<engine::Camera>();
  const bool safe = colourBlindMarkers(scene);
  const auto riderMarker = [&](engine::GameObject& rider) {
    return safe ? lettered(scene, *ui.miniMap, rider)
                : dot(scene, *ui.miniMap, rider, kRiderDotSize, kRiderDot);
  };
  const auto playerMarker = [&](engine::GameObject& player) {
    return safe ? diamond(scene, *ui.miniMap, player)
                : dot(scene, *ui.miniMap, player, kPlayerDotSize, kPlayerDot);
  };
  // The player's dot last, so it draws over a rider beside it.
  for (engine::GameObject* rider : field.opponents)
    if (rider) view.markers.push_back(riderMarker(*rider));
  if (field.playerCopy) view.markers.push_back(playerMarker(*field.playerCopy));
  if (riders.player) view.markers.push_back(playerMarker(*riders.player));
}

}  // namespace content
