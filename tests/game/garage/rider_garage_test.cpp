// The rider garage panel: first start, the bars redrawn from the stored levels, which
// choose steps click, locked outfits with their pop-ups and debug lines, the upgrade
// panel with the menu's garage objects, the back key, the way on, and the rider model
// shown with the panel.
#include <vector>

#include "game/garage/player_selection.h"
#include "tests/game/garage/garage_fixture.h"

namespace garage_test {
namespace {

namespace keys = game::keys;

// Runs a real garage panel headless and judges it from outside: by saved values, displayed texts
// and bar fills, worn texture, log lines and counted menu calls. A test first writes the saved
// values it needs, then opens the garage, whose first frame reads them, and then drives it by step
// name or back key. Saved values left unset bring on the first-start setup, while OnlyOnce stored
// as 5 skips it. The pointers kept here and in the fixture's maps belong to the loaded scene, so
// they hold only while that scene and its objects live.
class RiderGarage : public GarageFixture {
 protected:
  void openGarage(int startOutfit = 1) {
    // The start outfit is captured by value because the builder stays registered with the engine
    // after this call returns.
    open("MainMenu", [this, startOutfit](engine::Scene& s) {
      auto& g = s.createObject("garagePlayer").addComponent<game::playerSelection>();
      garage = &g;
      wirePanel(s, g);
      // Starts hidden, so a test that finds the model shown knows the panel did it.
      g.biker = objects["biker"] = &object(s, "biker", false);
      g.bikerUpgrade = objects["bikerUpgrade"] = &object(s, "bikerUpgrade", false);
      g.bikerTextNo = startOutfit;
      // Textures are named outfit0 to outfit9, which lets a test read the worn index back from the
      // material.
      g.bikerText = textures<10>("outfit");
      g.bikerRend = &renderer(s, "rider");
      wireStat(s, "xp", g.XpPriceText, g.XpVideoText, g.XpBarFront, g.XpUpgradFront, g.XpBarBack,
               g.XpUpgradeBack);
      wireStat(s, "win", g.WinPriceText, g.WinVideoText, g.winBarFront, g.winUpgradFront,
               g.winBarBack, g.winUpgradeBack);
      wireStat(s, "skill", g.skillPriceText, g.skillVideoText, g.skillBarFront, g.skillUpgradFront,
               g.skillBarBack, g.skillUpgradeBack);
    });
  }
  // A failed assertion here leaves only this helper, so the test goes on with its next line. The
  // garage must already be open.
  void step(const char* name) { ASSERT_TRUE(garage->callStep(name)) << name; }
  std::string riderOutfit() { return wornBy(*garage->bikerRend); }

  game::playerSelection* garage = nullptr;
};

TEST_F(RiderGarage, FirstStartSetsUpStatsAndOutfitLocks) {
  openGarage(6);
  for (const auto& [level, count] : {std::pair{keys::upgradeXp, keys::XpVideoCount},
                                     {keys::upgradeWin, keys::WinVideoCount},
                                     {keys::upgradeSkill, keys::SkillVideoCount}}) {
    // Level 1 with a count of 1 means a single video is enough for the first level-up.
    EXPECT_EQ(stored(level), 1);
    EXPECT_EQ(stored(count), 1);
  }
  for (const char* stat : {"xp", "win", "skill"}) {
    EXPECT_EQ(textOf(std::string(stat) + "Price"), "1000");
    // The back bar previews the next level in tenths: level 1 gives (1 + 1) / 10 = 0.2.
    EXPECT_FLOAT_EQ(fill(std::string(stat) + "PanelBack"), 0.2f);
  }
  // The lock value is the number of videos still needed, and 0 means unlocked.
  EXPECT_EQ(stored(keys::Unlockgangster01Text), 2);
  EXPECT_EQ(stored(keys::Unlockbiker12Text), 2);
  EXPECT_EQ(stored(keys::Unlockbiker08Text), 3);
  EXPECT_EQ(stored(keys::Unlockbiker10Text), 3);
  EXPECT_EQ(stored(keys::OnlyOnce), 5);
  EXPECT_EQ(textOf("redVideo"), "2");    // outfit 9
  EXPECT_EQ(textOf("blackVideo"), "3");  // outfit 7
  EXPECT_EQ(textOf("blueVideo"), "2");   // outfit 0
  EXPECT_EQ(textOf("greyVideo"), "3");   // outfit 5
  for (const char* mark : {"redLock", "blackLock", "blueLock", "greyLock"})
    EXPECT_TRUE(shown(mark));
  // Outfit 6 has no lock, so the starting choice is worn and saved at once.
  EXPECT_EQ(riderOutfit(), "outfit6");
  EXPECT_EQ(stored(keys::BikerCostume), 6);
  EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"value Set"});
  EXPECT_TRUE(shown("biker")) << "the rider model shows with the panel";
}

TEST_F(RiderGarage, ASkillLevelUpRedrawsEveryBarFromItsOwnLevel) {
  storeInt(keys::upgradeXp, 7);
  storeInt(keys::upgradeWin, 4);
  storeInt(keys::upgradeSkill, 1);
  // One video left, so the single step below lifts skill from 1 to 2.
  storeInt(keys::SkillVideoCount, 1);
  openGarage();
  // Blanked by hand: only a redraw of the win bar during the skill step can bring back 0.4.
  images.at("winFront")->setFillAmount(0.f);
  step("watchVideoSkill");
  EXPECT_EQ(stored(keys::upgradeSkill), 2);
  EXPECT_FLOAT_EQ(fill("skillFront"), 0.2f);
  EXPECT_FLOAT_EQ(fill("winFront"), 0.4f);
  EXPECT_FLOAT_EQ(fill("winBack"), 0.5f);
  EXPECT_FLOAT_EQ(fill("xpPanelFront"), 0.7f);
  // The price is the level times 1000, so level 7 asks 7000.
  EXPECT_EQ(textOf("xpPrice"), "7000");
}

TEST_F(RiderGarage, OnlyTheXpPurchaseWritesItsDebugLine) {
  storeInt(keys::TotalCash, 2500);
  openGarage();
  // Drops the line written by the first-start setup, leaving only what the purchases log.
  engine.log().clear();
  step("purchaseWin");
  EXPECT_TRUE(engine.log().lines().empty());
  step("purchaseXp");
  EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"purchase"});
  // Both purchases were at level 1: 2500 - 1000 - 1000 = 500, which is too little for the skill
  // step that follows.
  EXPECT_EQ(stored(keys::TotalCash), 500);
  EXPECT_EQ(stored(keys::upgradeXp), 2);
  step("purchaseSkill");
  EXPECT_TRUE(shown("cashShortDialog"));
  EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST_F(RiderGarage, EveryChooseStepButOutfitThreeClicks) {
  storeInt(keys::OnlyOnce, 5);  // every outfit unlocked
  openGarage();
  // The position in this list is the outfit index; the number inside a step name runs one higher,
  // as biker12Text at index 9 shows even less regularly.
  const std::vector<const char*> chooses{
      "gangster01Text", "yellow02Text", "lightblue03Text", "grayblack04Text", "gangster05Text",
      "biker08Text",    "biker09Text",  "biker10Text",     "red11Text",       "biker12Text"};
  for (int index = 0; index < 10; ++index) {
    SCOPED_TRACE(chooses[index]);
    const int before = calls.clicks;
    step(chooses[index]);
    EXPECT_EQ(riderOutfit(), "outfit" + std::to_string(index));
    EXPECT_EQ(stored(keys::BikerCostume), index);
    // Counted as a difference because the clicks add up over the whole loop.
    EXPECT_EQ(calls.clicks - before, index == 3 ? 0 : 1);
    for (const char* pop : {"redPop", "blackPop", "bluePop", "greyPop"}) EXPECT_FALSE(shown(pop));
  }
}

TEST_F(RiderGarage, LockedOutfitsOpenTheirPopUpsAndUnlock) {
  struct Case {
    const char *choose, *video, *buy, *pop, *mark;
    game::IntKey lock;
    int index, price;
  };
  // Colours in the step names do not match those of the pop-ups: watchVideoGreen and purcahseGreen
  // belong to redPop. The prices follow the pop-up colour, as in kPrices.
  const Case cases[] = {
      {"gangster01Text", "watchVideogb", "purcahseGb", "bluePop", "blueLock",
       keys::Unlockgangster01Text, 0, 3500},
      {"biker08Text", "watchVideogrey", "purcahseGrey", "greyPop", "greyLock",
       keys::Unlockbiker08Text, 5, 4000},
      {"biker10Text", "watchVideoyg", "purcahseYg", "blackPop", "blackLock",
       keys::Unlockbiker10Text, 7, 3000},
      {"biker12Text", "watchVideoGreen", "purcahseGreen", "redPop", "redLock",
       keys::Unlockbiker12Text, 9, 2500},
  };
  openGarage(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choose);
    // Evens out the first-start values of 2 and 3, so two videos unlock whichever outfit is
    // tested: 2, 1, 0.
    storeInt(c.lock, 2);
    // Puts on an unlocked outfit first, so the check after the locked choice can tell that the
    // rider's look did not change.
    step("yellow02Text");
    step(c.choose);
    EXPECT_TRUE(shown(c.pop));
    EXPECT_EQ(riderOutfit(), "outfit1");
    step(c.video);
    step(c.video);
    EXPECT_EQ(stored(c.lock), 0);
    EXPECT_EQ(riderOutfit(), "outfit" + std::to_string(c.index));
    EXPECT_FALSE(shown(c.mark));
    EXPECT_FALSE(shown(c.pop));

    // Locks the outfit again with cash equal to its price, which shows that an exact amount is
    // enough and leaves 0.
    storeInt(c.lock, 3);
    storeInt(keys::TotalCash, c.price);
    step("yellow02Text");
    step(c.buy);
    EXPECT_EQ(stored(keys::TotalCash), 0);
    EXPECT_EQ(stored(c.lock), 0);
    EXPECT_EQ(stored(keys::BikerCostume), c.index);
  }
}

TEST_F(RiderGarage, OnlyTheGreyOutfitsVideoStepsLogDecreaseAndUnlocked) {
  openGarage();
  engine.log().clear();
  step("watchVideogrey");  // 3 -> 2
  step("watchVideogrey");  // 2 -> 1
  step("watchVideogrey");  // unlocked
  // This outfit starts at 2, so these two steps count down and unlock it without adding a line.
  step("watchVideogb");
  step("watchVideogb");
  EXPECT_EQ(engine.log().lines(), (std::vector<std::string>{"decrease", "decrease", "unlocked"}));
  // The unlocking video does not redraw the text, which keeps the last count of 1.
  EXPECT_EQ(textOf("greyVideo"), "1");
}

TEST_F(RiderGarage, UpgradePanelSwapsWithTheGarageObjectsAndTheBackKeyClosesItFirst) {
  openGarage();
  step("openUpgrades");
  EXPECT_TRUE(shown("bikerUpgrade"));
  // The recorded value is optional, so false here also proves that the menu was called.
  EXPECT_EQ(calls.garageObjs, false);
  // Raised by hand to show that one back key closes it along with the upgrade panel.
  objects.at("videoErrorPanel")->setActive(true);
  releaseBackKey();
  EXPECT_FALSE(shown("bikerUpgrade"));
  EXPECT_FALSE(shown("videoErrorPanel"));
  EXPECT_EQ(calls.garageObjs, true);
  EXPECT_EQ(calls.lodtracks, 0);
  // One click for opening the upgrades and one for the back key.
  EXPECT_EQ(calls.clicks, 2);

  objects.at("videoErrorPanel")->setActive(true);
  releaseBackKey();
  EXPECT_EQ(calls.lodtracks, 1) << "back to the track screen";
  EXPECT_FALSE(shown("videoErrorPanel"));
  EXPECT_EQ(calls.clicks, 3);
}

TEST_F(RiderGarage, NextLoadsTheCraftGarageSilently) {
  // The fixture does not register this scene, and the load needs it to exist.
  engine.scenes().add("store", [](engine::Scene&) {});
  openGarage();
  step("nextBtn");
  EXPECT_TRUE(shown("loading"));
  // The step shows the loading object at once, but the scene changes during the next frame.
  frames(1);
  EXPECT_EQ(sceneName(), "store");
  EXPECT_EQ(calls.clicks, 0);
}

TEST_F(RiderGarage, TheRiderModelShowsWhileThePanelIsEnabled) {
  openGarage();
  garage->setEnabled(false);
  EXPECT_FALSE(shown("biker"));
  garage->setEnabled(true);
  EXPECT_TRUE(shown("biker"));
  // Disabled after the model is gone: nothing to hide, nothing breaks.
  engine.scene()->destroy(*objects.at("biker"));
  // Lets the destruction take effect; the raw biker pointer in the map must not be used after
  // this.
  frames(1);
  garage->setEnabled(false);
  EXPECT_FALSE(garage->biker);
}

TEST_F(RiderGarage, OutOfRangeOutfitAndLevelsReadAsDefaults) {
  // Skips the first-start setup, which would overwrite the bad values below and hide how they are
  // handled.
  storeInt(keys::OnlyOnce, 5);
  storeInt(keys::upgradeWin, 11);
  storeInt(keys::Unlockbiker10Text, -1);
  openGarage(-4);
  EXPECT_EQ(riderOutfit(), "outfit0");
  EXPECT_EQ(stored(keys::BikerCostume), 0);
  // The out-of-range 11 is replaced in the store too, not just treated as 1.
  EXPECT_EQ(stored(keys::upgradeWin), 1);
  EXPECT_FALSE(shown("blackLock"));
  // A negative lock value counts as unlocked, so the outfit is worn straight away.
  step("biker10Text");
  EXPECT_EQ(riderOutfit(), "outfit7");
}

}  // namespace
}  // namespace garage_test
