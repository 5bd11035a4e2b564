// The craft garage's buttons, one step per stat and paint, and its table of public steps.
#include "game/garage/bike_selection.h"

namespace game {

// The stat steps differ only in the Stat they pass on, so a rule for bars, videos or prices
// belongs in the private method behind them. Changing it in one step would make that stat behave
// differently from the other three.
void BikeSelection::nitroBars() {
  drawBars(kNitro);
}
void BikeSelection::speedBars() {
  drawBars(kSpeed);
}
void BikeSelection::handlingBars() {
  drawBars(kHandling);
}
void BikeSelection::brakingBars() {
  drawBars(kBraking);
}
void BikeSelection::watchVideoNitro() {
  watchVideo(kNitro);
}
void BikeSelection::watchVideoSpeed() {
  watchVideo(kSpeed);
}
void BikeSelection::watchVideoHandling() {
  watchVideo(kHandling);
}
void BikeSelection::watchVideoBraking() {
  watchVideo(kBraking);
}
void BikeSelection::purchaseNitro() {
  purchase(kNitro);
}
void BikeSelection::purchaseSpeed() {
  purchase(kSpeed);
}
void BikeSelection::purchaseHandling() {
  purchase(kHandling);
}
void BikeSelection::purchaseBraking() {
  purchase(kBraking);
}

// The paint is reached by colour: `chooseLocked` looks up the LockedLook, opens the pop-up while
// the stored lock is not 0, and otherwise wears the look's index. A lock of 2 opens the pop-up; a
// lock of 0 puts the paint on.
void BikeSelection::redText() {
  chooseLocked(LookColour::red);
}
// Spelled gray here and in the steps table, while the enum value, the video step and the pop-up
// use grey. Search for both spellings when changing this paint.
void BikeSelection::grayText() {
  chooseLocked(LookColour::grey);
}
void BikeSelection::blueText() {
  chooseLocked(LookColour::blue);
}
void BikeSelection::blackText() {
  chooseLocked(LookColour::black);
}
// The press itself is what counts: `watchVideoFor` lowers the lock at once and does not wait for
// OnWatchVideo. From a lock of 3, the presses store 2, then 1, then 0, and the third one wears the
// paint. No log lines are passed, so these paints write none.
void BikeSelection::watchVideoRed() {
  watchVideoFor(LookColour::red);
}
void BikeSelection::watchVideoGrey() {
  watchVideoFor(LookColour::grey);
}
void BikeSelection::watchVideoBlue() {
  watchVideoFor(LookColour::blue);
}
void BikeSelection::watchVideoBlack() {
  watchVideoFor(LookColour::black);
}
// Buying skips the video presses still left: `buyLocked` takes the full price from "TotalCash",
// sets the lock to 0 and wears the paint. When the cash falls short, nothing is stored and the
// cash-short dialog opens.
void BikeSelection::purcahseRed() {
  buyLocked(LookColour::red);
}
// The price comes from `GreyTExtPrice`, the field that the panel's colour table pairs with grey.
void BikeSelection::purcahseGrey() {
  buyLocked(LookColour::grey);
}
void BikeSelection::purcahseBlue() {
  buyLocked(LookColour::blue);
}
void BikeSelection::purcahseBlack() {
  buyLocked(LookColour::black);
}

// The table is a function-local static, built on the first call and only returned after that. It
// holds pointers to members and no object, so one table serves all instances of the class.
const engine::StepTable& BikeSelection::steps() const {
  using B = BikeSelection;
  // The compiler does not compare a string with the member beside it, so a renamed method keeps
  // its old step name until the string is changed too. The pop-up, `close` and cash-short panel
  // steps are inherited from GaragePanel. `updateCostume`, `updateBarsAndPrices` and
  // `closeAllPopUps` are public but have no entry, so this table does not offer them as steps.
  static const engine::StepTable table = engine::StepTable::of<B>()
                                             .add("nitroBars", &B::nitroBars)
                                             .add("speedBars", &B::speedBars)
                                             .add("handlingBars", &B::handlingBars)
                                             .add("brakingBars", &B::brakingBars)
                                             .add("watchVideoNitro", &B::watchVideoNitro)
                                             .add("watchVideoSpeed", &B::watchVideoSpeed)
                                             .add("watchVideoHandling", &B::watchVideoHandling)
                                             .add("watchVideoBraking", &B::watchVideoBraking)
                                             .add("purchaseNitro", &B::purchaseNitro)
                                             .add("purchaseSpeed", &B::purchaseSpeed)
                                             .add("purchaseHandling", &B::purchaseHandling)
                                             .add("purchaseBraking", &B::purchaseBraking)
                                             .add("yellowText", &B::yellowText)
                                             .add("redText", &B::redText)
                                             .add("grayText", &B::grayText)
                                             .add("blueText", &B::blueText)
                                             .add("blackText", &B::blackText)
                                             .add("watchVideoRed", &B::watchVideoRed)
                                             .add("watchVideoGrey", &B::watchVideoGrey)
                                             .add("watchVideoBlue", &B::watchVideoBlue)
                                             .add("watchVideoBlack", &B::watchVideoBlack)
                                             .add("purcahseRed", &B::purcahseRed)
                                             .add("purcahseGrey", &B::purcahseGrey)
                                             .add("purcahseBlue", &B::purcahseBlue)
                                             .add("purcahseBlack", &B::purcahseBlack)
                                             .add("RedPopUpOpen", &B::RedPopUpOpen)
                                             .add("greyPopUpOpen", &B::greyPopUpOpen)
                                             .add("bluePopUpOpen", &B::bluePopUpOpen)
                                             .add("blackPopUpOpen", &B::blackPopUpOpen)
                                             .add("upgradesOpen", &B::upgradesOpen)
                                             .add("upgradesClose", &B::upgradesClose)
                                             .add("nextBtn", &B::nextBtn)
                                             .add("backBtn", &B::backBtn)
                                             .add("homeBtn", &B::homeBtn)
                                             .add("backMenuBtn", &B::backMenuBtn)
                                             .add("backLODBtn", &B::backLODBtn)
                                             .add("close", &B::close)
                                             .add("cashShortPanelOpen", &B::cashShortPanelOpen)
                                             .add("cashShortPanelClose", &B::cashShortPanelClose)
                                             .add("purchaseBikeText", &B::purchaseBikeText)
                                             .add("OnWatchVideo", &B::OnWatchVideo);
  return table;
}

}  // namespace game
