// The race flow: one GameController per race scene runs one race from the scene's start
// to the result panels — start list or countdown, the timer and the player's records,
// pause and resume, the complete, fail and pause panels, restart, menu and rate-us.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/craft/craft_race_links.h"
#include "game/tracking/tracking_race_links.h"

namespace engine {
class AudioSource;
class GameObject;
class SaveStore;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

enum class RaceMode;

// Where the race stands. The scene's objects (control, the panels) carry the rules; the
// phase is the summary that tests, the autopilot and the runners read.
enum class RacePhase {
  kWaiting,    // the first 2 s after the scene starts, or a mode the game does not know
  kStartList,  // the start list is on view; its start button starts the countdown
  kCountdown,  // the four count images, one a second; control hidden
  kRunning,    // control shown: the timer runs and the back key pauses
  kPaused,     // the pause panel, time stopped and silent
  kResuming,   // the resume countdown, playing while time stands still
  kStandings,  // the race is over: the standings, while the copy rides on; their button
               // leads to complete or failed
  kComplete,   // the player finished, or outlasted every opponent
  kFailed,     // the fail panel
};

// It answers the craft and the race tracking through their race links, registered as it
// starts, so neither names the race flow.
class GameController : public engine::ComponentOf<GameController>,
                       public CraftRaceLinks,
                       public TrackingRaceLinks {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;
  using TextRef = engine::Weak<engine::UiText>;

  static inline engine::Weak<GameController> instance;

  float timer = 0.f;
  std::string timerFormatted;
  engine::Weak<engine::AudioSource> waterSound;
  ObjectRef playerSplashes;
  ObjectRef nitroBar;
  ObjectRef control;
  ObjectRef pausePanel;
  ObjectRef compPanel;
  ObjectRef failPanel;
  ObjectRef countAtResume;
  ObjectRef timerText;
  ObjectRef recordText;
  ObjectRef EliminatedNameText;
  ObjectRef statPanel;
  ObjectRef playerObject;
  ObjectRef playerCamera;
  ObjectRef playerCopyObj;
  ObjectRef copyCam;
  ObjectRef miniMapCam;
  std::array<ObjectRef, 4> Count;
  std::vector<ObjectRef> opponentSplashes;
  bool isComplete = false;
  TextRef bestTime;
  TextRef playerName1;
  TextRef playerName2;
  // The game's store page, from the settings; RateUsBtn opens only a web address.
  std::string storePageUrl;
  // The player's own pause keys, from the bindings: they pause and resume as the back key
  // does, and the back key (Escape, a gamepad's B, Start and Back) always does too.
  std::vector<std::string> pauseKeys;

  RacePhase phase() const { return phase_; }

  // ---- public steps ----
  void pauseBtnFtn();
  void PauseFtn();
  void ResumeFtn();
  void StartCount();
  void checkTime();
  void CompleteFtn();
  void FailFtn();
  void closeStatsDlg();
  void closeStatsDlgForFail();
  void GameStopFtn();
  void switchPlayerWithCopyPlayer();
  void makeItFalse();
  void RestartFtn();
  void continueBtnFtn();
  void resetKnockOutFtn();
  void MenuFtn();
  void RateUsBtn();
  // Scheduled: the start list or the countdown 2 s in, and the countdown's steps.
  void activateStats();
  void count1();
  void count2();
  void count3();
  void count4();

  const engine::StepTable& steps() const override;

 protected:
  void onCreate() override;
  void onStart() override;
  void frameStep() override;

 private:
  // ---- frame step, one stage each ----
  void showRiderName();
  void readBackKey();
  void runTimer();
  void eliminateOnTimeout();

  // ---- CraftRaceLinks ----
  engine::UiImage* nitroBarImage() const override;
  engine::GameObject* playerSplashTrail() const override;
  engine::AudioSource* waterSoundSource() const override;
  bool waitingForStart() const override;

  // ---- TrackingRaceLinks ----
  bool raceComplete() const override;
  void timeLap() override;
  void completeRace() override;
  void failRace() override;
  void showStatPanel(bool shown) override;

  // ---- shared pieces ----
  void enter(RacePhase phase);
  void countStep(int hide, int show, const char* next);
  void launchRiders();
  void creditReward();
  void stopTime();
  void setMasterVolume(float volume);
  void askForInterstitial(const char* logLine);
  void showTimer();
  engine::GameObject* timerPanel() const;
  bool raceRunning() const;
  engine::SaveStore* store() const;
  std::string storedMode() const;
  void loadMenuOnTrackScreen();
  void continueChampionship();

  RacePhase phase_ = RacePhase::kWaiting;
};

}  // namespace game
