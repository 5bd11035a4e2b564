#include "content/scenes/race_mini_map.h"

#include "content/scenes/race_field.h"
#include "content/scenes/race_riders.h"
#include "content/scenes/race_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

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

engine::UiImage& square(engine::Scene& scene, engine::GameObject& parent, const char* name,
                        float size, Vec4 colour) {
  engine::GameObject& o = scene.createObject(name, &parent);
  o.addComponent<engine::UiRect>().pinTo({0.5f, 0.5f}, Vec2(0.f), Vec2(size));
  auto& image = o.addComponent<engine::UiImage>();
  image.color = colour;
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

}  // namespace

void wireMiniMap(engine::Scene& scene, const RaceUi& ui, const RaceRiders& riders,
                 const RaceField& field) {
  if (!ui.miniMap || !riders.miniMapCamera) return;
  auto& view = ui.miniMap->addComponent<engine::UiCameraView>();
  view.camera = riders.miniMapCamera->getComponent<engine::Camera>();
  // The player's dot last, so it draws over a rider beside it.
  for (engine::GameObject* rider : field.opponents)
    if (rider) view.markers.push_back(dot(scene, *ui.miniMap, *rider, kRiderDotSize, kRiderDot));
  if (field.playerCopy)
    view.markers.push_back(dot(scene, *ui.miniMap, *field.playerCopy, kPlayerDotSize, kPlayerDot));
  if (riders.player)
    view.markers.push_back(dot(scene, *ui.miniMap, *riders.player, kPlayerDotSize, kPlayerDot));
}

}  // namespace content
