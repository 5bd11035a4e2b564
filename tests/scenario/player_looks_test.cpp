// The player's looks in a race scene: the stored paint and outfit are on the craft, the
// rider, the rider's ragdoll and the copy that rides on after the finish, and nothing
// stored means the first paint and outfit.
#include <optional>
#include <vector>

#include "content/prefabs/look_textures.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

class PlayerLooks : public ScenarioFixture {
 protected:
  // The renderers at `path` below the object tagged `tag` and below that, shown or hidden.
  std::vector<engine::MeshRenderer*> renderers(const char* tag, const char* path) {
    engine::GameObject* top = nullptr;
    for (const auto& o : engine.scene()->objects())
      if (o->compareTag(tag) && !o->transform().parent()) top = o.get();
    engine::Transform* at = top ? top->transform().find(path) : nullptr;
    if (!at) return {};
    return at->gameObject().getComponentsInChildren<engine::MeshRenderer>(true);
  }
  static void expectWearing(const std::vector<engine::MeshRenderer*>& models,
                            const std::shared_ptr<engine::Texture>& texture, const char* what) {
    ASSERT_FALSE(models.empty()) << what;
    for (const auto* model : models)
      EXPECT_EQ(model->material()->mainTexture(), texture)
          << what << " " << model->gameObject().name();
  }
};

TEST_F(PlayerLooks, TheStoredPaintAndOutfitDressCraftRiderRagdollAndCopy) {
  struct Case {
    std::optional<int> paint, outfit;
    int wornPaint, wornOutfit;
  };
  for (const Case& c : {Case{3, 7, 3, 7}, Case{std::nullopt, std::nullopt, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.wornPaint << "/" << c.wornOutfit);
    auto fresh = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(fresh.get());
    store = std::move(fresh);
    if (c.paint) game::set(*store, game::keys::BikeCostume, *c.paint);
    if (c.outfit) game::set(*store, game::keys::BikerCostume, *c.outfit);
    startRace("GamePlay", game::mode::kQuickRace);
    run(0.1f);
    const auto paint = content::paintTexture(c.wornPaint);
    const auto outfit = content::outfitTexture(c.wornOutfit);
    expectWearing(renderers("Player", "Model/Hull"), paint, "craft");
    expectWearing(renderers("Player", "Model/MainBody/Rider"), outfit, "rider");
    expectWearing(renderers("Player", "Model/MainBody/RiderRagdoll"), outfit, "ragdoll");
    expectWearing(renderers("playerCopy", "Bike/Model/Hull"), paint, "copy");
    expectWearing(renderers("playerCopy", "Bike/Rider"), outfit, "copy's rider");
    // The field keeps its own looks.
    const auto* jessy = object("Jessy")->transform().find("Bike/Model/Hull");
    EXPECT_EQ(jessy->gameObject().getComponent<engine::MeshRenderer>()->material()->mainTexture(),
              content::paintTexture(1));
  }
}

}  // namespace
}  // namespace scenario
