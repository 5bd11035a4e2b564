// The contract between the scene builders and the game's components: every race scene,
// built headless as the game registers it, carries the tags, layers and object names that
// game/facts names, so a component that looks one up finds what the builder made.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/water_surface.h"
#include "engine/ui/ui_button.h"
#include "game/facts/layers.h"
#include "game/facts/object_names.h"
#include "game/facts/tags.h"
#include "game/facts/tracks.h"
#include "game/facts/waypoints.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "game/tracking/bike_auto_move.h"
#include "game/tracking/show_head_info.h"
#include "tests/scenario/scenario_fixture.h"

namespace game {
// Tracks by name in the test's messages.
void PrintTo(const Track& track, std::ostream* out) {
  *out << track.name;
}
}  // namespace game

namespace {

using Objects = std::vector<const engine::GameObject*>;

class RaceSceneFacts : public scenario::ScenarioFixture,
                       public ::testing::WithParamInterface<game::Track> {
 protected:
  void SetUp() override { startRace(GetParam().scene, game::mode::kQuickRace); }

  Objects all() {
    Objects out;
    for (const auto& o : engine.scene()->objects()) out.push_back(o.get());
    return out;
  }
  Objects named(std::string_view name) {
    Objects out;
    for (const engine::GameObject* o : all())
      if (o->name() == name) out.push_back(o);
    return out;
  }
  static bool collides(const engine::GameObject& o) {
    return o.getComponent<engine::Collider>() != nullptr;
  }
};

TEST_P(RaceSceneFacts, ThePlayersCraftAndTheFieldCarryTheirTags) {
  const auto players = engine.scene()->findAllWithTag(game::tag::kPlayer);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_NE(players[0]->getComponent<game::BikeAutoMove>(), nullptr);
  // Hidden ones count too: a find by tag sees only what is shown, and the field and the
  // copy are not shown yet.
  std::size_t opponents = 0, copies = 0;
  for (const engine::GameObject* o : all()) {
    opponents += o->compareTag(game::tag::kOpponentBike);
    copies += o->compareTag(game::tag::kPlayerCopy);
  }
  EXPECT_EQ(opponents, game::kOpponentNames.size());
  EXPECT_GT(copies, 0u);
}

TEST_P(RaceSceneFacts, RampsAndBanksSitOnTheLayersTheProbesAndTheCameraAskAbout) {
  int ramps = 0, banks = 0;
  for (const engine::GameObject* o : all()) {
    SCOPED_TRACE(o->name());
    if (o->compareTag(game::tag::kRamp)) {
      ++ramps;
      EXPECT_EQ(o->layer(), game::kLineOfSightLayer);
      EXPECT_TRUE(collides(*o));
    }
    if (o->compareTag(game::tag::kBank) && collides(*o)) {
      ++banks;
      EXPECT_EQ(o->layer(), game::kBankLayer);
    }
    // The autopilot leaves the bank layer out of its first ray: nothing else may collide there.
    if (o->layer() == game::kBankLayer && collides(*o)) {
      EXPECT_TRUE(o->compareTag(game::tag::kBank));
    }
    // The water's and the map's layers are for drawing only.
    if (o->layer() == game::kWaterLayer || o->layer() == game::kMapGroundLayer) {
      EXPECT_FALSE(collides(*o));
    }
  }
  EXPECT_GT(ramps, 0);
  EXPECT_EQ(banks, 1);
  EXPECT_EQ((game::kLineOfSightMask >> game::kBankLayer) & 1u, 1u);
  EXPECT_EQ(game::kRidingViewLayers >> game::kMapGroundLayer & 1u, 0u);
}

TEST_P(RaceSceneFacts, TheWaterIsTaggedAndItsColliderNamed) {
  const Objects slabs = named(game::object_name::kWaterCollider);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_TRUE(slabs[0]->compareTag(game::tag::kWater));
  EXPECT_TRUE(collides(*slabs[0]));
  int surfaces = 0;
  for (const engine::GameObject* o : all()) {
    if (!o->getComponent<engine::WaterSurface>()) continue;
    ++surfaces;
    EXPECT_TRUE(o->compareTag(game::tag::kWater));
    EXPECT_EQ(o->layer(), game::kWaterLayer);
  }
  EXPECT_EQ(surfaces, 1);
}

// The mini-map's water is its own flat sheet, light enough to read from above on every
// track: the night lake's real water seen from straight up was near black.
TEST_P(RaceSceneFacts, TheMapsWaterIsASheetOnTheMapsLayerThatReadsAsWater) {
  const Objects sheets = named("MapWater");
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->layer(), game::kMapGroundLayer);
  const auto* renderer = sheets[0]->getComponent<engine::MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->material());
  const engine::Vec4 c = renderer->material()->color();
  EXPECT_GE(std::max({c.r, c.g, c.b}), 0.6f);
  EXPECT_GT(c.b, c.r);  // water blue or teal, never grey or brown
}

TEST_P(RaceSceneFacts, TheControllerTheButtonsAndTheNameTagsGoByTheirNames) {
  const Objects controllers = named(game::object_name::kController);
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_NE(controllers[0]->getComponent<game::GameController>(), nullptr);
  using namespace game::object_name;
  for (const char* name : {kStartButton, kAccelerateButton, kBrakeButton, kHandBrakeButton,
                           kLeftButton, kRightButton, kBoostButton, kNitroButton}) {
    SCOPED_TRACE(name);
    const Objects buttons = named(name);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_NE(buttons[0]->getComponent<engine::UiButton>(), nullptr);
  }
  // Where the race positions look: under the first child of each rider's root.
  for (std::string_view rider : game::kOpponentNames) {
    SCOPED_TRACE(std::string(rider));
    const engine::GameObject* root = nullptr;
    for (const engine::GameObject* o : named(rider))
      if (!o->transform().parent()) root = o;
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->transform().childCount(), 0);
    const engine::GameObject* tag = nullptr;
    for (const engine::GameObject* o : named(kNameTag))
      for (const engine::Transform* t = o->transform().parent(); t; t = t->parent())
        if (t == &root->transform().child(0)) tag = o;
    ASSERT_NE(tag, nullptr);
    EXPECT_NE(tag->getComponent<game::showHeadInfo>(), nullptr);
  }
}

TEST_P(RaceSceneFacts, TheWaypointsAreNamedAsTheRidersReadThem) {
  const engine::GameObject* player = engine.scene()->findWithTag(game::tag::kPlayer);
  ASSERT_NE(player, nullptr);
  const engine::GameObject* parent =
      player->getComponent<game::BikeAutoMove>()->waypoint_parent.get();
  ASSERT_NE(parent, nullptr);
  const int count = parent->transform().childCount();
  ASSERT_GT(count, 2);
  const std::set<std::string> middle{game::waypoint::kStraight, game::waypoint::kLeftTurn,
                                     game::waypoint::kRightTurn};
  std::set<std::string> seen;
  for (int i = 0; i < count; ++i) {
    const std::string& name = parent->transform().child(i).gameObject().name();
    if (i == 0) {
      EXPECT_EQ(name, game::waypoint::kStart);
    } else if (i == count - 1) {
      EXPECT_EQ(name, game::waypoint::kEnd);
    } else {
      EXPECT_EQ(middle.count(name), 1u) << name;
      seen.insert(name);
    }
  }
  EXPECT_EQ(seen.count(game::waypoint::kStraight), 1u);
  EXPECT_GE(seen.size(), 2u) << "a lap with no turn named";
}

INSTANTIATE_TEST_SUITE_P(Tracks, RaceSceneFacts, ::testing::ValuesIn(game::track::kAll),
                         [](const auto& info) { return std::string(info.param.name); });

// The build order is the game's: the menus, the race scenes in the track table's order,
// then the loading scene (and the rider garage's own scene, then the classic rides, after
// all of them).
TEST(SceneList, RaceScenesFollowTheTrackTable) {
  engine::SceneRegistry registry;
  content::registerScenes(registry);
  const std::vector<std::string> expected{
      "Splash",     "MainMenu",   "store",      "Selection",     "GamePlay",    "GamePlay 1",
      "GamePlay 2", "GamePlay 3", "GamePlay 4", "Loading",       "RiderGarage", "Level_1",
      "Level_2",    "Level_3",    "Level_4",    "ClassicCircuit"};
  EXPECT_EQ(registry.names(), expected);
  for (const game::Track& track : game::track::kAll) {
    const engine::SceneRegistry::Entry* entry = registry.find(track.scene);
    ASSERT_NE(entry, nullptr) << track.scene;
    EXPECT_TRUE(entry->build) << track.scene;
  }
}

}  // namespace
