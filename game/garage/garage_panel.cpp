/*
 * Carries out the rules both garages share, with the save store as the source for locks, cash and
 * levels. A LookColour leads through `find` to the garage's own LockedLook, and through `fields`
 * to the matching pop-up, texts and price. Unlocking stores the lock first and then calls the
 * garage's `wear`, which comes back through `putOnLook` to store the look and redraw the marks.
 * Stats travel as StatView tables that the garage builds and the `stat` functions work on.
 */
#include "game/garage/garage_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "game/garage/garage_values.h"
#include "game/host/call_android_util.h"
#include "game/state/vocabulary.h"

namespace game {

namespace {

void setText(const TextRef& text, int value) {
  if (text) text->setText(std::to_string(value));
}

}  // namespace

// Each colour's fields, in LookColour order.
struct GaragePanel::ColourFields {
  ObjectRef GaragePanel::*popUp;
  ObjectRef GaragePanel::*lockMark;
  TextRef GaragePanel::*videoText;
  TextRef GaragePanel::*priceText;
  int GaragePanel::*price;
};

// The enum value is the row number, so blue, which is 2, takes the third row. A new colour needs
// its row at the same position, or the lookup gives another colour's price or runs past the array.
const GaragePanel::ColourFields& GaragePanel::fields(LookColour colour) {
  using P = GaragePanel;
  static constexpr ColourFields kFields[] = {
      {&P::redPop, &P::redLock, &P::redVideoText, &P::redPriceText, &P::redTextPrice},
      {&P::blackPop, &P::blackLock, &P::blackVideoText, &P::blackPriceText, &P::blackTextPrice},
      {&P::bluePop, &P::blueLock, &P::blueVideoText, &P::bluePriceText, &P::BlueTextPrice},
      {&P::greyPop, &P::greyLock, &P::greyVideoText, &P::greyPriceText, &P::GreyTExtPrice},
  };
  return kFields[static_cast<int>(colour)];
}

void GaragePanel::show(const ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}

// Null when no save store is registered, so callers test the pointer before using it.
engine::SaveStore* GaragePanel::store() const {
  return services().get<engine::SaveStore>();
}

// The cash text is rewritten from the store each frame, which is why `buyLocked` can take cash
// without touching the text.
void GaragePanel::frameStep() {
  check();
  const auto* input = services().get<engine::Input>();
  if (input && input->keyUp(kBackKey)) onBackKey();
  if (const auto* s = store()) setText(cashText, garage::readCash(*s));
}

// The marker is stored after the locks, so a first start that stops halfway runs again in full.
// Without the marker, each start would lock looks already bought.
void GaragePanel::setUpLocksOnce(const IntKey& marker) {
  engine::SaveStore* s = store();
  if (!s || get(*s, marker) == kFirstRunDoneInt) return;
  for (const LockedLook& look : lockedLooks()) set(*s, look.lock, look.firstPresses);
  debugLog("value Set");
  set(*s, marker, kFirstRunDoneInt);
}

void GaragePanel::showCashPricesAndLocks() {
  const engine::SaveStore* s = store();
  if (!s) return;
  setText(cashText, garage::readCash(*s));
  for (const LockedLook& look : lockedLooks()) {
    setText(this->*fields(look.colour).priceText, this->*fields(look.colour).price);
    setText(this->*fields(look.colour).videoText, garage::readCount(*s, look.lock));
  }
}

void GaragePanel::showLockMarks() {
  const engine::SaveStore* s = store();
  if (!s) return;
  for (const LockedLook& look : lockedLooks())
    show(this->*fields(look.colour).lockMark, garage::readCount(*s, look.lock) != 0);
}

void GaragePanel::keepLook(const IntKey& key, int index) {
  if (engine::SaveStore* s = store()) set(*s, key, index);
  closeAllPopUps();
  showLockMarks();
}

void GaragePanel::closeAllPopUps() {
  for (const ObjectRef* pop : {&greyPop, &blackPop, &bluePop, &redPop}) show(*pop, false);
}

void GaragePanel::openPopUp(LookColour colour) {
  closeAllPopUps();
  show(this->*fields(colour).popUp, true);
}

void GaragePanel::chooseLocked(LookColour colour) {
  const LockedLook* look = find(colour);
  const engine::SaveStore* s = store();
  if (look && s) {
    // The lock is read from the store at each press, so a look unlocked a moment ago goes straight
    // on.
    if (garage::readCount(*s, look->lock) != 0) {
      openPopUp(colour);
    } else {
      wear(look->index);
    }
  }
  menu.click();
}

void GaragePanel::watchVideoFor(LookColour colour, const char* unlockedLine,
                                const char* decreaseLine) {
  const LockedLook* look = find(colour);
  engine::SaveStore* s = store();
  if (!look || !s) return;
  const int lock = garage::readCount(*s, look->lock);
  // A lock of 1 is the last press needed. A lock of 0 also lands here, so the look is worn again
  // and the count never goes below 0.
  if (lock < 2) {
    set(*s, look->lock, 0);
    // Must follow the storing of the 0: `wear` ends in `showLockMarks`, which reads the lock back
    // and would otherwise leave the mark showing.
    wear(look->index);
    if (unlockedLine) debugLog(unlockedLine);
    closeAllPopUps();
  } else {
    if (decreaseLine) debugLog(decreaseLine);
    set(*s, look->lock, lock - 1);
    setText(this->*fields(colour).videoText, lock - 1);
  }
}

void GaragePanel::buyLocked(LookColour colour) {
  const LockedLook* look = find(colour);
  engine::SaveStore* s = store();
  if (!look || !s) return;
  // `spendCash` both tests and takes the cash, so it has to succeed before the lock is cleared.
  // With 500 in cash and a price of 800 the lock stays as it was.
  if (!garage::spendCash(*s, this->*fields(colour).price)) {
    showCashShortDialog();
    return;
  }
  set(*s, look->lock, 0);
  wear(look->index);
  closeAllPopUps();
}

void GaragePanel::showCashShortDialog() {
  show(cashShortDialog, true);
}

void GaragePanel::refreshStats(std::span<const StatView> stats) {
  engine::SaveStore* s = store();
  if (!s) return;
  for (const StatView& view : stats) stat::refresh(*s, view, backFill);
}

void GaragePanel::drawStatBars(const StatView& view) {
  if (const engine::SaveStore* s = store()) stat::drawBars(*s, view, backFill);
}

void GaragePanel::watchStatVideo(const StatView& view, std::span<const StatView> stats) {
  if (engine::SaveStore* s = store()) stat::watchVideo(*s, view, backFill);
  refreshStats(stats);
}

bool GaragePanel::buyStat(const StatView& view, std::span<const StatView> stats) {
  engine::SaveStore* s = store();
  // Without a store the result is AtTop, the outcome that neither opens the dialog nor reports a
  // purchase.
  const auto result = s ? stat::buy(*s, view, backFill) : stat::Purchase::AtTop;
  if (result == stat::Purchase::CashShort) showCashShortDialog();
  refreshStats(stats);
  return result == stat::Purchase::Bought;
}

void GaragePanel::checkStats(std::span<const StatView> stats) {
  const engine::SaveStore* s = store();
  if (!s) return;
  // One stat below the top turns this false and keeps the upgrade button; an empty table would
  // leave it true and hide the button.
  bool allAtTop = true;
  for (const StatView& view : stats) allAtTop = allAtTop && stat::atTop(*s, view);
  if (allAtTop) show(upgradesBtn, false);
  for (const StatView& view : stats) stat::hideSpentButtons(*s, view);
}

// This panel is a different object from `cashShortDialog`, which a failed purchase opens.
void GaragePanel::cashShortPanelOpen() {
  show(cashShortPanel, true);
  CallAndroidUtil::GetInstance().CallAndroid("chaping");
  debugLog(kCashShortLine);
}

void GaragePanel::cashShortPanelClose() {
  show(cashShortPanel, false);
}

void GaragePanel::close() {
  show(videoErrorPanel, false);
}

// The result points into the garage's own table, so `lockedLooks` must return a span over storage
// that outlives the call. Null means the garage has no look of that colour.
const LockedLook* GaragePanel::find(LookColour colour) const {
  for (const LockedLook& look : lockedLooks())
    if (look.colour == colour) return &look;
  return nullptr;
}

}  // namespace game
