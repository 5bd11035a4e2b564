// The craft garage: first start, the stat rules (video presses, purchases, the top
// level), the paints and their locks, the cash-short panel, the way on and back, and a
// saved game with values out of their ranges.
#include <vector>

#include "tests/game/garage/craft_garage_fixture.h"

namespace garage_test {
namespace {

namespace keys = game::keys;

// Drives the craft garage through its named steps and checks what each leaves in the store, on the
// texts and bars, in the pop-ups and panels, and in the counted menu and host calls. A test first
// stores the saved game it needs, then calls openGarage(), which builds and starts the scene, and
// only then presses steps. Prices and locks are checked straight after a step, while the cash text
// and hidden buttons are checked after a frame. The stat and paint tables let one test body cover
// each stat or paint, so their rows have to stay in step with the fixture's names.
const std::vector<game::IntKey> kLevels{keys::upgradeNitro, keys::upgradeSpeed,
                                        keys::upgradeHandling, keys::upgradeBraking};
// Shares its index with kLevels and kStats: entry 2 is handling in all three. A reordered list
// would pair one stat's level with another's count.
const std::vector<game::IntKey> kCounts{keys::nitroVideoCount, keys::speedVideoCount,
                                        keys::HandlingVideoCount, keys::BrakingVideoCount};
// These are prefixes of the fixture's names: "nitro" gives "nitroPrice", "nitroVideo",
// "nitroFront" and "nitroPanelBack".
const std::vector<std::string> kStats{"nitro", "speed", "handling", "braking"};

// Every key the garage may write, as stored now.
std::map<std::string, int> snapshot(engine::SaveStore& store) {
  std::map<std::string, int> out;
  // Reads only the integer keys of the catalogue. An absent key comes back as -99, so a step that
  // writes a key for the first time also makes two snapshots differ. String keys are not covered.
  for (const auto& entry : game::catalogue())
    if (entry.kind == game::Kind::Int) out[std::string(entry.name)] = store.getInt(entry.name, -99);
  return out;
}

TEST_F(CraftGarage, FirstStartSetsUpStatsLocksAndTexts) {
  storeInt(keys::TotalCash, 4200);
  openGarage(2);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kStats[i]);
    EXPECT_EQ(stored(kLevels[i]), 1);
    EXPECT_EQ(stored(kCounts[i]), 1);
    EXPECT_EQ(textOf(kStats[i] + "Price"), "1000");
    EXPECT_EQ(textOf(kStats[i] + "Video"), "1");
    // The front bar shows the level in tenths and the back bar the level after it: level 1 gives
    // 0.1 and 0.2.
    for (const char* part : {"Front", "PanelFront"}) EXPECT_FLOAT_EQ(fill(kStats[i] + part), 0.1f);
    for (const char* part : {"Back", "PanelBack"}) EXPECT_FLOAT_EQ(fill(kStats[i] + part), 0.2f);
  }
  // Each lock starts at its own number, which is the count of video presses the paint needs. The
  // texts below therefore run from 5 for red down to 2 for grey.
  EXPECT_EQ(stored(keys::unlockText2), 2);
  EXPECT_EQ(stored(keys::unlockText3), 3);
  EXPECT_EQ(stored(keys::unlockText4), 4);
  EXPECT_EQ(stored(keys::unlockText5), 5);
  // This value marks the setup as done. A start that finds it leaves the locks alone, so tests
  // that store their own locks store this key as well.
  EXPECT_EQ(stored(keys::OnceAgain), 5);
  EXPECT_EQ(textOf("redVideo"), "5");
  EXPECT_EQ(textOf("blackVideo"), "4");
  EXPECT_EQ(textOf("blueVideo"), "3");
  EXPECT_EQ(textOf("greyVideo"), "2");
  EXPECT_EQ(textOf("redPrice"), "2500");
  EXPECT_EQ(textOf("greyPrice"), "4000");
  for (const char* mark : {"redLock", "blackLock", "blueLock", "greyLock"})
    EXPECT_TRUE(shown(mark));
  EXPECT_EQ(textOf("cash"), "4200");
  // The scene's start paint is worn and stored over whatever was stored.
  EXPECT_EQ(craftPaint(), "paint2");
  EXPECT_EQ(stored(keys::BikeCostume), 2);
  EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"value Set"});
  EXPECT_EQ(calls.clicks, 0);

  // A later start keeps the locks where the player left them.
  storeInt(keys::unlockText5, 1);
  // Opened on the same store, so the lock stays at 1 rather than going back to 5, and the setup
  // line is not logged a second time.
  openGarage(0);
  EXPECT_EQ(stored(keys::unlockText5), 1);
  EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST_F(CraftGarage, LevelLTakesLVideoPressesAndCostsNothing) {
  storeInt(keys::TotalCash, 500);
  openGarage();
  // At level 1 the count is 1, so one press is enough: the level becomes 2 and the count restarts
  // at the new level, 2.
  step("watchVideoSpeed");
  EXPECT_EQ(stored(keys::upgradeSpeed), 2);
  EXPECT_EQ(stored(keys::speedVideoCount), 2);
  EXPECT_EQ(textOf("speedVideo"), "2");
  EXPECT_EQ(textOf("speedPrice"), "2000");
  EXPECT_FLOAT_EQ(fill("speedFront"), 0.2f);
  // Level 2 needs two presses. This one only lowers the count from 2 to 1, and the next raises the
  // level to 3 with a count of 3.
  step("watchVideoSpeed");
  EXPECT_EQ(stored(keys::upgradeSpeed), 2);
  EXPECT_EQ(stored(keys::speedVideoCount), 1);
  EXPECT_EQ(garage->SpeedVideoCounter, 1);
  step("watchVideoSpeed");
  EXPECT_EQ(stored(keys::upgradeSpeed), 3);
  EXPECT_EQ(stored(keys::speedVideoCount), 3);
  // The other stats, the cash, the host and the speaker are left alone.
  EXPECT_EQ(stored(keys::upgradeNitro), 1);
  EXPECT_EQ(stored(keys::TotalCash), 500);
  // A video press makes no host call; the step only changes the count and the level.
  EXPECT_TRUE(host.calls().empty());
  EXPECT_EQ(calls.clicks, 0);
}

TEST_F(CraftGarage, PurchaseCostsTheLevelTimesAThousandOrShowsTheCashShortDialog) {
  storeInt(keys::TotalCash, 3500);
  openGarage();
  // Level 1 costs 1000, leaving 2500. The second purchase costs 2000 and leaves 500, while level 3
  // would cost 3000.
  step("purchaseHandling");
  EXPECT_EQ(stored(keys::TotalCash), 2500);
  EXPECT_EQ(stored(keys::upgradeHandling), 2);
  EXPECT_EQ(stored(keys::HandlingVideoCount), 2);
  EXPECT_EQ(textOf("handlingPrice"), "2000");
  EXPECT_EQ(textOf("handlingVideo"), "2");
  EXPECT_FLOAT_EQ(fill("handlingPanelBack"), 0.3f);
  step("purchaseHandling");
  EXPECT_EQ(stored(keys::TotalCash), 500);
  EXPECT_EQ(stored(keys::upgradeHandling), 3);
  EXPECT_FALSE(shown("cashShortDialog"));

  // 500 does not cover 3000: nothing stored changes, the texts are drawn again.
  const auto before = snapshot(*store);
  // A wrong text is planted so that the check further down can tell a redraw from a text that was
  // never touched.
  texts.at("handlingPrice")->setText("stale");
  step("purchaseHandling");
  EXPECT_TRUE(shown("cashShortDialog"));
  EXPECT_EQ(snapshot(*store), before);
  EXPECT_EQ(textOf("handlingPrice"), "3000");
  frames(1);
  EXPECT_EQ(textOf("cash"), "500");
}

TEST_F(CraftGarage, TheTopLevelReadsNAAndItsButtonsGo) {
  storeInt(keys::TotalCash, 100000);
  // Ten is the top level. Braking is then set back to 9, so a single purchase completes the set.
  for (const auto& level : kLevels) storeInt(level, 10);
  storeInt(keys::upgradeBraking, 9);
  storeInt(keys::BrakingVideoCount, 1);
  openGarage();
  for (const char* stat : {"nitro", "speed", "handling"}) {
    SCOPED_TRACE(stat);
    EXPECT_EQ(textOf(std::string(stat) + "Price"), "N/A");
    EXPECT_EQ(textOf(std::string(stat) + "Video"), "N/A");
    EXPECT_FALSE(buttonShown(std::string(stat) + "Price"));
    EXPECT_FALSE(buttonShown(std::string(stat) + "Video"));
    EXPECT_FLOAT_EQ(fill(std::string(stat) + "Front"), 1.f);
  }
  EXPECT_TRUE(buttonShown("brakingPrice"));
  // The upgrades button goes only when all four stats are at the top, which is why it is still
  // shown here.
  EXPECT_TRUE(shown("upgradesBtn")) << "one stat still below the top";

  // Costs 9 x 1000, well within the cash. The price text changes at once, while the hidden buttons
  // are checked after a frame.
  step("purchaseBraking");
  EXPECT_EQ(stored(keys::upgradeBraking), 10);
  EXPECT_EQ(textOf("brakingPrice"), "N/A");
  frames(1);
  EXPECT_FALSE(buttonShown("brakingPrice"));
  EXPECT_FALSE(shown("upgradesBtn"));
  // A stat at the top is not sold again, whatever still calls the step.
  const auto before = snapshot(*store);
  step("purchaseNitro");
  step("watchVideoNitro");
  EXPECT_EQ(snapshot(*store), before);
  EXPECT_FALSE(shown("cashShortDialog"));
}

TEST_F(CraftGarage, AVideoCountAboveNineHidesOnlyTheVideoButton) {
  // A count of 12 at level 5 is more than play gives, as a level starts with a count equal to
  // itself. Above 9 the video button is hidden while the price button stays.
  storeInt(keys::upgradeNitro, 5);
  storeInt(keys::nitroVideoCount, 12);
  openGarage();
  EXPECT_FALSE(buttonShown("nitroVideo"));
  EXPECT_TRUE(buttonShown("nitroPrice"));
  // Hidden buttons stay hidden even once the counter drops again.
  step("watchVideoNitro");
  step("watchVideoNitro");
  step("watchVideoNitro");
  frames(1);
  // Three presses take 12 down to 9, which is no longer above the limit, yet the button does not
  // return.
  EXPECT_EQ(garage->nitroVideoCounter, 9);
  EXPECT_FALSE(buttonShown("nitroVideo"));
}

// Each locked paint: its choose, video, buy and pop-up steps by the table.
struct PaintCase {
  const char* name;
  game::IntKey lock;
  // The index is both the number in the texture name and the value stored under BikeCostume; the
  // price is in cash.
  int index, price;
  // The first four are step names and are looked up as text, so odd spellings such as
  // "purcahseRed" have to match the garage exactly. The last three name the pop-up, the lock mark
  // and the video text.
  const char *choose, *video, *buy, *popUpStep, *pop, *mark, *videoText;
};
// Red breaks the pattern, with lock key 5 but paint index 1; for the other three the two numbers
// agree. Paint 0, chosen by "yellowText", has no lock and so no row.
const PaintCase kPaints[] = {
    {"red", keys::unlockText5, 1, 2500, "redText", "watchVideoRed", "purcahseRed", "RedPopUpOpen",
     "redPop", "redLock", "redVideo"},
    {"grey", keys::unlockText2, 2, 4000, "grayText", "watchVideoGrey", "purcahseGrey",
     "greyPopUpOpen", "greyPop", "greyLock", "greyVideo"},
    {"blue", keys::unlockText3, 3, 3500, "blueText", "watchVideoBlue", "purcahseBlue",
     "bluePopUpOpen", "bluePop", "blueLock", "blueVideo"},
    {"black", keys::unlockText4, 4, 3000, "blackText", "watchVideoBlack", "purcahseBlack",
     "blackPopUpOpen", "blackPop", "blackLock", "blackVideo"},
};

TEST_F(CraftGarage, ALockedPaintOpensItsPopUpAndUnlocksByVideoOrCash) {
  for (const PaintCase& p : kPaints) {
    SCOPED_TRACE(p.name);
    storeInt(p.lock, 2);
    // Without this the start would take the store for a new game and overwrite the lock value set
    // above.
    storeInt(keys::OnceAgain, 5);
    storeInt(keys::TotalCash, p.price - 1);
    calls = {};
    openGarage();
    // Another pop-up is opened first, so choosing a paint has to close it and leave only its own
    // open. In the grey row the two are the same.
    step("greyPopUpOpen");
    step(p.choose);
    for (const char* other : {"redPop", "blackPop", "bluePop", "greyPop"})
      EXPECT_EQ(shown(other), std::string(other) == p.pop) << other;
    EXPECT_EQ(craftPaint(), "paint0");
    EXPECT_EQ(calls.clicks, 1);

    // With the cash at price - 1, such as 2499 for red, the purchase is refused and neither the
    // lock nor the cash changes.
    step(p.buy);  // one short
    EXPECT_TRUE(shown("cashShortDialog"));
    EXPECT_EQ(stored(p.lock), 2);
    EXPECT_EQ(stored(keys::TotalCash), p.price - 1);

    step(p.video);  // 2 -> 1
    EXPECT_EQ(stored(p.lock), 1);
    EXPECT_EQ(textOf(p.videoText), "1");
    EXPECT_TRUE(shown(p.mark));
    // The lock holds the presses still owed, and 0 means unlocked. This last press also puts the
    // paint on, stores it, and hides the mark and the pop-up.
    step(p.video);  // at 1 the next press unlocks it and puts it on
    EXPECT_EQ(stored(p.lock), 0);
    EXPECT_EQ(craftPaint(), "paint" + std::to_string(p.index));
    EXPECT_EQ(stored(keys::BikeCostume), p.index);
    EXPECT_FALSE(shown(p.mark));
    EXPECT_FALSE(shown(p.pop));
    EXPECT_EQ(calls.clicks, 1) << "video and buy steps are silent";

    // Unlocked, the choose button puts it on without a pop-up.
    step("yellowText");
    EXPECT_EQ(craftPaint(), "paint0");
    step(p.choose);
    EXPECT_EQ(craftPaint(), "paint" + std::to_string(p.index));
    EXPECT_FALSE(shown(p.pop));
    EXPECT_EQ(calls.clicks, 3);

    // Bought: the price comes off the cash.
    storeInt(p.lock, 4);
    storeInt(keys::TotalCash, p.price + 7);
    // Puts paint 0 back on, so the purchase starts from a different paint than the one being
    // bought.
    step("yellowText");
    step(p.buy);
    EXPECT_EQ(stored(keys::TotalCash), 7);
    EXPECT_EQ(stored(p.lock), 0);
    EXPECT_EQ(stored(keys::BikeCostume), p.index);
  }
}

TEST_F(CraftGarage, CashShortPanelAsksForAnInterstitialThenLogs) {
  openGarage();
  // A first start logs a line of its own, which would spoil the exact comparison below.
  engine.log().clear();
  step("cashShortPanelOpen");
  EXPECT_TRUE(shown("cashShortPanel"));
  // An assertion that stops the test, because the next lines index the first call.
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_EQ(host.calls()[0].method, "chaping");
  EXPECT_TRUE(host.calls()[0].args.empty());
  EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"金币不足"});
  step("cashShortPanelClose");
  EXPECT_FALSE(shown("cashShortPanel"));
  // With the host failing the panel still shows and the line is still written.
  host.failMethod("chaping", "no activity");
  step("cashShortPanelOpen");
  EXPECT_TRUE(shown("cashShortPanel"));
  EXPECT_EQ(engine.log().lines().size(), 2u);
  // The error panel is shown by hand, since no earlier step in this test opens it.
  objects.at("videoErrorPanel")->setActive(true);
  step("close");
  EXPECT_FALSE(shown("videoErrorPanel"));
}

TEST_F(CraftGarage, NextLoadsTheRaceSceneOfTheTrackOrTheChampionship) {
  struct Case {
    const char* mode;
    int champTrackNo;
    // Names of race scenes, which are also used as store keys holding "Done".
    std::vector<const char*> done;
    const char* track;
    const char* scene;  // "" = stays in the garage
  };
  // A championship with track number 2 or 4 is under way: it goes to the first scene not yet done,
  // or back to "GamePlay" when all five are, whatever track is chosen. With 0 or 5 the chosen
  // track decides, as in the other modes. The unknown track "Sixth" loads nothing.
  const Case cases[] = {
      {"Quick Race", 0, {}, "First", "GamePlay"},
      {"Quick Race", 2, {}, "Second", "GamePlay 1"},
      {"Time Attack", 0, {}, "Three", "GamePlay 2"},
      {"KnockOut", 0, {}, "Four", "GamePlay 3"},
      {"Test Ride", 0, {}, "Five", "GamePlay 4"},
      {"ChampionShip", 2, {"GamePlay", "GamePlay 1"}, "First", "GamePlay 2"},
      {"ChampionShip",
       4,
       {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4"},
       "Second",
       "GamePlay"},
      {"ChampionShip", 0, {"GamePlay"}, "Second", "GamePlay 1"},  // none under way
      {"ChampionShip", 5, {"GamePlay"}, "Four", "GamePlay 3"},
      {"Quick Race", 0, {}, "Sixth", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.track);
    game::set(*store, keys::ModeSel, c.mode);
    storeInt(keys::champTrackNo, c.champTrackNo);
    // The store outlives the rows, so marks from an earlier championship row have to be cleared
    // before this row sets its own.
    for (const auto& mark : keys::kChampMarks) game::set(*store, mark, "");
    for (const char* scene : c.done) store->setString(scene, "Done");
    game::set(*store, keys::Tracks, c.track);
    calls = {};
    openGarage();
    step("nextBtn");
    EXPECT_EQ(calls.clicks, 1);
    if (*c.scene) {
      EXPECT_TRUE(shown("loading"));
      frames(1);
      EXPECT_EQ(sceneName(), c.scene);
    } else {
      EXPECT_FALSE(shown("loading")) << "nothing to load: the garage stays usable";
      frames(1);
      EXPECT_EQ(sceneName(), "store");
    }
  }
}

TEST_F(CraftGarage, TheBackKeyClosesTheUpgradePanelFirstThenGoesBackToTheMenu) {
  openGarage();
  step("upgradesOpen");
  EXPECT_TRUE(shown("bikeUpgrades"));
  EXPECT_EQ(calls.clicks, 1);
  // The first release only closes the open panel, with a click. The second finds it closed and
  // leaves for the menu, so one key press never does both.
  releaseBackKey();
  EXPECT_FALSE(shown("bikeUpgrades"));
  EXPECT_EQ(calls.clicks, 2);
  EXPECT_EQ(sceneName(), "store");

  releaseBackKey();
  EXPECT_EQ(calls.fromGarage, 1);
  EXPECT_EQ(calls.clicks, 2) << "back is silent";
  EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(CraftGarage, MenuButtonsReachThePanelSwitcher) {
  openGarage();
  step("homeBtn");
  step("backMenuBtn");
  step("backLODBtn");
  // The home and back-to-menu buttons share one menu call, hence 2, while the third goes to the
  // track list. Each of the three clicks once.
  EXPECT_EQ(calls.menu, 2);
  EXPECT_EQ(calls.lodtracks, 1);
  EXPECT_EQ(calls.clicks, 3);
  // Without a switcher or a menu audio in the scene they do nothing.
  garage->menu = {};
  step("homeBtn");
  step("backLODBtn");
  step("purchaseBikeText");
  EXPECT_EQ(calls.menu, 2);
}

TEST_F(CraftGarage, TheHostsVideoMessageIsStoredAsReward) {
  openGarage();
  // The message finds its target by the object name and the method name, so renaming either cuts
  // the garage off from the host. The text is stored as it came and adds nothing to the cash.
  EXPECT_TRUE(engine.sendMessage("BikeSelection", "OnWatchVideo", std::string("coins:50")));
  EXPECT_EQ(store->getString("reward"), "coins:50");
  EXPECT_EQ(stored(keys::TotalCash), 0) << "nothing reads the reward";
}

TEST_F(CraftGarage, ValuesOutOfRangeReadAsTheirDefaultsAndTheScreenWorks) {
  // Stored levels outside the range are replaced by 1, a negative video count reads as 0, and a
  // start paint past the table becomes 0. The negative cash is shown as 0, but its stored value is
  // left as it was.
  storeInt(keys::TotalCash, -5000);
  storeInt(keys::upgradeNitro, 42);
  storeInt(keys::upgradeSpeed, -3);
  storeInt(keys::upgradeHandling, 4);
  storeInt(keys::HandlingVideoCount, -8);
  // Marks the first setup as done, so the start reads the negative lock below instead of resetting
  // it.
  storeInt(keys::OnceAgain, 5);
  storeInt(keys::unlockText5, -2);
  openGarage(9);  // a start paint past the five
  EXPECT_EQ(stored(keys::upgradeNitro), 1);
  EXPECT_EQ(stored(keys::upgradeSpeed), 1);
  EXPECT_EQ(textOf("speedPrice"), "1000") << "never a negative price";
  EXPECT_EQ(garage->handlingVideoCounter, 0);
  EXPECT_EQ(craftPaint(), "paint0");
  EXPECT_EQ(stored(keys::BikeCostume), 0);
  EXPECT_FALSE(shown("redLock")) << "a negative lock reads as unlocked";
  EXPECT_EQ(textOf("cash"), "0");
  // The cash covers nothing and never goes below 0.
  step("purchaseSpeed");
  EXPECT_TRUE(shown("cashShortDialog"));
  // A refused purchase writes nothing, not even the 0 the screen shows for the cash.
  EXPECT_EQ(stored(keys::TotalCash), -5000);
  EXPECT_EQ(stored(keys::upgradeSpeed), 1);
  // A video press at a count of 0 raises the level as at 1.
  step("watchVideoHandling");
  // A count of 0 has no press left to take off, so the level goes from 4 to 5 at once.
  EXPECT_EQ(stored(keys::upgradeHandling), 5);
  // Lets the per-frame updates run on these values too, beyond the start and the steps.
  frames(2);
}

}  // namespace
}  // namespace garage_test
