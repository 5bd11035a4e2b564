// The per-rider key builders and the catalogue listing.
#include "game/state/keys.h"

#include <algorithm>

#include "game/state/vocabulary.h"

namespace game {
namespace {

// The overload chosen by the key's static type sets the Kind, so a listed kind can't drift from
// its declaration. The default is dropped, and a per-rider key, which owns its name, matches no
// overload.
constexpr CatalogueEntry entry(const IntKey& key) {
  return {key.name, Kind::Int};
}
constexpr CatalogueEntry entry(const FloatKey& key) {
  return {key.name, Kind::Float};
}
constexpr CatalogueEntry entry(const StringKey& key) {
  return {key.name, Kind::String};
}

using namespace keys;

// clang-format off
constexpr CatalogueEntry kCatalogue[] = {
    // race set-up
    entry(ModeSel), entry(Tracks), entry(Laps), entry(Opponents), entry(DifficultySel),
    // championship
    entry(champTrackNo), entry(GamePlay), entry(GamePlay1), entry(GamePlay2), entry(GamePlay3),
    entry(GamePlay4),
    // knock-out
    entry(isKnockOut), entry(knockOutNo),
    // profile and settings
    entry(playerNamee), entry(countryNamee), entry(playerAge), entry(login), entry(GameMusic),
    entry(GameSounds), entry(once), entry(BikeControl),
    // cash and craft garage
    entry(TotalCash), entry(OnceAgain), entry(unlockText2), entry(unlockText3),
    entry(unlockText4), entry(unlockText5), entry(BikeCostume), entry(upgradeNitro),
    entry(upgradeSpeed), entry(upgradeHandling), entry(upgradeBraking), entry(nitroVideoCount),
    entry(speedVideoCount), entry(HandlingVideoCount), entry(BrakingVideoCount),
    // rider garage
    entry(OnlyOnce), entry(Unlockbiker08Text), entry(Unlockbiker10Text),
    entry(Unlockbiker12Text), entry(Unlockgangster01Text), entry(BikerCostume), entry(upgradeXp),
    entry(upgradeWin), entry(upgradeSkill), entry(XpVideoCount), entry(WinVideoCount),
    entry(SkillVideoCount),
    // other
    entry(reward),
};
// clang-format on

// The marks follow the track order, so the championship can walk both lists together.
constexpr bool marksFollowTracks() {
  for (std::size_t i = 0; i < kChampMarks.size(); ++i)
    if (kChampMarks[i].name != track::kAll[i].scene) return false;
  // The loop walks the marks only, so a track added without a mark is caught here.
  return kChampMarks.size() == track::kAll.size();
}
// Checked at compile time: reordering one list without the other stops the build.
static_assert(marksFollowTracks());

// Puts nothing between the parts, and the result owns its characters, so a rider key stays valid
// after the caller's strings are gone.
std::string join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

}  // namespace

// The order rider, mode, scene is part of the save format; changing it would orphan stored
// records.
RiderFloatKey recordKey(std::string_view rider, std::string_view mode, std::string_view scene) {
  return {join({rider, mode, scene}), 0.f};
}

RiderFloatKey totalTimeKey(std::string_view rider) {
  return {join({rider, kTotalTimeSuffix}), 0.f};
}

RiderIntKey finishLinesKey(std::string_view rider) {
  return {join({rider, kFinishLinesSuffix}), 0};
}

RiderStringKey knockOutMarkKey(std::string_view rider) {
  return {std::string(rider), ""};
}

// Returns the constant mark, not a key built from the argument, so its name doesn't depend on the
// lifetime of `scene`.
std::optional<StringKey> champMarkKey(std::string_view scene) {
  for (const StringKey& mark : kChampMarks)
    if (mark.name == scene) return mark;
  return std::nullopt;
}

// Views a constant array that lives as long as the program, so callers may keep the span.
std::span<const CatalogueEntry> catalogue() {
  return kCatalogue;
}

// A linear, case-sensitive scan of the fixed names: "Laps" is found, while "laps" and a joined key
// such as "GuesttotalTime" are not.
bool isCatalogueKey(std::string_view name) {
  return std::any_of(std::begin(kCatalogue), std::end(kCatalogue),
                     [&](const CatalogueEntry& e) { return e.name == name; });
}

}  // namespace game
