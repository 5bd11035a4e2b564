// The craft switcher: the chosen craft takes the controls, the others let go, and the
// chase camera follows the chosen one with its fixed views and rider.
#include "camera_fixture.h"
#include "game/craft/bike_switch.h"

namespace {

// Puts two craft in one scene and checks that choosing one by its index moves the active control,
// the camera's target, its rider and its fixed views together. The second craft gets a rider and a
// single view of its own, so the camera's values show whose they are. The scene hook must be set
// before buildRig(), which builds the scene.
struct CraftSwitch : test::CameraFixture {
  content::PlayerCraft second;
  game::BikeSwitch* switcher = nullptr;
  engine::GameObject* secondRider = nullptr;

  void SetUp() override {
    alsoBuild = [this](engine::Scene& s, game::BikeControl& first) {
      second = content::buildPlayerCraft(s, tuning, {{12.f, 0.f, 0.f}, 0.f}, {}, "SecondBike");
      secondRider = &s.createObject("second rider");
      second.control->bikeSetting.bikerMan = secondRider;
      second.control->bikeSetting.cameraSwitchView = {&s.createObject("second view")};
      switcher = &s.createObject("BikeSwitch").addComponent<game::BikeSwitch>();
      switcher->Bikes = {&first.gameObject(), second.root};
      switcher->MyCamera = rig.root;
    };
    buildRig();
    frames(2);
  }
};

TEST_F(CraftSwitch, TheChosenCraftTakesTheControlsAndTheCamera) {
  // Starts away from 0 so that the reset to the first view shows.
  cam().Switch = 2;
  ASSERT_TRUE(switcher->callStep("CurrentBikeActive", 1));
  EXPECT_FALSE(bike().activeControl);
  EXPECT_TRUE(second.control->activeControl);
  EXPECT_EQ(cam().target.get(), second.root);
  EXPECT_EQ(cam().Switch, 0);
  EXPECT_EQ(cam().BikerMan.get(), secondRider);
  ASSERT_EQ(cam().cameraSwitchView.size(), 1u);
  EXPECT_EQ(cam().cameraSwitchView[0]->name(), "second view");
  // The target changes within the call, but the camera's script reference is checked only after
  // frames have run.
  frames(2);
  EXPECT_EQ(cam().bikeScript.get(), second.control) << "the camera's handlers reach it too";

  switcher->CurrentBikeActive(0);
  EXPECT_TRUE(bike().activeControl);
  EXPECT_FALSE(second.control->activeControl);
  EXPECT_EQ(cam().target.get(), craft.root);
  EXPECT_EQ(cam().cameraSwitchView.size(), bike().bikeSetting.cameraSwitchView.size());
}

TEST_F(CraftSwitch, AnIndexThatNamesNoCraftChangesNothing) {
  switcher->CurrentBikeActive(0);
  // One below the range, the first index past the two craft, and one far beyond.
  for (int index : {-1, 2, 40}) {
    SCOPED_TRACE(index);
    switcher->CurrentBikeActive(index);
    EXPECT_TRUE(bike().activeControl);
    EXPECT_FALSE(second.control->activeControl);
    EXPECT_EQ(cam().target.get(), craft.root);
  }
}

}  // namespace
