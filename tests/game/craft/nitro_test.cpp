// The nitro against the race flow's bar: the button only at a full bar, a 10 s burn at
// torque 1000, and torque 200 with the flames out once the bar is empty.
#include "craft_fixture.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/facts/object_names.h"
#include "game/race/game_controller.h"

namespace {

struct Nitro : test::CraftFixture {
  engine::UiImage* bar = nullptr;
  engine::UiButton* button = nullptr;

  void buildWithBar(float fill) {
    beforeStart = [this, fill](game::BikeControl& b) {
      engine::Scene& s = b.scene();
      auto& race =
          s.createObject(game::object_name::kController).addComponent<game::GameController>();
      engine::GameObject& barObject = s.createObject("NitroBar");
      bar = &barObject.addComponent<engine::UiImage>();
      bar->setFillAmount(fill);
      race.nitroBar = &barObject;
      engine::GameObject& nitroButton = s.createObject("NitroButton");
      button = &nitroButton.addComponent<engine::UiButton>();
      b.nitroBtn = &nitroButton;
    };
    build();
  }
};

TEST_F(Nitro, ButtonWorksOnlyAtAFullBar) {
  const struct {
    float fill;
    bool interactable;
  } cases[] = {{1.f, true}, {0.999f, false}, {0.5f, false}};
  // Each fill gets a scene of its own; 0.999 shows that nearly full is not enough.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    buildWithBar(c.fill);
    steps(1);
    EXPECT_EQ(button->interactable(), c.interactable);
  }
}

TEST_F(Nitro, BurnsTheBarInTenSecondsThenHandsBackTorque200) {
  buildWithBar(1.f);
  steps(1);
  bike().useNitro();
  EXPECT_EQ(bike().bikeSetting.bikePower, 1000.f);
  EXPECT_TRUE(bike().bikeParticles.shiftParticle1->activeSelf());
  seconds(5.f);
  // Half of the 10 s burn leaves half of the bar.
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
  EXPECT_FALSE(button->interactable());
  // 10.2 s in all, a little past the burn, so the bar has reached exactly 0.
  seconds(5.2f);
  EXPECT_EQ(bar->fillAmount(), 0.f);
  EXPECT_FALSE(bike().nitroUsed);
  EXPECT_EQ(bike().bikeSetting.bikePower, 200.f);
  EXPECT_FALSE(bike().bikeParticles.shiftParticle2->activeSelf());
}

// What burns shows: the boost's flame only while the boost runs, the speed streaks while
// boost or nitro burn, and both gone once nothing does.
TEST_F(Nitro, FlameAndStreaksShowWhatBurns) {
  beforeStart = [](game::BikeControl& b) { b.activeControl = true; };
  store->setString("BikeControl", "Buttons");
  buildWithBar(1.f);
  engine::GameObject& flame = *bike().bikeParticles.boostFlame;
  engine::GameObject& streaks = *bike().bikeParticles.speedStreaks;
  auto shown = [&] { return std::pair(flame.activeSelf(), streaks.activeSelf()); };
  throttle();
  seconds(4.f);
  ASSERT_GT(bike().speed, 60.f);
  EXPECT_EQ(shown(), std::pair(false, false)) << "full throttle alone";

  bike().BikeShift(true);
  seconds(0.5f);
  ASSERT_TRUE(bike().shifting);
  EXPECT_EQ(shown(), std::pair(true, true)) << "boost";
  EXPECT_GT(flame.getComponent<engine::ParticleEmitter>()->particleCount(), 0);

  bike().BikeShift(false);
  bike().useNitro();
  seconds(0.5f);
  EXPECT_EQ(shown(), std::pair(false, true)) << "nitro";
  seconds(10.f);
  EXPECT_EQ(shown(), std::pair(false, false)) << "the bar burnt out";
}

}  // namespace
