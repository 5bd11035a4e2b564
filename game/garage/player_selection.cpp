/*
 * Runs the rider's garage, with three stats and a set of outfits, on top of the rules in
 * GaragePanel. `stat` ties each stat to its store keys, counters and scene references, and the
 * shared code works through those views. Outfit choices pass through `wear` to `updateCostume`,
 * which stores and shows them. The upgrades view and the garage objects take turns on screen, and
 * the back key follows whichever is open.
 */
#include "game/garage/player_selection.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace game {

namespace {

// Outfits 5, 7, 9 and 0: the order the first start stores their locks in.
constexpr LockedLook kOutfitLocks[] = {
    {LookColour::grey, keys::Unlockbiker08Text, 5, 3},
    {LookColour::black, keys::Unlockbiker10Text, 7, 3},
    {LookColour::red, keys::Unlockbiker12Text, 9, 2},
    {LookColour::blue, keys::Unlockgangster01Text, 0, 2},
};

constexpr const char* kCraftGarageScene = "store";

}  // namespace

// ---- Start, showing and the shared refreshes ----------------------------------------------

void playerSelection::onEnabled() {
  show(biker, true);
}

void playerSelection::onDisabled() {
  show(biker, false);
}

void playerSelection::onStart() {
  instance = this;
  backFill = 0.1f;
  // Comes before the texts and the costume because both read the locks: on a first start, red must
  // already be stored as 2 to show 2.
  setUpLocksOnce(keys::OnlyOnce);
  showCashPricesAndLocks();
  updateBarsAndPrices();
  updateCostume();
}

std::span<const LockedLook> playerSelection::lockedLooks() const {
  return kOutfitLocks;
}

// `putOnLook` takes `bikerTextNo` by reference, so an index outside the table becomes 0 in the
// field as well as in the store.
void playerSelection::updateCostume() {
  putOnLook(bikerTextNo, bikerText, bikerRend, keys::BikerCostume);
}

void playerSelection::wear(int index) {
  bikerTextNo = index;
  updateCostume();
}

void playerSelection::updateBarsAndPrices() {
  refreshStats(allStats());
}

// The view points at this object's own fields, so it is built anew for each use and must not
// outlive the object.
StatView playerSelection::stat(Stat which) {
  switch (which) {
    case kXp:
      return {keys::upgradeXp,
              keys::XpVideoCount,
              &XpTextPrice,
              &XpVideoCounter,
              &XpPriceText,
              &XpVideoText,
              {&XpBarFront, &XpUpgradFront},
              {&XpBarBack, &XpUpgradeBack}};
    case kWin:
      return {keys::upgradeWin,
              keys::WinVideoCount,
              &winTextPrice,
              &winVideoCounter,
              &WinPriceText,
              &WinVideoText,
              {&winBarFront, &winUpgradFront},
              {&winBarBack, &winUpgradeBack}};
    // Skill leaves the switch for the return at the end, which gives the function a result on
    // every path. A new Stat without its own case would get skill's view.
    case kSkill:
      break;
  }
  return {keys::upgradeSkill,
          keys::SkillVideoCount,
          &skillTextPrice,
          &SkillVideoCounter,
          &skillPriceText,
          &skillVideoText,
          {&skillBarFront, &skillUpgradFront},
          {&skillBarBack, &skillUpgradeBack}};
}

// A new stat has to be listed here as well, or `check` could hide the upgrade button while that
// stat can still rise.
std::array<StatView, 3> playerSelection::allStats() {
  return {stat(kXp), stat(kWin), stat(kSkill)};
}

void playerSelection::check() {
  checkStats(allStats());
}

// ---- Buttons ---------------------------------------------------------------------------------

void playerSelection::chooseFree(int index, bool click) {
  // No lock is looked up here, so only outfits outside `kOutfitLocks` belong on this path.
  wear(index);
  if (click) menu.click();
}

void playerSelection::openUpgrades() {
  show(bikerUpgrade, true);
  menu.garageObjs(false);
  // Keeps a pop-up from still being open when the garage objects return.
  closeAllPopUps();
  menu.click();
}

void playerSelection::closeUpgrades() {
  show(bikerUpgrade, false);
  menu.garageObjs(true);
  menu.click();
}

void playerSelection::backBtn() {
  show(videoErrorPanel, false);
  menu.activeLodtracks();
  menu.click();
}

void playerSelection::nextBtn() {
  show(loading, true);
  engine().loadScene(kCraftGarageScene);
}

void playerSelection::onBackKey() {
  // One press goes back one level: open upgrades close and the garage stays, otherwise the garage
  // itself is left. An empty `bikerUpgrade` counts as closed.
  if (bikerUpgrade && bikerUpgrade->activeSelf()) {
    show(videoErrorPanel, false);
    closeUpgrades();
  } else {
    backBtn();
  }
}

}  // namespace game
