// Putting the chosen looks on the models: the race's playerCostume from the store, the
// simpler garage's arrows and stat texts, and the random looks of Select_texture.
#include <set>

#include "engine/core/random.h"
#include "game/garage/player_costume.h"
#include "game/garage/select_texture.h"
#include "game/garage/store_controller.h"
#include "tests/game/garage/garage_fixture.h"

namespace garage_test {
namespace {

namespace keys = game::keys;

// Checks which texture ends up on which model by comparing texture names such as "paint3" and
// "outfit7", read back from the renderers with wornBy(). Three fixtures each build their own
// scene: one dresses the race models from stored indices, one steps through looks with arrows, and
// one draws them at random. Whatever the start depends on, stored keys or the random seed, has to
// be set before the scene is opened. Opening again replaces the component and renderer pointers
// the fixtures hold.
class Costumes : public GarageFixture {
 protected:
  // The six renderers playerCostume dresses, in its field order.
  void openRace() {
    open("GamePlay", [this](engine::Scene& s) {
      // The component is added first and its fields are filled afterwards, so it can dress the
      // models only once this builder has run.
      auto& c = s.createObject("PlayerCostume").addComponent<game::playerCostume>();
      costume = &c;
      c.bikeText = textures<5>("paint");
      c.bikerText = textures<10>("outfit");
      crafts = {&renderer(s, "craft"), &renderer(s, "craftRagdoll"), &renderer(s, "craftCopy")};
      riders = {&renderer(s, "rider"), &renderer(s, "riderRagdoll"), &renderer(s, "riderCopy")};
      c.bikeRend = crafts[0];
      c.ragDollBikeRend = crafts[1];
      c.bikeCopyRend = crafts[2];
      c.bikerRend = riders[0];
      c.ragDollBikerRend = riders[1];
      c.bikerCopyRend = riders[2];
      // The tests check this renderer like the other two, so dressing must reach a model whose
      // object is inactive.
      crafts[2]->gameObject().setActive(false);  // the copy waits hidden
    });
  }

  game::playerCostume* costume = nullptr;
  std::array<engine::MeshRenderer*, 3> crafts{}, riders{};
};

TEST_F(Costumes, ThePlayerWearsTheStoredPaintAndOutfitOnEveryModel) {
  struct Case {
    // An empty optional means the key is not written at all, which differs from storing 0 although
    // both wear look 0.
    std::optional<int> paint, outfit;
    int wornPaint, wornOutfit;
  };
  // Valid paints are 0 to 4 and outfits 0 to 9. The values 5 and 10 are the first past each table,
  // and they fall back to 0 just as negative ones do.
  const Case cases[] = {
      {3, 7, 3, 7},   {std::nullopt, std::nullopt, 0, 0},  // nothing stored yet
      {4, 9, 4, 9},   {5, 10, 0, 0},                       // past the tables
      {-1, -3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wornPaint << "/" << c.wornOutfit);
    // Each case gets a new store, otherwise the second one would still find the 3 and 7 of the
    // first. The service has to be pointed at the new store before the scene opens.
    store = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(store.get());
    if (c.paint) storeInt(keys::BikeCostume, *c.paint);
    if (c.outfit) storeInt(keys::BikerCostume, *c.outfit);
    openRace();
    for (auto* craft : crafts) EXPECT_EQ(wornBy(*craft), "paint" + std::to_string(c.wornPaint));
    for (auto* rider : riders) EXPECT_EQ(wornBy(*rider), "outfit" + std::to_string(c.wornOutfit));
  }
}

TEST_F(Costumes, AMissingRendererOrTextureIsSkipped) {
  storeInt(keys::BikeCostume, 2);
  open("GamePlay", [this](engine::Scene& s) {
    auto& c = s.createObject("PlayerCostume").addComponent<game::playerCostume>();
    // The stored index 2 is within the table but its slot is empty. The craft must not take paint
    // 1 instead, and the renderers left unset here must be passed over.
    c.bikeText[1] = texture("paint1");  // paint 2 left empty by the scene
    c.bikeRend = crafts[0] = &renderer(s, "craft");
  });
  EXPECT_EQ(wornBy(*crafts[0]), "");
}

// The garage scene with its five stat texts and one renderer each for craft and rider. Its menu
// link is the fixture's fake, which is how the test can count clicks.
class SimpleGarage : public GarageFixture {
 protected:
  void openGarage() {
    open("Showroom", [this](engine::Scene& s) {
      auto& g = s.createObject("StoreController").addComponent<game::StoreController>();
      garage = &g;
      g.menu = fakeMenu();
      g.bikeText = textures<5>("paint");
      g.bikerText = textures<10>("outfit");
      g.bikeRend = &renderer(s, "craft");
      g.bikerRend = &renderer(s, "rider");
      g.textBikePower = &text(s, "power");
      g.Brakingtext = &text(s, "braking");
      g.TurningText = &text(s, "turning");
      g.FuelTanktext = &text(s, "fuel");
      g.EngineOiltext = &text(s, "oil");
    });
  }
  std::vector<std::string> statTexts() {
    std::vector<std::string> out;
    // The order is power, braking, turning, fuel, oil, and the expected lists in the test rely on
    // it.
    for (const auto& t : {garage->textBikePower, garage->Brakingtext, garage->TurningText,
                          garage->FuelTanktext, garage->EngineOiltext})
      out.push_back(t->text());
    return out;
  }
  void arrows(const char* step, int times) {
    // A refused step ends only this helper, not the test that called it.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(garage->callStep(step));
  }

  game::StoreController* garage = nullptr;
};

TEST_F(SimpleGarage, ArrowsStepOutfitAndPaintTogetherWithTheirOwnWraps) {
  openGarage();
  EXPECT_EQ(statTexts(), (std::vector<std::string>{"250 cc", "4 %", "5 %", "8 %", "6 %"}));
  // Nine presses move the outfit to 9, while the paint wraps after five: 9 mod 5 is 4. The stats
  // follow the outfit, each being its first value times outfit + 1, so 250 cc becomes 250 x 10 =
  // 2500 cc.
  arrows("nextBikeTex", 9);
  EXPECT_EQ(garage->outfitIndex(), 9);
  EXPECT_EQ(garage->paintIndex(), 4);
  EXPECT_EQ(statTexts(), (std::vector<std::string>{"2500 cc", "40 %", "50 %", "80 %", "60 %"}));
  EXPECT_EQ(wornBy(*garage->bikerRend.get()), "outfit9");
  EXPECT_EQ(wornBy(*garage->bikeRend.get()), "paint4");
  EXPECT_EQ(stored(keys::BikeCostume), 4);
  EXPECT_EQ(stored(keys::BikerCostume), 0) << "the outfit is not stored here";
  // The tenth press wraps both at once, since 10 is a multiple of both 5 and 10.
  arrows("nextBikeTex", 1);
  EXPECT_EQ(garage->outfitIndex(), 0);
  EXPECT_EQ(garage->paintIndex(), 0);
  EXPECT_EQ(statTexts(), (std::vector<std::string>{"250 cc", "4 %", "5 %", "8 %", "6 %"}));
  arrows("nextBikeTex", 5);
  EXPECT_EQ(garage->outfitIndex(), 5);
  EXPECT_EQ(garage->paintIndex(), 0);
  // Going back six from outfit 5 passes 0 and lands on 9. The paint goes from 0 to 4, down to 0,
  // and wraps to 4 again.
  arrows("PrevBikeTex", 6);
  EXPECT_EQ(garage->outfitIndex(), 9);
  EXPECT_EQ(garage->paintIndex(), 4);
  EXPECT_EQ(stored(keys::BikeCostume), 4);
}

TEST_F(SimpleGarage, GotoModeSelLoadsSelectionAndClicks) {
  openGarage();
  ASSERT_TRUE(garage->callStep("GotoModeSel"));
  EXPECT_EQ(calls.clicks, 1);
  frames(1);
  EXPECT_EQ(sceneName(), "Selection");
}

class RandomLooks : public GarageFixture {
 protected:
  void openModel(std::uint64_t seed) {
    // Seeding comes before opening because the start already draws from the engine's random.
    engine.random().seed(seed);
    open("Showroom", [this](engine::Scene& s) {
      engine::GameObject& model = s.createObject("model");
      // Neither renderer is assigned to the component, which receives only the two texture tables.
      // It has to reach them through the model's children. Each has its own material, so a texture
      // set on one does not appear on the other.
      craft =
          &s.createObject("bike_crb", &model)
               .addComponent<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>());
      rider =
          &s.createObject("biker-v3", &model)
               .addComponent<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>());
      looks = &model.addComponent<game::Select_texture>();
      looks->bike = textures<5>("paint");
      looks->biker = textures<10>("outfit");
    });
  }
  engine::MeshRenderer *craft = nullptr, *rider = nullptr;
  game::Select_texture* looks = nullptr;
};

TEST_F(RandomLooks, StartPicksAPaintThenAnOutfitFromTheEngineRandom) {
  std::set<std::string> paints, outfits;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    openModel(seed);
    // A second generator with the same seed predicts the looks, provided the paint is drawn first
    // and the outfit second. An extra draw before or between them would break the match. The upper
    // bound is exclusive: range(0, 5) gives 0 to 4.
    engine::Random same(seed);
    EXPECT_EQ(wornBy(*craft), "paint" + std::to_string(same.range(0, 5)));
    EXPECT_EQ(wornBy(*rider), "outfit" + std::to_string(same.range(0, 10)));
    paints.insert(wornBy(*craft));
    outfits.insert(wornBy(*rider));
  }
  EXPECT_EQ(paints.size(), 5u) << "every paint can come up";
  EXPECT_EQ(outfits.size(), 10u);
}

TEST_F(RandomLooks, InvokedFuncPicksAgainFiveSecondsLater) {
  openModel(7);
  engine::Random same(7);
  // These two draws are thrown away because the start used them up; the next two are what the
  // later pick has to produce.
  same.range(0, 5);
  same.range(0, 10);
  const std::string paint = "paint" + std::to_string(same.range(0, 5));
  const std::string outfit = "outfit" + std::to_string(same.range(0, 10));
  ASSERT_TRUE(looks->callStep("invoked_func"));
  // At 4.9 s the pick is still waiting and at 5.1 s it has run. Nothing is scheduled after that,
  // so it happens once and does not repeat.
  engine.advance(4.9f, kFrame);
  EXPECT_TRUE(looks->isScheduled("pickLooks"));
  engine.advance(0.2f, kFrame);
  EXPECT_FALSE(looks->isScheduled());
  EXPECT_EQ(wornBy(*craft), paint);
  EXPECT_EQ(wornBy(*rider), outfit);
}

}  // namespace
}  // namespace garage_test
