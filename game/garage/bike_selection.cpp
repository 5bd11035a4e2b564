/*
 * Ties the bike garage's fields and store keys to shared garage routines. stat() gathers one
 * stat's keys, prices, texts and bars into a StatView, and drawing, videos, purchases and
 * refreshes work through such views. The paints go a similar way, with lockedLooks() supplying
 * their lock table. The buttons switch the upgrades panel, call menu for its steps and clicks, or
 * load another scene.
 */
#include "game/garage/bike_selection.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/save_store.h"
#include "game/garage/next_race_scene.h"
#include "game/state/keys.h"

namespace game {

namespace {

// Grey, blue, black, red: the order the first start stores their locks in.
constexpr LockedLook kPaintLocks[] = {
    {LookColour::grey, keys::unlockText2, 2, 2},
    {LookColour::blue, keys::unlockText3, 3, 3},
    {LookColour::black, keys::unlockText4, 4, 4},
    {LookColour::red, keys::unlockText5, 1, 5},
};

}  // namespace

// ---- Start and the shared refreshes --------------------------------------------------------

void BikeSelection::onStart() {
  backFill = 0.1f;
  instance = this;
  // Comes before the locks are shown, so that a first start has them stored by then.
  setUpLocksOnce(keys::OnceAgain);
  showCashPricesAndLocks();
  updateCostume();
  updateBarsAndPrices();
}

std::span<const LockedLook> BikeSelection::lockedLooks() const {
  // The span points at a constant array with static storage, so it stays valid after the call.
  return kPaintLocks;
}

void BikeSelection::updateCostume() {
  putOnLook(bikeTextNo, bikeText, bikeRend, keys::BikeCostume);
}

void BikeSelection::wear(int index) {
  // Set first, because updateCostume hands bikeTextNo to putOnLook.
  bikeTextNo = index;
  updateCostume();
}

void BikeSelection::updateBarsAndPrices() {
  refreshStats(allStats());
}

// Builds a new view on each call. It holds pointers to this object's members, so the shared code
// works on the fields themselves and a view must not outlive the component. The entries are
// positional: a new stat has to list them in the same order.
StatView BikeSelection::stat(Stat which) {
  switch (which) {
    case kNitro:
      return {keys::upgradeNitro,
              keys::nitroVideoCount,
              &nitroTextPrice,
              &nitroVideoCounter,
              &nitroPriceText,
              &nitroVideoText,
              {&nitroBarFront, &nitroUpgradFront},
              {&nitroBarBack, &nitroUpgradeBack}};
    case kSpeed:
      return {keys::upgradeSpeed,
              keys::speedVideoCount,
              &SpeedTextPrice,
              &SpeedVideoCounter,
              &speedPriceText,
              &speedVideoText,
              {&speedBarFront, &speedUpgradFront},
              {&speedBarBack, &speedUpgradeBack}};
    case kHandling:
      return {keys::upgradeHandling,
              keys::HandlingVideoCount,
              &handlingTextPrice,
              &handlingVideoCounter,
              &handlingPriceText,
              &handlingVideoText,
              {&handlingBarFront, &handlingUpgradFront},
              {&handlingBarBack, &handlingUpgradeBack}};
    // Braking leaves the switch for the return below it, which gives the function a result on
    // every path; a value outside the enum would be treated as braking too.
    case kBraking:
      break;
  }
  return {keys::upgradeBraking,
          keys::BrakingVideoCount,
          &BrakingTextPrice,
          &BrakingVideoCounter,
          &brakingPriceText,
          &brakingVideoText,
          {&brakingBarFront, &brakingUpgradFront},
          {&brakingBarBack, &brakingUpgradeBack}};
}

std::array<StatView, 4> BikeSelection::allStats() {
  return {stat(kNitro), stat(kSpeed), stat(kHandling), stat(kBraking)};
}

// ---- Stats -----------------------------------------------------------------------------------

void BikeSelection::drawBars(Stat which) {
  drawStatBars(stat(which));
}

void BikeSelection::watchVideo(Stat which) {
  watchStatVideo(stat(which), allStats());
}

void BikeSelection::purchase(Stat which) {
  buyStat(stat(which), allStats());
}

void BikeSelection::check() {
  checkStats(allStats());
}

// ---- Buttons ---------------------------------------------------------------------------------

void BikeSelection::yellowText() {
  closeAllPopUps();
  wear(0);
  menu.click();
}

void BikeSelection::upgradesOpen() {
  show(bikeUpgrades, true);
  closeAllPopUps();
  menu.click();
}

void BikeSelection::upgradesClose() {
  show(bikeUpgrades, false);
  menu.click();
}

void BikeSelection::nextBtn() {
  show(loading, true);
  const engine::SaveStore* s = store();
  // No store and no next race both end as an empty optional, so one branch below handles both.
  const auto scene = s ? nextRaceScene(*s) : std::nullopt;
  if (scene) {
    engine().loadScene(*scene);
  } else {
    // No race to go to: keep the garage usable rather than loading for ever.
    show(loading, false);
  }
  menu.click();
}

void BikeSelection::backBtn() {
  show(loading, true);
  // Called before the load so that the request is already in place when the menu scene starts.
  menu.setFromGarage();
  engine().loadScene("MainMenu");
}

void BikeSelection::homeBtn() {
  // Switches panels through menu and loads no scene, unlike backBtn.
  menu.activeMenu();
  menu.click();
}

void BikeSelection::backMenuBtn() {
  menu.activeMenu();
  menu.click();
}

void BikeSelection::backLODBtn() {
  menu.activeLodtracks();
  menu.click();
}

// One press undoes one layer: an open upgrades panel is closed first, and only the next press
// leaves for the main menu. A missing panel counts as closed.
void BikeSelection::onBackKey() {
  if (bikeUpgrades && bikeUpgrades->activeSelf()) {
    upgradesClose();
  } else {
    backBtn();
  }
}

void BikeSelection::OnWatchVideo(std::string_view text) {
  // Only records the text under the reward key; without a store the call does nothing.
  if (engine::SaveStore* s = store()) set(*s, keys::reward, text);
}

}  // namespace game
