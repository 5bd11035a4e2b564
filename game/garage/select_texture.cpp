/*
 * Dresses a model by finding two child meshes by name and putting a randomly picked texture on
 * each. The pick runs at start and again, by its step name, after invoked_func. No pick is
 * remembered, so the same look can come up twice running.
 */
#include "game/garage/select_texture.h"

#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace game {

namespace {

// Looks at direct children only, and the first one with the name decides. No match gives null,
// which is passed on to wearTexture.
RendererRef rendererOfChild(const engine::GameObject& model, std::string_view name) {
  const engine::Transform& t = model.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    const engine::GameObject& child = t.child(i).gameObject();
    if (child.name() == name) return child.getComponent<engine::MeshRenderer>();
  }
  return nullptr;
}

}  // namespace

void Select_texture::onStart() {
  pickLooks();
}

void Select_texture::pickLooks() {
  engine::Random& random = engine().random();
  const int paint = random.range(0, garage::kPaintCount);
  wearTexture(rendererOfChild(gameObject(), kCraftMesh), textureAt(bike, paint));
  const int outfit = random.range(0, garage::kOutfitCount);
  wearTexture(rendererOfChild(gameObject(), kRiderMesh), textureAt(biker, outfit));
}

// The text must match the name registered in steps().
void Select_texture::invoked_func() {
  schedule("pickLooks", kRepickDelay);
}

const engine::StepTable& Select_texture::steps() const {
  static const engine::StepTable table = engine::StepTable::of<Select_texture>()
                                             .add("pickLooks", &Select_texture::pickLooks)
                                             .add("invoked_func", &Select_texture::invoked_func);
  return table;
}

}  // namespace game
