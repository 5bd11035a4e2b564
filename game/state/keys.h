// The saved-game catalogue: every key the game keeps in the SaveStore, with its kind and
// the default its readers rely on, and the per-rider keys built from a rider's name. This
// is the save format; the stored names are kept exactly as the game has always written
// them ("playerNamee", "Fnsh_Lin_Crsdd"), so do not correct them.
//
//   int laps = game::get(store, game::keys::Laps);
//   game::set(store, game::keys::ModeSel, game::mode::kQuickRace);
//   auto best = game::recordKey(rider, mode, scene);
//   if (lap < game::get(store, best, game::keys::kNoPlayerRecord)) game::set(store, best, lap);
//
// Every read uses the catalogue default unless the reader passes its own: a few readers
// rely on another one (noted at the key), and they say so at the read.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/save_store.h"

namespace game {

// A key of the catalogue: the stored name and the default of an absent key. The kind of
// the key is the kind of `def` (int, float, or string for std::string_view).
template <class T, class Name = std::string_view>
struct Key {
  Name name;
  T def;
};

using IntKey = Key<int>;
using FloatKey = Key<float>;
using StringKey = Key<std::string_view>;
// Per-rider keys are joined at run time from a rider's name, so they own their name.
using RiderIntKey = Key<int, std::string>;
using RiderFloatKey = Key<float, std::string>;
using RiderStringKey = Key<std::string_view, std::string>;

namespace keys {

// --- Race set-up, written by the front end before a race scene loads -------------------
inline constexpr StringKey ModeSel{"ModeSel", ""};  // a game::mode value
inline constexpr StringKey Tracks{"Tracks", ""};    // a game::track name
// 1..10. The second waypoint tracker reads an absent value as kSecondTrackerLaps.
inline constexpr IntKey Laps{"Laps", 0};
inline constexpr int kSecondTrackerLaps = 2;
inline constexpr IntKey Opponents{"Opponents", 0};              // computer riders in the race
inline constexpr StringKey DifficultySel{"DifficultySel", ""};  // a game::difficulty value

// --- Championship ------------------------------------------------------------------------
inline constexpr IntKey champTrackNo{"champTrackNo", 0};  // races done; 0 = none under way
// "Done" (kChampTrackDone) under a race scene's name once its championship race is raced;
// never cleared.
inline constexpr StringKey GamePlay{"GamePlay", ""};
inline constexpr StringKey GamePlay1{"GamePlay 1", ""};
inline constexpr StringKey GamePlay2{"GamePlay 2", ""};
inline constexpr StringKey GamePlay3{"GamePlay 3", ""};
inline constexpr StringKey GamePlay4{"GamePlay 4", ""};
// The marks in championship order, one per entry of game::track::kAll.
inline constexpr std::array<StringKey, 5> kChampMarks{GamePlay, GamePlay1, GamePlay2, GamePlay3,
                                                      GamePlay4};

// --- Knock-out series (the riders' own marks: knockOutMarkKey below) --------------------
inline constexpr StringKey isKnockOut{"isKnockOut", ""};  // game::series value
inline constexpr IntKey knockOutNo{"knockOutNo", 0};      // riders out per race; never back to 0

// --- Rider profile and settings ----------------------------------------------------------
inline constexpr StringKey playerNamee{"playerNamee", ""};  // the profile writes "Guest" when empty
inline constexpr StringKey countryNamee{"countryNamee", ""};  // "America" when empty
inline constexpr StringKey playerAge{"playerAge", ""};        // as typed; "N/A" when empty
inline constexpr StringKey login{"login", ""};              // kFirstRunDone once the dialog showed
inline constexpr FloatKey GameMusic{"GameMusic", 0.f};      // 0..1 in steps of 0.1
inline constexpr FloatKey GameSounds{"GameSounds", 0.f};    // 0..1 in steps of 0.1
inline constexpr StringKey once{"once", ""};                // kFirstRunDone once volumes are set
inline constexpr StringKey BikeControl{"BikeControl", ""};  // game::steering value

// --- Cash and the craft garage -----------------------------------------------------------
inline constexpr IntKey TotalCash{"TotalCash", 0};
inline constexpr IntKey OnceAgain{"OnceAgain", 0};  // kFirstRunDoneInt once paint locks are set
// Video steps still needed for the grey, blue, black and red paints; 0 = unlocked.
inline constexpr IntKey unlockText2{"unlockText2", 0};
inline constexpr IntKey unlockText3{"unlockText3", 0};
inline constexpr IntKey unlockText4{"unlockText4", 0};
inline constexpr IntKey unlockText5{"unlockText5", 0};
inline constexpr IntKey BikeCostume{"BikeCostume", 0};  // craft paint 0..4
// Upgrade levels 1..10; an absent 0 means never set, and the garage writes 1.
inline constexpr IntKey upgradeNitro{"upgradeNitro", 0};
inline constexpr IntKey upgradeSpeed{"upgradeSpeed", 0};
inline constexpr IntKey upgradeHandling{"upgradeHandling", 0};
inline constexpr IntKey upgradeBraking{"upgradeBraking", 0};
inline constexpr IntKey nitroVideoCount{"nitroVideoCount", 0};
inline constexpr IntKey speedVideoCount{"speedVideoCount", 0};
inline constexpr IntKey HandlingVideoCount{"HandlingVideoCount", 0};
inline constexpr IntKey BrakingVideoCount{"BrakingVideoCount", 0};

// --- The rider garage ---------------------------------------------------------------------
inline constexpr IntKey OnlyOnce{"OnlyOnce", 0};  // kFirstRunDoneInt once outfit locks are set
// Video steps still needed for rider outfits 5, 7, 9 and 0; 0 = unlocked.
inline constexpr IntKey Unlockbiker08Text{"Unlockbiker08Text", 0};
inline constexpr IntKey Unlockbiker10Text{"Unlockbiker10Text", 0};
inline constexpr IntKey Unlockbiker12Text{"Unlockbiker12Text", 0};
inline constexpr IntKey Unlockgangster01Text{"Unlockgangster01Text", 0};
inline constexpr IntKey BikerCostume{"BikerCostume", 0};  // rider outfit 0..9
// Rider upgrade levels 1..10; an absent 0 means never set, and the garage writes 1.
inline constexpr IntKey upgradeXp{"upgradeXp", 0};
inline constexpr IntKey upgradeWin{"upgradeWin", 0};
inline constexpr IntKey upgradeSkill{"upgradeSkill", 0};
inline constexpr IntKey XpVideoCount{"XpVideoCount", 0};
inline constexpr IntKey WinVideoCount{"WinVideoCount", 0};
inline constexpr IntKey SkillVideoCount{"SkillVideoCount", 0};

// --- Other --------------------------------------------------------------------------------
inline constexpr StringKey reward{"reward", ""};  // last text of the host's video message; unread

// --- Per-rider keys (see the functions below) ----------------------------------------------
inline constexpr std::string_view kTotalTimeSuffix = "totalTime";
inline constexpr std::string_view kFinishLinesSuffix = "Fnsh_Lin_Crsdd";
// The player's record test reads an absent record as this many seconds, so the first
// completed lap always sets one; every other reader of a record reads 0.
inline constexpr float kNoPlayerRecord = 1000.f;

}  // namespace keys

// Per-rider keys join the rider's object name (an opponent name, or the player's
// "playerNamee") with a suffix, nothing between: "Guest" + "totalTime" = "GuesttotalTime".
// A player who renames the rider starts new records and a clean knock-out mark.

// Best time in seconds of the rider in a mode on a race scene:
// "Guest" + "Quick Race" + "GamePlay 1" = "GuestQuick RaceGamePlay 1". Default 0; the
// player's record test passes keys::kNoPlayerRecord.
RiderFloatKey recordKey(std::string_view rider, std::string_view mode, std::string_view scene);
// Accumulated championship time in seconds.
RiderFloatKey totalTimeKey(std::string_view rider);
// Laps completed in championship races; never reset.
RiderIntKey finishLinesKey(std::string_view rider);
// The rider's knock-out mark (a game::knockout_mark value): the key is the name itself.
RiderStringKey knockOutMarkKey(std::string_view rider);
// The championship mark of a race scene; nothing for a scene that is not a race scene.
std::optional<StringKey> champMarkKey(std::string_view scene);

// --- Typed access: the key decides the kind -----------------------------------------------
template <class N>
int get(const engine::SaveStore& store, const Key<int, N>& key) {
  return store.getInt(key.name, key.def);
}
template <class N>
int get(const engine::SaveStore& store, const Key<int, N>& key, int readerDefault) {
  return store.getInt(key.name, readerDefault);
}
template <class N>
float get(const engine::SaveStore& store, const Key<float, N>& key) {
  return store.getFloat(key.name, key.def);
}
template <class N>
float get(const engine::SaveStore& store, const Key<float, N>& key, float readerDefault) {
  return store.getFloat(key.name, readerDefault);
}
template <class N>
std::string get(const engine::SaveStore& store, const Key<std::string_view, N>& key) {
  return store.getString(key.name, key.def);
}
template <class N>
std::string get(const engine::SaveStore& store, const Key<std::string_view, N>& key,
                std::string_view readerDefault) {
  return store.getString(key.name, readerDefault);
}

template <class N>
void set(engine::SaveStore& store, const Key<int, N>& key, int value) {
  store.setInt(key.name, value);
}
template <class N>
void set(engine::SaveStore& store, const Key<float, N>& key, float value) {
  store.setFloat(key.name, value);
}
template <class N>
void set(engine::SaveStore& store, const Key<std::string_view, N>& key, std::string_view value) {
  store.setString(key.name, value);
}

// --- The catalogue as a list, for tools and checks -------------------------------------------
enum class Kind { Int, Float, String };

struct CatalogueEntry {
  std::string_view name;
  Kind kind;
};

// Every key with a fixed name, in catalogue order (the per-rider keys are not in it).
std::span<const CatalogueEntry> catalogue();
bool isCatalogueKey(std::string_view name);

}  // namespace game
