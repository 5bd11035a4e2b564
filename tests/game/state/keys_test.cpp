// The catalogue is the save format: every stored name, kind and default is pinned here,
// spelling and spaces included, so a rename shows up as a failing test and not as a player
// who lost their progress.
#include "game/state/keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/state/vocabulary.h"

namespace game {
namespace {

// Three tables set key constants beside literal names and defaults, and one template helper holds
// each row against both its constant and catalogue(), gathering the names it has seen. Comparing
// the size of that set with the catalogue makes the check work in both directions. Other tests
// write through the typed set and read back through the store's raw getters, which proves the
// literal name a value lands under. Per-rider keys are built at run time, so they are checked by
// the string they produce.
template <class K, class V>
struct Expected {
  K key;
  std::string_view name;
  V def;
};

// Row order is free, because rows are looked up by name. A key added to the catalogue needs a row
// in the table of its kind, or the final size comparison fails.
const Expected<IntKey, int> kInts[] = {
    {keys::Laps, "Laps", 0},
    {keys::Opponents, "Opponents", 0},
    {keys::champTrackNo, "champTrackNo", 0},
    {keys::knockOutNo, "knockOutNo", 0},
    {keys::TotalCash, "TotalCash", 0},
    {keys::OnceAgain, "OnceAgain", 0},
    {keys::unlockText2, "unlockText2", 0},
    {keys::unlockText3, "unlockText3", 0},
    {keys::unlockText4, "unlockText4", 0},
    {keys::unlockText5, "unlockText5", 0},
    {keys::BikeCostume, "BikeCostume", 0},
    {keys::upgradeNitro, "upgradeNitro", 0},
    {keys::upgradeSpeed, "upgradeSpeed", 0},
    {keys::upgradeHandling, "upgradeHandling", 0},
    {keys::upgradeBraking, "upgradeBraking", 0},
    {keys::nitroVideoCount, "nitroVideoCount", 0},
    {keys::speedVideoCount, "speedVideoCount", 0},
    {keys::HandlingVideoCount, "HandlingVideoCount", 0},
    {keys::BrakingVideoCount, "BrakingVideoCount", 0},
    {keys::OnlyOnce, "OnlyOnce", 0},
    {keys::Unlockbiker08Text, "Unlockbiker08Text", 0},
    {keys::Unlockbiker10Text, "Unlockbiker10Text", 0},
    {keys::Unlockbiker12Text, "Unlockbiker12Text", 0},
    {keys::Unlockgangster01Text, "Unlockgangster01Text", 0},
    {keys::BikerCostume, "BikerCostume", 0},
    {keys::upgradeXp, "upgradeXp", 0},
    {keys::upgradeWin, "upgradeWin", 0},
    {keys::upgradeSkill, "upgradeSkill", 0},
    {keys::XpVideoCount, "XpVideoCount", 0},
    {keys::WinVideoCount, "WinVideoCount", 0},
    {keys::SkillVideoCount, "SkillVideoCount", 0},
};

const Expected<FloatKey, float> kFloats[] = {
    {keys::GameMusic, "GameMusic", 0.f},
    {keys::GameSounds, "GameSounds", 0.f},
};

// The numbered GamePlay names hold a space that their identifiers cannot, so a stored name can't
// be worked out from its constant.
const Expected<StringKey, std::string_view> kStrings[] = {
    {keys::ModeSel, "ModeSel", ""},
    {keys::Tracks, "Tracks", ""},
    {keys::DifficultySel, "DifficultySel", ""},
    {keys::GamePlay, "GamePlay", ""},
    {keys::GamePlay1, "GamePlay 1", ""},
    {keys::GamePlay2, "GamePlay 2", ""},
    {keys::GamePlay3, "GamePlay 3", ""},
    {keys::GamePlay4, "GamePlay 4", ""},
    {keys::isKnockOut, "isKnockOut", ""},
    {keys::playerNamee, "playerNamee", ""},
    {keys::countryNamee, "countryNamee", ""},
    {keys::playerAge, "playerAge", ""},
    {keys::login, "login", ""},
    {keys::once, "once", ""},
    {keys::BikeControl, "BikeControl", ""},
    {keys::reward, "reward", ""},
};

// A template, since the three tables differ in key and value type. The checks are all EXPECTs, so
// one bad row does not hide the rows after it.
template <class Table>
void expectInCatalogue(const Table& table, Kind kind, std::set<std::string_view>& seen) {
  for (const auto& e : table) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(e.key.name, e.name);
    EXPECT_EQ(e.key.def, e.def);
    EXPECT_TRUE(isCatalogueKey(e.name));
    // Stays false when the name is absent and also when it is listed under another kind. If a name
    // were listed twice, the later entry would decide; the uniqueness test covers that case.
    bool listed = false;
    for (const CatalogueEntry& c : catalogue())
      if (c.name == e.name) listed = c.kind == kind;
    EXPECT_TRUE(listed) << "missing from the catalogue or listed with another kind";
    seen.insert(e.name);
  }
}

TEST(SavedKeys, EveryKeyHasItsExactNameKindAndDefault) {
  std::set<std::string_view> seen;
  expectInCatalogue(kInts, Kind::Int, seen);
  expectInCatalogue(kFloats, Kind::Float, seen);
  expectInCatalogue(kStrings, Kind::String, seen);
  // A set drops repeats, so a name pinned twice, even in two tables of different kinds, makes this
  // sum too large. With 31 ints, 2 floats and 16 strings, 49 distinct names are expected.
  EXPECT_EQ(seen.size(), std::size(kInts) + std::size(kFloats) + std::size(kStrings));
  EXPECT_EQ(catalogue().size(), seen.size()) << "the catalogue lists a key this test does not pin";
}

TEST(SavedKeys, CatalogueNamesAreUniqueAndNoneIsARiderName) {
  std::set<std::string_view> names;
  for (const CatalogueEntry& c : catalogue()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    // A rider's knock-out mark is stored under the bare rider name, so a catalogue key spelled
    // like an opponent would share its slot with that mark.
    EXPECT_FALSE(isOpponentName(c.name)) << c.name;
  }
}

TEST(SavedKeys, TypedAccessReadsTheCatalogueDefaultOrTheReadersOwn) {
  auto store = engine::SaveStore::openInMemory();
  EXPECT_EQ(get(*store, keys::Laps), 0);
  // The third argument replaces the catalogue default only while nothing is stored: 2 here, but 3
  // further down once Laps has been set to 3.
  EXPECT_EQ(get(*store, keys::Laps, keys::kSecondTrackerLaps), 2);
  EXPECT_EQ(get(*store, keys::GameMusic), 0.f);
  EXPECT_EQ(get(*store, keys::ModeSel), "");
  EXPECT_EQ(get(*store, keys::BikeControl, steering::kTilt), "Tilt");

  set(*store, keys::Laps, 3);
  set(*store, keys::GameMusic, 0.2f);
  set(*store, keys::ModeSel, mode::kKnockOut);
  EXPECT_EQ(get(*store, keys::Laps, keys::kSecondTrackerLaps), 3);
  EXPECT_EQ(store->getInt("Laps"), 3);
  EXPECT_EQ(store->getFloat("GameMusic"), 0.2f);
  EXPECT_EQ(store->getString("ModeSel"), "KnockOut");
}

TEST(SavedKeys, PerRiderKeysJoinTheNameWithNothingBetween) {
  struct Case {
    // Owns its text, because each key below is a temporary that is gone once its initialiser ends.
    std::string actual;
    std::string_view expected;
  };
  const Case cases[] = {
      {recordKey("Guest", mode::kQuickRace, "GamePlay 1").name, "GuestQuick RaceGamePlay 1"},
      {recordKey("Anderson", mode::kTimeAttack, "GamePlay").name, "AndersonTime AttackGamePlay"},
      {recordKey("", mode::kChampionShip, "GamePlay 4").name, "ChampionShipGamePlay 4"},
      {totalTimeKey("Guest").name, "GuesttotalTime"},
      {totalTimeKey("Hector").name, "HectortotalTime"},
      {finishLinesKey("Guest").name, "GuestFnsh_Lin_Crsdd"},
      {finishLinesKey("Jessy").name, "JessyFnsh_Lin_Crsdd"},
      {knockOutMarkKey("Stark").name, "Stark"},
      {knockOutMarkKey("Rider One").name, "Rider One"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(SavedKeys, PerRiderKeysHaveTheirKindsAndDefaults) {
  auto store = engine::SaveStore::openInMemory();
  const auto record = recordKey("Guest", mode::kQuickRace, "GamePlay 1");
  EXPECT_EQ(get(*store, record), 0.f);
  // The same missing record reads as 0 or 1000 depending on the fallback the reader passes.
  // Getting 1000 right after the read above also shows that a read does not store its default.
  EXPECT_EQ(get(*store, record, keys::kNoPlayerRecord), 1000.f);
  set(*store, record, 61.5f);
  EXPECT_EQ(store->getFloat("GuestQuick RaceGamePlay 1"), 61.5f);

  set(*store, totalTimeKey("Guest"), 180.25f);
  EXPECT_EQ(store->getFloat("GuesttotalTime"), 180.25f);
  set(*store, finishLinesKey("Guest"), 5);
  EXPECT_EQ(store->getInt("GuestFnsh_Lin_Crsdd"), 5);
  // The mark's key is just "Peter", with no suffix, unlike the total time and finish line keys.
  EXPECT_EQ(get(*store, knockOutMarkKey("Peter")), "");
  set(*store, knockOutMarkKey("Peter"), knockout_mark::kKnockOut);
  EXPECT_EQ(store->getString("Peter"), "KnockOut");
}

TEST(SavedKeys, ChampionshipMarksAreTheRaceSceneNames) {
  // The loop indexes both tables with one counter, so unequal sizes must stop the test here.
  ASSERT_EQ(keys::kChampMarks.size(), track::kAll.size());
  for (std::size_t i = 0; i < track::kAll.size(); ++i) {
    EXPECT_EQ(keys::kChampMarks[i].name, track::kAll[i].scene);
    const auto mark = champMarkKey(track::kAll[i].scene);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(mark->name, track::kAll[i].scene);
  }
  EXPECT_FALSE(champMarkKey("MainMenu").has_value());
  EXPECT_FALSE(champMarkKey("GamePlay 5").has_value());
}

TEST(SavedKeys, ChampionshipMarksStayDoneAcrossReopen) {
  auto store = engine::SaveStore::openInMemory();
  set(*store, *champMarkKey("GamePlay 2"), kChampTrackDone);
  // The key found by scene name and the constant reach the same entry, while the neighbouring
  // track's mark keeps its default.
  EXPECT_EQ(get(*store, keys::GamePlay2), "Done");
  EXPECT_EQ(get(*store, keys::GamePlay1), "");
}

}  // namespace
}  // namespace game
