/*
 * Answers the main menu's buttons and its back key, and keeps the volumes, steering mode and race
 * mode in the save store. onStart reads the stored settings into the bars and glows; from then on
 * each press changes what is shown and stores it. Both volume bars share one set of methods, which
 * work on a Bar that refers to the members of one of them. A mode button stores the mode first and
 * then has the panel switcher open the track screen or the ask panel. frameStep refreshes the age
 * text and handles the back key.
 */
#include "game/frontend/main_menu.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/main_scene_handler.h"
#include "game/frontend/menu_clicks.h"
#include "game/frontend/menu_input.h"
#include "game/frontend/store_page.h"
#include "game/state/knock_out_reset.h"
#include "game/state/vocabulary.h"

namespace game {
namespace {

constexpr int kLastChampionshipRace = 4;  // "champTrackNo" 1..4: a championship under way

}  // namespace

// ---- start and every frame -----------------------------------------------------------------

void MainMenu::onStart() {
  // Time scale and master volume belong to the engine and its audio service, not to this menu, so
  // a paused or muted state set elsewhere would stay in force here without these two lines.
  engine().time().setTimeScale(1.f);
  if (auto* audio = services().get<engine::AudioOutput>()) audio->setMasterVolume(1.f);
  // Keeping the screen on needs nothing here: the desktop window holds off the
  // screen saver while it is open.
  instance = this;
  readVolume(soundBar());
  readVolume(musicBar());
  readSteeringMode();
}

void MainMenu::readVolume(const Bar& bar) {
  const engine::SaveStore* store = services().get<engine::SaveStore>();
  // Bar holds a reference to the count, so this writes soundVal or musicVal itself even though the
  // bar is passed as const. Without a store the bar reads as empty.
  bar.value = store ? volumeSegments(storedVolume(*store, bar.key)) : 0;
  drawBar(bar);
}

void MainMenu::drawBar(const Bar& bar) {
  // Segments are lit from the lowest: a value of 3 shows indices 0, 1 and 2 and hides the rest.
  for (int i = 0; i < kVolumeSegments; ++i) show(bar.segments[i], i < bar.value);
}

void MainMenu::readSteeringMode() {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  const std::string stored = store ? get(*store, keys::BikeControl) : std::string();
  // Everything that is not the text for buttons counts as tilt, a missing store included. A stored
  // text that is neither of the two is then replaced by tilt, so the store agrees with the glow on
  // view.
  const bool buttons = stored == steering::kButtons;
  show(tiltGlow, !buttons);
  show(buttonsGlow, buttons);
  if (store && !buttons && stored != steering::kTilt)
    set(*store, keys::BikeControl, steering::kTilt);
}

void MainMenu::frameStep() {
  // A fresh save holds no age until the profile's set-up stores "N/A"; the card reads as
  // the profile does meanwhile.
  if (const engine::SaveStore* store = services().get<engine::SaveStore>()) {
    const std::string age = get(*store, keys::playerAge);
    // The view points into the local text or at the constant, so `age` has to live until setText
    // returns.
    if (ageText) ageText->setText(age.empty() ? profile::kNoAge : std::string_view(age));
  }
  readBackKey();
}

// The back key closes the top-most dialog, or asks whether to quit.
void MainMenu::readBackKey() {
  // Dialogs over the menu run first and take the key they close with.
  if (!takeBackKey(services())) return;
  // The quit question comes before the other panels, and back answers it with no. quitNo clicks by
  // itself, so the early return keeps the click at the end from sounding twice.
  if (isShown(quitPanel)) {
    quitNo();
    return;
  }
  // One press closes one panel, the first in this order that is on view. With none open the press
  // brings up the quit question, and a second press closes that again.
  if (isShown(profilePanel)) {
    hide(profilePanel);
  } else if (isShown(morePanel)) {
    hide(morePanel);
  } else if (isShown(controlPanel)) {
    hide(controlPanel);
  } else if (isShown(soundPanel)) {
    hide(soundPanel);
  } else {
    show(quitPanel);
  }
  menuClickYes();
}

// ---- dialogs --------------------------------------------------------------------------------

void MainMenu::showAndClick(const ObjectRef& panel, bool shown) {
  show(panel, shown);
  menuClickYes();
}

void MainMenu::soundDlgOpen() {
  // Read again: on the first run the menu audio stores its opening volumes after the menu
  // read them at the start, and the bars stood empty while the game played at 20 %.
  readVolume(soundBar());
  readVolume(musicBar());
  showAndClick(soundPanel, true);
}
void MainMenu::soundDlgClose() {
  showAndClick(soundPanel, false);
}
void MainMenu::controlDlgOpen() {
  showAndClick(controlPanel, true);
}
void MainMenu::controlDlgClose() {
  showAndClick(controlPanel, false);
}
void MainMenu::helpOpen() {
  showAndClick(profilePanel, true);
}
void MainMenu::helpClose() {
  showAndClick(profilePanel, false);
}
void MainMenu::moreDlgShow() {
  show(morePanel);
}
void MainMenu::moreDlgClose() {
  hide(morePanel);
}
void MainMenu::driveAssistOpen() {
  menuClickYes();
}
void MainMenu::driveAssistClose() {
  menuClickYes();
}

void MainMenu::settingOpenClose() {
  // The flag still holds the state before this press: on the first one it is false, so the bar
  // slides in, and the next press slides it out. It flips even when there is no animation to play.
  if (settingShow) settingShow->play(isSettingShow ? "settingHideAnim" : "settingAppearAnim");
  isSettingShow = !isSettingShow;
  menuClickYes();
}

void MainMenu::quitNo() {
  showAndClick(quitPanel, false);
}

void MainMenu::quitYes() {
  menuClickYes();
  engine().quit();
}

// ---- steering mode ----------------------------------------------------------------------------

void MainMenu::tiltSel() {
  show(tiltGlow);
  hide(buttonsGlow);
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, keys::BikeControl, steering::kTilt);
  menuClickYes();
}

void MainMenu::ButtonsSel() {
  hide(tiltGlow);
  show(buttonsGlow);
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, keys::BikeControl, steering::kButtons);
  menuClickYes();
}

// ---- volume bars ------------------------------------------------------------------------------

MainMenu::Bar MainMenu::soundBar() {
  // A Bar is made afresh for each call and holds only references and a flag, so the counts live on
  // in the members after it is gone. The order follows the fields of Bar.
  return {soundVal, soundBars, keys::GameSounds, false};
}
MainMenu::Bar MainMenu::musicBar() {
  return {musicVal, musicBars, keys::GameMusic, true};
}

void MainMenu::volumeUp(const Bar& bar) {
  // At 9 a press lights the tenth segment and clicks yes; at 10 the count stays and the click is
  // the refusing one.
  if (bar.value < kVolumeSegments) {
    ++bar.value;
    drawBar(bar);
    menuClickYes();
  } else {
    menuClickNo();
  }
  storeVolume(bar);
}

void MainMenu::volumeDown(const Bar& bar) {
  if (bar.value > 0) {
    --bar.value;
    drawBar(bar);
    // The refusing click depends on the bar: at 0 the music bar gives it, while the sound bar
    // makes no click at all.
    menuClickYes();
  } else if (bar.refuseAtZero) {
    menuClickNo();
  }
  storeVolume(bar);
}

// Stored also when nothing changed: the bar is what the player sees.
void MainMenu::storeVolume(const Bar& bar) {
  // The store keeps a fraction: 3 lit segments of 10 become 0.3. The cast has to come before the
  // division, since dividing whole numbers would give 0 for every value below a full bar.
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, bar.key, static_cast<float>(bar.value) / kVolumeSegments);
}

void MainMenu::soundInc() {
  volumeUp(soundBar());
}
void MainMenu::soundDec() {
  volumeDown(soundBar());
}
void MainMenu::musicInc() {
  volumeUp(musicBar());
}
void MainMenu::musicDec() {
  volumeDown(musicBar());
}

// ---- race modes -------------------------------------------------------------------------------

void MainMenu::chooseMode(std::string_view mode) {
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, keys::ModeSel, mode);
}

void MainMenu::openTrackScreen() {
  if (mainSceneHandler* panels = mainSceneHandler::instance.get()) panels->activeLodtracks();
}

void MainMenu::openAskPanel() {
  if (mainSceneHandler* panels = mainSceneHandler::instance.get()) panels->activeAskPanel();
}

// The single-race modes always go on to the track screen.
void MainMenu::chooseSingleRace(std::string_view mode) {
  // The mode has to be stored before the screen opens, because LodTrackSel reads it back when it
  // is enabled and sets its laps, opponents and panels from it.
  chooseMode(mode);
  openTrackScreen();
  menuClickYes();
}

void MainMenu::testRide() {
  chooseSingleRace(mode::kTestRide);
}
void MainMenu::quickRace() {
  chooseSingleRace(mode::kQuickRace);
}
void MainMenu::timeTrial() {
  chooseSingleRace(mode::kTimeAttack);
}

// A championship under way asks whether to go on with it. A stored count outside the
// races of a championship (below 0 as well as above 4) is none under way.
void MainMenu::championShip() {
  // Stored before the question is asked, so the mode is already championship whichever panel
  // opens.
  chooseMode(mode::kChampionShip);
  const engine::SaveStore* store = services().get<engine::SaveStore>();
  const int done = store ? get(*store, keys::champTrackNo) : 0;
  // A stored 3 opens the ask panel; 0, which is what a reset stores, or 5 goes to the track
  // screen.
  if (done >= 1 && done <= kLastChampionshipRace) {
    openAskPanel();
  } else {
    openTrackScreen();
  }
  menuClickYes();
}

void MainMenu::knockOut() {
  chooseMode(mode::kKnockOut);
  const engine::SaveStore* store = services().get<engine::SaveStore>();
  // Only the exact text series::kContinue counts as a series under way. Another text, or no store,
  // goes to the track screen.
  if (store && get(*store, keys::isKnockOut) == series::kContinue) {
    openAskPanel();
  } else {
    openTrackScreen();
  }
  menuClickYes();
}

// ---- store pages, resets and the buttons that do nothing ------------------------------------

void MainMenu::RateUsBtn() {
  openStorePage(services(), storePageUrl);
  menuClickYes();
}

void MainMenu::tryIt() {
  openStorePage(services(), moreGamesUrl);
}

void MainMenu::resetKnockout() {
  if (engine::SaveStore* store = services().get<engine::SaveStore>()) resetKnockOutSeries(*store);
}

void MainMenu::resetChampionShip() {
  // 0 lies outside the range championShip tests, so the next press of that button opens the track
  // screen without asking.
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, keys::champTrackNo, 0);
}

// These three do nothing but stay in the step table, so a button that names one still finds its
// step.
void MainMenu::share() {}
void MainMenu::showNative() {}
void MainMenu::hideNative() {}

const engine::StepTable& MainMenu::steps() const {
  using M = MainMenu;
  // A step can be reached by its text here, as LoginInfo does when it schedules its own set-up, so
  // a new public step needs a row of its own.
  static const engine::StepTable table = engine::StepTable::of<M>()
                                             .add("soundDlgOpen", &M::soundDlgOpen)
                                             .add("soundDlgClose", &M::soundDlgClose)
                                             .add("controlDlgOpen", &M::controlDlgOpen)
                                             .add("controlDlgClose", &M::controlDlgClose)
                                             .add("helpOpen", &M::helpOpen)
                                             .add("helpClose", &M::helpClose)
                                             .add("moreDlgShow", &M::moreDlgShow)
                                             .add("moreDlgClose", &M::moreDlgClose)
                                             .add("driveAssistOpen", &M::driveAssistOpen)
                                             .add("driveAssistClose", &M::driveAssistClose)
                                             .add("settingOpenClose", &M::settingOpenClose)
                                             .add("tiltSel", &M::tiltSel)
                                             .add("ButtonsSel", &M::ButtonsSel)
                                             .add("soundInc", &M::soundInc)
                                             .add("soundDec", &M::soundDec)
                                             .add("musicInc", &M::musicInc)
                                             .add("musicDec", &M::musicDec)
                                             .add("testRide", &M::testRide)
                                             .add("quickRace", &M::quickRace)
                                             .add("timeTrial", &M::timeTrial)
                                             .add("championShip", &M::championShip)
                                             .add("knockOut", &M::knockOut)
                                             .add("quitNo", &M::quitNo)
                                             .add("quitYes", &M::quitYes)
                                             .add("RateUsBtn", &M::RateUsBtn)
                                             .add("tryIt", &M::tryIt)
                                             .add("resetKnockout", &M::resetKnockout)
                                             .add("resetChampionShip", &M::resetChampionShip)
                                             .add("share", &M::share)
                                             .add("showNative", &M::showNative)
                                             .add("hideNative", &M::hideNative);
  return table;
}

}  // namespace game
