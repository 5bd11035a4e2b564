/*
 * Drives a race through its phases from scheduled steps, a check on each frame, and calls from
 * buttons and the race links. What is on view steers much of it: the timer and the back key ask
 * whether the controls and panels are shown, not which phase is set. The race mode is read from
 * the save store again wherever a branch depends on it, and its rules choose the start list and
 * the kind of timer. Time scale and master volume belong to the whole engine, so steps that pause
 * or end a race change them and onStart sets both to 1.
 */
#include "game/race/game_controller.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/core/scene.h"
#include "engine/core/text_table.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/facts/scenes.h"
#include "game/host/call_android_util.h"
#include "game/race/comp_fail_set.h"
#include "game/race/for_anim.h"
#include "game/race/race_clock.h"
#include "game/race/race_mode.h"
#include "game/state/counters.h"
#include "game/state/keys.h"
#include "game/state/knock_out_reset.h"
#include "game/state/menu_requests.h"
#include "game/state/vocabulary.h"
#include "game/tracking/opponent_racer.h"
#include "game/tracking/pos_calculator.h"

namespace game {
namespace {

constexpr float kStartTimer = 20.f;         // the Time Attack countdown, and Test Ride's lap
constexpr float kTimeAttackRestart = 11.f;  // the countdown after an elimination
constexpr float kFirstStepDelay = 2.f;
constexpr float kCountStep = 1.f;
constexpr float kEliminatedLabelTime = 3.f;
constexpr const char* kBackKey = "escape";
constexpr const char* kEliminatedText = "race.eliminated";  // a text key: "{1}" is the name
constexpr const char* kInterstitial = "chaping";

}  // namespace

// ---- phases ---------------------------------------------------------------------------------

// Every change of phase comes through here; the steps below say which they lead to:
// waiting → start list or countdown → running ⇄ paused → resuming → running, and from
// running to complete or failed, directly or through the standings of a finished race.
void GameController::enter(RacePhase phase) {
  phase_ = phase;
}

// ---- start of the scene -----------------------------------------------------------------------

void GameController::onCreate() {
  // Modes without a start list carry this value into the race, while activateStats sets the timer
  // to 0 for the others.
  timer = kStartTimer;
}

void GameController::onStart() {
  instance = this;
  CraftRaceLinks::race = this;
  TrackingRaceLinks::race = this;
  isComplete = false;
  // The scene before may have ended with time stopped and the sound off, as stopTime leaves them,
  // and loading a scene from here does not undo that first.
  engine().time().setTimeScale(1.f);
  setMasterVolume(1.f);
  // Hiding the panel does more than clear the view: raceRunning needs it active, so a Test Ride's
  // timer is neither advanced nor drawn.
  if (engine::GameObject* panel = timerPanel())
    panel->setActive(parseRaceMode(storedMode()) != RaceMode::kTestRide);
  enter(RacePhase::kWaiting);
  schedule("activateStats", kFirstStepDelay);
}

void GameController::activateStats() {
  const auto mode = parseRaceMode(storedMode());
  if (!mode) return;  // a mode the game does not know waits for ever
  if (*mode == RaceMode::kKnockOut)
    if (engine::SaveStore* s = store()) set(*s, keys::isKnockOut, series::kContinue);
  if (rulesOf(*mode).startList) {
    show(statPanel);
    timer = 0.f;
    enter(RacePhase::kStartList);
  } else {
    hide(statPanel);
    StartCount();
  }
}

// ---- countdown ------------------------------------------------------------------------------

void GameController::StartCount() {
  // Hidden controls hold back both the timer and the back key until count4 shows them again. The
  // countdown has four delays of one second: images 0 to 3 follow each other, and the race runs
  // from the end of the fourth.
  hide(control);
  show(Count[0]);
  enter(RacePhase::kCountdown);
  schedule("count1", kCountStep);
}

// Moves the countdown on by one image and schedules the following step by its name. For count1
// that means image 0 goes, image 1 comes and "count2" is due a second later.
void GameController::countStep(int hideIndex, int showIndex, const char* next) {
  hide(Count[hideIndex]);
  show(Count[showIndex]);
  schedule(next, kCountStep);
}

void GameController::count1() {
  countStep(0, 1, "count2");
}
void GameController::count2() {
  countStep(1, 2, "count3");
}
void GameController::count3() {
  countStep(2, 3, "count4");
}

void GameController::count4() {
  hide(Count[3]);
  show(control);
  enter(RacePhase::kRunning);
  launchRiders();
}

// Every rider's splash comes on, and the opponents set off.
void GameController::launchRiders() {
  PosCalculator* positions = PosCalculator::instance.get();
  if (!positions) return;
  const auto& riders = positions->allRaceBikes;
  // Splashes and riders are paired by index. A splash comes on even where the rider's reference is
  // empty, and riders beyond the end of the splash list still set off.
  for (std::size_t i = 0; i < riders.size(); ++i) {
    if (i < opponentSplashes.size()) show(opponentSplashes[i]);
    if (!riders[i]) continue;
    if (auto* racer = riders[i]->getComponentInChildren<OpponentRacer>(true)) racer->playSlowRun();
  }
}

// ---- every frame ----------------------------------------------------------------------------

void GameController::frameStep() {
  // No call arrives when the resume countdown ends: ForAnim's "GO" object just sets the time scale
  // to 1. The phase follows here, on the first frame step that sees time moving.
  if (phase_ == RacePhase::kResuming && engine().time().timeScale() > 0.f)
    enter(RacePhase::kRunning);
  showRiderName();
  readBackKey();
  runTimer();
}

void GameController::showRiderName() {
  const engine::SaveStore* s = store();
  const std::string name = s ? get(*s, keys::playerNamee) : std::string();
  for (const TextRef* text : {&playerName2, &playerName1})
    if (*text) (*text)->setText(name);
}

void GameController::readBackKey() {
  const engine::Input* input = services().get<engine::Input>();
  // With the controls hidden the key does nothing, which covers the countdown and the time after
  // CompleteFtn.
  if (!input || !isShown(control)) return;
  const bool pressed = input->keyUp(kBackKey) ||
                       std::any_of(pauseKeys.begin(), pauseKeys.end(),
                                   [&](const std::string& key) { return input->keyUp(key); });
  if (!pressed) return;
  // The panel decides, not the phase. ResumeFtn has already hidden it, so a press during the
  // resume countdown pauses again.
  if (isShown(pausePanel)) {
    ResumeFtn();
  } else {
    PauseFtn();
  }
}

void GameController::runTimer() {
  const auto mode = parseRaceMode(storedMode());
  if (!mode || !raceRunning()) return;
  switch (rulesOf(*mode).timer) {
    case RaceTimer::kCountsDown:
      timer -= time().deltaTime();
      showTimer();
      // Checked after the display is updated, so the restarted value of 11 is first drawn on the
      // next frame.
      if (timer <= 0.f) eliminateOnTimeout();
      break;
    case RaceTimer::kCountsUp:
      timer += time().deltaTime();
      showTimer();
      break;
    case RaceTimer::kHidden:
      break;
  }
}

// Time Attack: the countdown ran out, so the last rider goes.
void GameController::eliminateOnTimeout() {
  PosCalculator* positions = PosCalculator::instance.get();
  if (!positions) return;
  const std::string name = positions->EliminateLastBiker();
  // The label is the first child of EliminatedNameText. If that child or its text is absent, the
  // elimination still counts and the timer still restarts.
  if (EliminatedNameText && EliminatedNameText->transform().childCount() > 0)
    if (auto* label =
            EliminatedNameText->transform().child(0).gameObject().getComponent<engine::UiText>())
      label->setText(engine::fillText(engine::textOf(services(), kEliminatedText), {name}));
  show(EliminatedNameText);
  // The label goes after 3 s, well before the restarted 11 s countdown can name another rider.
  schedule("makeItFalse", kEliminatedLabelTime);
  timer = kTimeAttackRestart;
}

void GameController::showTimer() {
  timerFormatted = formatClock(timer);
  if (auto* text = componentOf<engine::UiText>(timerText)) text->setText(timerFormatted);
}

// The timer runs while both the timer panel and the race controls are on view.
bool GameController::raceRunning() const {
  const engine::GameObject* panel = timerPanel();
  return panel && panel->activeSelf() && isShown(control);
}

engine::GameObject* GameController::timerPanel() const {
  // The panel is taken to be the direct parent of the timer text. Without a text or a parent the
  // result is null, and raceRunning then keeps the timer still.
  if (!timerText) return nullptr;
  engine::Transform* parent = timerText->transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

// ---- pause and resume -----------------------------------------------------------------------

void GameController::pauseBtnFtn() {
  PauseFtn();
}

void GameController::PauseFtn() {
  setMasterVolume(0.f);
  // Pausing again during the resume countdown calls that resume off, so its "GO" cannot
  // start time under the pause panel.
  for (engine::GameObject* step = countAtResume.get(); step;) {
    step->setActive(false);
    const ForAnim* link = step->getComponent<ForAnim>();
    // Stops at the end of the chain, or when the last link points back to the first object, which
    // would otherwise loop for ever.
    step = link && link->nextGo.get() != countAtResume.get() ? link->nextGo.get() : nullptr;
  }
  show(pausePanel);
  askForInterstitial("zt");
  engine().time().setTimeScale(0.f);
  enter(RacePhase::kPaused);
}

// Time stays stopped: the resume countdown's "GO" starts it again.
void GameController::ResumeFtn() {
  show(countAtResume);
  // Sound returns at once, while the time scale stays at 0 until "GO".
  setMasterVolume(1.f);
  hide(pausePanel);
  enter(RacePhase::kResuming);
}

void GameController::GameStopFtn() {
  stopTime();
}

// ---- laps and records -----------------------------------------------------------------------

void GameController::checkTime() {
  engine::SaveStore* s = store();
  if (!s) return;
  const std::string rider = get(*s, keys::playerNamee);
  const std::string modeName = storedMode();
  const RiderFloatKey record = recordKey(rider, modeName, scene().name());
  // Lower is better, and a tie leaves the record alone: with 42.5 stored, a lap of 40.0 replaces
  // it. An absent record is read as kNoPlayerRecord.
  if (get(*s, record, keys::kNoPlayerRecord) > timer) set(*s, record, timer);
  if (parseRaceMode(modeName) == RaceMode::kChampionShip) {
    // Championship laps add up under the rider's own keys: laps of 30, 31 and 32 s add 93 to the
    // total and 3 to the count. This must come before the timer is zeroed below.
    addToTotal(*s, totalTimeKey(rider), timer);
    addToCounter(*s, finishLinesKey(rider), 1);
  }
  // Read back after the write, so a new record shows at once.
  const std::string best = formatRecord(get(*s, record));
  if (auto* text = componentOf<engine::UiText>(recordText)) text->setText(best);
  if (bestTime) bestTime->setText(best);
  timer = 0.f;  // so the timer measures the lap and the record is the best lap
}

// ---- end of the race ------------------------------------------------------------------------

void GameController::CompleteFtn() {
  isComplete = true;
  hide(control);
  // Modes with a start list move on to kStandings further down. The others stay in this phase, as
  // does an unknown mode, which gets no panel and no reward.
  enter(RacePhase::kComplete);
  const auto mode = parseRaceMode(storedMode());
  if (mode && rulesOf(*mode).startList) {
    show(statPanel);  // the standings, while the computer-driven copy rides on
    // Arranges the complete panel while it is still behind the standings, so that closeStatsDlg
    // only has to show it.
    creditReward();
    switchPlayerWithCopyPlayer();
    enter(RacePhase::kStandings);
  } else if (mode) {
    hide(statPanel);
    show(compPanel);
    askForInterstitial("cg");
    creditReward();
    if (*mode == RaceMode::kTestRide) stopTime();
  }
  setMasterVolume(0.f);
}

// The results filler pays the race and arranges the complete panel for the mode.
void GameController::creditReward() {
  if (CompFailSet* results = CompFailSet::instance.get()) results->compFtnCall();
}

void GameController::FailFtn() {
  setMasterVolume(0.f);
  show(failPanel);
  askForInterstitial("sb");
  engine().time().setTimeScale(0.f);
  enter(RacePhase::kFailed);
}

// Finishes what CompleteFtn began for modes with a start list. Time ran on behind the standings
// for the riding copy and stops only here.
void GameController::closeStatsDlg() {
  hide(statPanel);
  show(compPanel);
  askForInterstitial("cg");
  stopTime();
  enter(RacePhase::kComplete);
}

void GameController::closeStatsDlgForFail() {
  hide(statPanel);
  show(failPanel);
  askForInterstitial("sb");
  stopTime();
  enter(RacePhase::kFailed);
}

// The player's object, its camera and the mini-map camera give way together to the copy and the
// copy's own camera.
void GameController::switchPlayerWithCopyPlayer() {
  hide(playerCamera);
  hide(playerObject);
  hide(miniMapCam);
  show(playerCopyObj);
  show(copyCam);
}

void GameController::makeItFalse() {
  hide(EliminatedNameText);
}

// ---- after the race -------------------------------------------------------------------------

void GameController::RestartFtn() {
  // Time may still be stopped at this point, and onStart in the reloaded scene starts it again.
  engine().loadScene(scene().buildIndex());
}

void GameController::MenuFtn() {
  engine().loadScene(game::scene::kMainMenu);
}

void GameController::RateUsBtn() {
  // Only a web address from the settings is ever handed on, never anything else.
  engine::UrlOpener* opener = services().get<engine::UrlOpener>();
  if (opener && engine::isWebAddress(storePageUrl)) opener->open(storePageUrl);
}

void GameController::continueBtnFtn() {
  engine::SaveStore* s = store();
  const auto mode = parseRaceMode(storedMode());
  if (!s || !mode) return;
  switch (*mode) {
    case RaceMode::kKnockOut: {
      // One opponent means that two riders were in this race, so its result settles the series. A
      // final, or a player marked as knocked out, resets the series and leaves for the menu, while
      // any other result reloads the same scene.
      const bool final = get(*s, keys::Opponents) == 1;
      const bool playerOut =
          get(*s, knockOutMarkKey(get(*s, keys::playerNamee))) == knockout_mark::kKnockOut;
      if (final || playerOut) {
        resetKnockOutFtn();
        loadMenuOnTrackScreen();
      } else {
        engine().loadScene(scene().buildIndex());  // the next race of the series
      }
      break;
    }
    case RaceMode::kChampionShip:
      continueChampionship();
      break;
    case RaceMode::kQuickRace:
    case RaceMode::kTimeAttack:
    case RaceMode::kTestRide:
      loadMenuOnTrackScreen();
      break;
  }
}

// The next championship track: the first after this one, round the cycle, not yet raced.
void GameController::continueChampionship() {
  // Relies on continueBtnFtn having checked that the store exists.
  engine::SaveStore& s = *store();
  const std::string here = scene().name();
  int current = -1;
  for (int i = 0; i < static_cast<int>(track::kAll.size()); ++i)
    if (track::kAll[i].scene == here) current = i;
  // A scene that is not in the track list changes nothing: no count, no mark, no load.
  if (current < 0) return;
  // The counter stands at 4 during the fifth race, so this makes it 5, and the championship ends
  // with the counter back at 0 and the main menu loaded.
  const int done = addToCounter(s, keys::champTrackNo, 1);
  if (done > 4) {
    set(s, keys::champTrackNo, 0);
    engine().loadScene(game::scene::kMainMenu);
    return;
  }
  set(s, keys::kChampMarks[current], kChampTrackDone);
  // Used only if each of the other tracks is already marked as done.
  std::string_view next = track::kAll[0].scene;
  const int n = static_cast<int>(track::kAll.size());
  // Starts one past the current track and wraps round. With five tracks and current at 3, the
  // order tried is 4, 0, 1, 2, so the track just raced is not looked at.
  for (int step = 1; step < n; ++step) {
    const int i = (current + step) % n;
    if (get(s, keys::kChampMarks[i]) != kChampTrackDone) {
      next = track::kAll[i].scene;
      break;
    }
  }
  engine().loadScene(next);
}

void GameController::resetKnockOutFtn() {
  if (engine::SaveStore* s = store()) resetKnockOutSeries(*s);
}

void GameController::loadMenuOnTrackScreen() {
  // Set before the load, so the menu scene finds the request when it starts.
  menu_requests::isLodtracksShow = true;  // the menu opens on the track screen
  engine().loadScene(game::scene::kMainMenu);
}

// ---- shared pieces --------------------------------------------------------------------------

void GameController::stopTime() {
  engine().time().setTimeScale(0.f);
  setMasterVolume(0.f);
}

void GameController::setMasterVolume(float volume) {
  if (auto* audio = services().get<engine::AudioOutput>()) audio->setMasterVolume(volume);
}

// The host shows an advert; nothing comes back, and a failed call changes nothing here.
void GameController::askForInterstitial(const char* logLine) {
  CallAndroidUtil::GetInstance().CallAndroid(kInterstitial);
  debugLog(logLine);
}

engine::SaveStore* GameController::store() const {
  return services().get<engine::SaveStore>();
}

std::string GameController::storedMode() const {
  const engine::SaveStore* s = store();
  return s ? get(*s, keys::ModeSel) : std::string();
}

const engine::StepTable& GameController::steps() const {
  using G = GameController;
  // Steps are found by these names, and schedule uses the same strings, so renaming "count2" here
  // also means changing the text that count1 passes on. The table is built once and shared by all
  // instances.
  static const engine::StepTable table =
      engine::StepTable::of<G>()
          .add("pauseBtnFtn", &G::pauseBtnFtn)
          .add("PauseFtn", &G::PauseFtn)
          .add("ResumeFtn", &G::ResumeFtn)
          .add("StartCount", &G::StartCount)
          .add("checkTime", &G::checkTime)
          .add("CompleteFtn", &G::CompleteFtn)
          .add("FailFtn", &G::FailFtn)
          .add("closeStatsDlg", &G::closeStatsDlg)
          .add("closeStatsDlgForFail", &G::closeStatsDlgForFail)
          .add("GameStopFtn", &G::GameStopFtn)
          .add("switchPlayerWithCopyPlayer", &G::switchPlayerWithCopyPlayer)
          .add("makeItFalse", &G::makeItFalse)
          .add("RestartFtn", &G::RestartFtn)
          .add("continueBtnFtn", &G::continueBtnFtn)
          .add("resetKnockOutFtn", &G::resetKnockOutFtn)
          .add("MenuFtn", &G::MenuFtn)
          .add("RateUsBtn", &G::RateUsBtn)
          .add("activateStats", &G::activateStats)
          .add("count1", &G::count1)
          .add("count2", &G::count2)
          .add("count3", &G::count3)
          .add("count4", &G::count4);
  return table;
}

}  // namespace game
