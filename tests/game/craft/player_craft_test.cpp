// The craft prefab and its tuning file: the tree a scene gets, the procedural art and
// sound wired in, and a tuning file with a typo refused with its place named.
#include <nlohmann/json.hpp>

#include "content/prefabs/craft_assets.h"
#include "craft_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"

namespace {

using test::CraftFixture;

// Builds the prefab in a bare scene of its own, then checks the returned parts against what the
// scene holds after a second of running.
TEST_F(CraftFixture, PrefabBuildsTheWholeCraftWithTheProceduralArt) {
  const content::CraftAssets assets = content::proceduralCraftAssets(3);
  // The builder captures assets and the fixture by reference, so the scene must be loaded while
  // this test body is still running; craft holds this scene's parts only after that.
  engine.scenes().add("prefab", [&](engine::Scene& s) {
    // Centred at -0.5 and 1 thick, so the water's top is at height 0 and the craft's height below
    // can be compared with the ride height directly.
    slab(s, "Water", game::tag::kWater, {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f});
    craft = content::buildPlayerCraft(s, tuning, {{0.f, 0.f, 0.f}, 90.f}, assets);
  });
  engine.loadSceneNow("prefab");
  seconds(1.f);
  EXPECT_EQ(engine.scene()->findWithTag("Player"), craft.root);
  EXPECT_EQ(craft.root->getComponent<game::BikeControl>(), craft.control);
  EXPECT_EQ(craft.control->bikeSetting.MainBody.get(), craft.riderMount);
  EXPECT_EQ(craft.control->bikeSetting.bikeSteer.get(), craft.handlebar);
  EXPECT_TRUE(craft.idleEngine->isPlaying());
  EXPECT_TRUE(craft.idleEngine->clip());
  // The nitro sound has its clip but stays silent, while the idle engine already plays.
  EXPECT_TRUE(craft.control->bikeSounds.nitro->clip());
  EXPECT_FALSE(craft.control->bikeSounds.nitro->isPlaying());
  EXPECT_EQ(craft.model->transform()
                .find("Hull")
                ->gameObject()
                .getComponent<engine::MeshRenderer>()
                ->mesh(),
            assets.hull);
  EXPECT_NEAR(heading(), 90.f, 0.5f);
  EXPECT_TRUE(craft.control->grounded);
  EXPECT_NEAR(position().y, content::craftRideHeight(tuning), 0.03f) << "rests where placed";
}

TEST(CraftTuning, ReadsTheFileAndRefusesUnknownFields) {
  const content::CraftTuning t = content::loadCraftTuning();
  EXPECT_EQ(t.setting.gears.front(), -10.f);
  EXPECT_FALSE(t.surfaces.empty());
  // Valid JSON with a misspelt bikePower, so only the tuning parser can refuse it.
  const auto bad = nlohmann::json::parse(R"({"bikeSetting": {"bikePowr": 1}})");
  try {
    content::parseCraftTuning(bad, "craft.json");
    FAIL() << "a typo went through";
  } catch (const content::CraftTuningError& e) {
    EXPECT_STREQ(e.what(), "craft.json: bikeSetting.bikePowr: unknown field");
  }
  // The name is known here and the value is at fault: the first gear is 9, where the real file has
  // -10 for reverse.
  const auto noReverse = nlohmann::json::parse(R"({"bikeSetting": {"gears": [9, 6]}})");
  EXPECT_THROW(content::parseCraftTuning(noReverse, "craft.json"), content::CraftTuningError);
}

}  // namespace
