// The race flow in a small headless race scene: the mode table, the countdown, pause and
// resume on the time scale, the back key, Time Attack, records, the panels' host calls,
// and what the buttons after a race load.
#include <algorithm>

#include "engine/core/log.h"
#include "game/state/menu_requests.h"
#include "game/state/vocabulary.h"
#include "tests/game/race/race_fixture.h"

namespace race_test {
namespace {

using game::RacePhase;
namespace keys = game::keys;
namespace mode = game::mode;

// Drives a GameController through a race and checks panels, timer, phase, saved values, log lines
// and host calls. Each test calls startRace, which stores the mode, opponents and laps before
// loading the scene, then either advances real time in 1/60 s frames or calls the controller's
// steps directly. Loading rebuilds the scene, so race, the panels and the count images point to
// new objects after every startRace. The store, audio output, host and log live on across loads,
// so tests that loop over rows clear whatever an earlier row could leave behind.
class RaceFlow : public RaceFixture {
 protected:
  // Names must match those given in the fixture's buildController. Any other name gives nullptr,
  // which the panel table test dereferences unchecked, so a misspelt row crashes instead of
  // failing.
  engine::GameObject* panelNamed(std::string_view name) const {
    for (engine::GameObject* p : {pausePanel, compPanel, failPanel})
      if (p->name() == name) return p;
    return nullptr;
  }
};

// One mode and what the scene should show about 2.1 s after loading.
struct ModeRow {
  std::string_view mode;
  bool startList;
  bool countdown;
  // The clock has not started at that point, so this is the mode's starting value.
  float timer;
  bool timerPanel;
  std::string_view series;  // "isKnockOut" afterwards
  RacePhase phase;
};

// The two runs bracket the two second mark: nothing is up at 1.9 s, and the mode's own step has
// happened by 2.1 s. "Sprint" is a mode with neither a start list nor a countdown, so its race
// stays in kWaiting.
TEST_F(RaceFlow, WhatEachModeDoesTwoSecondsIn) {
  const ModeRow rows[] = {
      {mode::kQuickRace, true, false, 0.f, true, "", RacePhase::kStartList},
      {mode::kChampionShip, true, false, 0.f, true, "", RacePhase::kStartList},
      {mode::kKnockOut, true, false, 0.f, true, game::series::kContinue, RacePhase::kStartList},
      {mode::kTimeAttack, false, true, 20.f, true, "", RacePhase::kCountdown},
      {mode::kTestRide, false, true, 20.f, false, "", RacePhase::kCountdown},
      {"Sprint", false, false, 20.f, true, "", RacePhase::kWaiting},
  };
  for (const ModeRow& row : rows) {
    SCOPED_TRACE(std::string(row.mode));
    // The store survives the reload, so the mark written by the knock-out row would otherwise show
    // up in the Time Attack row, which expects it empty.
    game::set(*store, keys::isKnockOut, "");
    startRace(row.mode);
    run(1.9f);
    EXPECT_FALSE(statPanel->activeSelf());
    EXPECT_FALSE(counts[0]->activeSelf());
    run(0.2f);
    EXPECT_EQ(statPanel->activeSelf(), row.startList);
    EXPECT_EQ(counts[0]->activeSelf(), row.countdown);
    EXPECT_FLOAT_EQ(race->timer, row.timer);
    EXPECT_EQ(timerPanel->activeSelf(), row.timerPanel);
    EXPECT_EQ(game::get(*store, keys::isKnockOut), row.series);
    EXPECT_EQ(race->phase(), row.phase);
    EXPECT_FALSE(control->activeSelf());
  }
}

// Polls every frame and keeps the first time each step is seen, with -1 meaning not yet. The loop
// ends at 7 s, a second after the last step is due.
TEST_F(RaceFlow, CountdownShowsOneImageASecondThenTheControls) {
  startRace(mode::kTimeAttack, 2);
  std::array<double, 5> shownAt{-1, -1, -1, -1, -1};  // the four images, then control
  while (engine.time().timeSinceSceneLoaded() < 7.0) {
    frames(1);
    const double now = engine.time().timeSinceSceneLoaded();
    int showing = 0;
    for (int i = 0; i < 4; ++i) {
      if (!counts[i]->activeSelf()) continue;
      ++showing;
      if (shownAt[i] < 0) shownAt[i] = now;
    }
    // None is allowed as well as one: no image is up before 2 s or after the controls appear.
    EXPECT_LE(showing, 1) << "at " << now;
    if (control->activeSelf() && shownAt[4] < 0) shownAt[4] = now;
    if (shownAt[4] < 0) {
      EXPECT_FALSE(control->activeSelf());
    }
  }
  // Index 0 to 3 are the images at 2, 3, 4 and 5 s, and index 4 is the controls at 6 s. The
  // tolerance is three frames.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(shownAt[i], 2.0 + i, 0.05) << "step " << i;
  EXPECT_EQ(race->phase(), RacePhase::kRunning);
  // The opponents set off as the controls come on; the player has no launch.
  for (int j = 0; j < 2; ++j) EXPECT_EQ(opponents[j]->launches, 1);
  EXPECT_EQ(opponents[2]->launches, 0);
}

TEST_F(RaceFlow, PauseStopsTimeAndTheResumeCountdownRunsWhileItStandsStill) {
  startRace(mode::kQuickRace);
  run(2.1f);
  race->StartCount();  // the start list's start button
  // Four images of one second each, plus a margin. The back key is ignored until the controls are
  // up, hence the assertion before the tap.
  run(4.2f);
  ASSERT_TRUE(control->activeSelf());
  tap("escape");
  EXPECT_EQ(race->phase(), RacePhase::kPaused);
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 0.f);
  EXPECT_FLOAT_EQ(audio.masterVolume(), 0.f);
  const float pausedAt = race->timer;
  run(3.f);
  EXPECT_FLOAT_EQ(race->timer, pausedAt);

  tap("escape");  // the back key resumes from the pause panel
  EXPECT_FALSE(pausePanel->activeSelf());
  EXPECT_TRUE(resume[0]->activeSelf());
  // Sound returns as soon as the resume begins, while the time scale stays at 0 until the last
  // image has ended.
  EXPECT_FLOAT_EQ(audio.masterVolume(), 1.f);
  // Each image lasts 0.5 s of real time, so "GO" is up from 1.5 s to 2.0 s. This run stops inside
  // that span and the next 0.3 s passes its end.
  run(1.8f);  // "3", "2", "1" and most of "GO", all at time scale 0
  EXPECT_FLOAT_EQ(timeScale(), 0.f);
  EXPECT_TRUE(resume[3]->activeSelf());
  run(0.3f);
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
  for (auto* step : resume) EXPECT_FALSE(step->activeSelf());
  EXPECT_EQ(race->phase(), RacePhase::kRunning);
  run(1.f);
  EXPECT_GT(race->timer, pausedAt + 0.9f);
}

// Pausing at 3.5 s leaves count2, due at 4 s, half a second to wait. Neither the 5 s pause nor the
// 2 s resume countdown may use that up. The 2.1 s run spends about 0.1 s of it, and the last 0.6 s
// covers the rest. The pause goes through the button's method because the back key does nothing
// during the countdown.
TEST_F(RaceFlow, ScheduledStepsWaitWhilePaused) {
  startRace(mode::kTimeAttack);
  run(3.5f);
  ASSERT_TRUE(counts[1]->activeSelf());
  race->pauseBtnFtn();
  run(5.f);
  EXPECT_TRUE(counts[1]->activeSelf());
  EXPECT_FALSE(counts[2]->activeSelf());
  race->ResumeFtn();
  run(2.1f);  // the resume countdown
  EXPECT_TRUE(counts[1]->activeSelf());
  run(0.6f);  // the half second count2 still had to wait
  EXPECT_TRUE(counts[2]->activeSelf());
}

// At 0.7 s the second of the four resume images is up and about 1.3 s remain. The 3 s run outlasts
// that, so a countdown left running would have set the time scale back to 1.
TEST_F(RaceFlow, PausingDuringTheResumeCountdownCallsItOff) {
  startRace(mode::kTimeAttack);
  run(6.2f);
  race->PauseFtn();
  race->ResumeFtn();
  run(0.7f);
  race->PauseFtn();
  run(3.f);
  EXPECT_FLOAT_EQ(timeScale(), 0.f);
  EXPECT_TRUE(pausePanel->activeSelf());
  for (auto* step : resume) EXPECT_FALSE(step->activeSelf());
}

TEST_F(RaceFlow, BackKeyDoesNothingWhileTheControlsAreHidden) {
  startRace(mode::kQuickRace);
  run(2.1f);  // start list
  tap("escape");
  race->StartCount();
  run(1.5f);  // countdown
  tap("escape");
  EXPECT_FALSE(pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
  // "zt" is the line logged when the pause panel opens, so its absence, with no host call, shows
  // that neither tap got as far as pausing.
  EXPECT_FALSE(engine.log().contains("zt"));
  EXPECT_TRUE(host.calls().empty());
}

TEST_F(RaceFlow, TimeAttackEliminatesThePlayerWhenLastAndFailsTwoSecondsLater) {
  startRace(mode::kTimeAttack);
  // The clock starts with the controls at 6 s and runs out at about 26 s. This stops at 25.9 s
  // with about 0.1 s left, which already reads "00:00" because the display drops fractions.
  run(6.1f + 19.8f);  // countdown, then most of the 20 s
  EXPECT_FALSE(eliminated->activeSelf());
  EXPECT_EQ(textOf(timerText), "00:00");
  run(0.2f);
  EXPECT_TRUE(eliminated->activeSelf());
  EXPECT_EQ(textOf(eliminatedLabel), "You Are Eliminated...");
  // The clock is refilled rather than left at zero, and the tolerance covers the fraction of a
  // second it has run since.
  EXPECT_NEAR(race->timer, 11.f, 0.2f);  // then counting down again
  EXPECT_TRUE(player->activeSelf());
  run(1.9f);
  EXPECT_FALSE(failPanel->activeSelf());
  run(0.2f);
  EXPECT_TRUE(failPanel->activeSelf());
  EXPECT_EQ(race->phase(), RacePhase::kFailed);
  EXPECT_FLOAT_EQ(timeScale(), 0.f);
  EXPECT_TRUE(eliminated->activeSelf());  // its 3 s wait too
}

// Completing does not stop time in Time Attack, so the elimination label's 3 s wait can finish and
// hide it. In the failing case above, time stops first and the label stays up.
TEST_F(RaceFlow, TimeAttackCompletesTwoSecondsAfterTheLastOpponentGoes) {
  startRace(mode::kTimeAttack, 1);
  rideTo(3);  // ahead of Anderson, who has not moved
  run(6.1f + 20.1f);
  EXPECT_EQ(textOf(eliminatedLabel), "Anderson Eliminated...");
  EXPECT_FALSE(positions->allRaceBikes[1]->activeSelf());
  run(3.f);
  EXPECT_FALSE(eliminated->activeSelf());
  EXPECT_TRUE(compPanel->activeSelf());
  EXPECT_TRUE(race->isComplete);
  EXPECT_TRUE(engine.log().contains("cg"));
}

// checkTime stores the timer and then zeroes it. The first call saves the untouched starting value
// of 20; as nothing runs the timer again, the second call finds 0, which beats 20 and replaces it.
TEST_F(RaceFlow, TestRideFirstRecordIsTwentySecondsThenEveryLapStoresZero) {
  startRace(mode::kTestRide);
  run(8.f);
  const auto key = game::recordKey("Guest", mode::kTestRide, "GamePlay");
  ASSERT_EQ(key.name, "GuestTest RideGamePlay");
  EXPECT_FLOAT_EQ(race->timer, 20.f);  // the timer never runs
  race->checkTime();
  EXPECT_FLOAT_EQ(game::get(*store, key), 20.f);
  EXPECT_EQ(textOf(recordText), "00m:20s");
  race->checkTime();
  EXPECT_FLOAT_EQ(game::get(*store, key), 0.f);
  EXPECT_EQ(textOf(recordText), "00m:00s");
}

// The limit itself is refused: 1000 stores nothing, 999 does. A refused lap still resets the
// timer, so the next one starts from zero.
TEST_F(RaceFlow, ALapOfAThousandSecondsNeverSetsAFirstRecord) {
  for (float lap : {1000.f, 1500.f}) {
    startRace(mode::kQuickRace, 0, 3, "GamePlay 1");
    race->timer = lap;
    race->checkTime();
    EXPECT_FALSE(store->hasKey("GuestQuick RaceGamePlay 1")) << lap;
    EXPECT_FLOAT_EQ(race->timer, 0.f);
  }
  race->timer = 999.f;
  race->checkTime();
  EXPECT_FLOAT_EQ(store->getFloat("GuestQuick RaceGamePlay 1"), 999.f);
}

// The total is 40 + 35 = 75 over two finishes, while the record keeps only the better lap, 35. The
// timer is set before each call because checkTime resets it.
TEST_F(RaceFlow, ChampionshipLapsAddUpTheTotals) {
  startRace(mode::kChampionShip);
  race->timer = 40.f;
  race->checkTime();
  race->timer = 35.f;
  race->checkTime();
  EXPECT_FLOAT_EQ(game::get(*store, game::totalTimeKey("Guest")), 75.f);
  EXPECT_EQ(game::get(*store, game::finishLinesKey("Guest")), 2);
  EXPECT_FLOAT_EQ(game::get(*store, game::recordKey("Guest", mode::kChampionShip, "GamePlay")),
                  35.f);
}

// One controller step, called by name through callStep, with the panel and log line it should
// produce.
struct PanelRow {
  std::string_view mode;
  const char* step;
  const char* panel;
  const char* log;
  // False only for completing a Time Attack, where time goes on under the panel.
  bool stopsTime;
};

TEST_F(RaceFlow, PanelsAskTheHostForAnAdvertThenWriteTheirLogLine) {
  const PanelRow rows[] = {
      {mode::kQuickRace, "PauseFtn", "pausePanel", "zt", true},
      {mode::kQuickRace, "pauseBtnFtn", "pausePanel", "zt", true},
      {mode::kTimeAttack, "FailFtn", "failPanel", "sb", true},
      {mode::kQuickRace, "closeStatsDlg", "compPanel", "cg", true},
      {mode::kQuickRace, "closeStatsDlgForFail", "failPanel", "sb", true},
      {mode::kTimeAttack, "CompleteFtn", "compPanel", "cg", false},
      {mode::kTestRide, "CompleteFtn", "compPanel", "cg", true},
  };
  host.failMethod("chaping", "no activity");  // a failed call changes nothing
  for (const PanelRow& row : rows) {
    SCOPED_TRACE(std::string(row.mode) + " " + row.step);
    startRace(row.mode);
    run(0.1f);
    // Drops calls, noted counts and log lines from loading, so that the single call and index 0
    // below belong to this step.
    host.takeCalls();
    host.linesAtCall.clear();
    engine.log().clear();
    ASSERT_TRUE(race->callStep(row.step));
    const auto calls = host.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "chaping");
    EXPECT_TRUE(calls[0].args.empty());
    // The host noted the log's length when it was called. With an empty log that is 0, and one
    // line follows. Had the line been written before the call, the note would be 1 with still only
    // 1 line present, and this would fail.
    ASSERT_EQ(engine.log().lines().size(), host.linesAtCall[0] + 1);
    EXPECT_EQ(engine.log().lines().back(), row.log);
    EXPECT_TRUE(panelNamed(row.panel)->activeSelf());
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.f);
    // The Time Attack completion row expects 1 although the row before it left time stopped, so
    // this also relies on the reload restoring the time scale.
    EXPECT_FLOAT_EQ(timeScale(), row.stopsTime ? 0.f : 1.f);
  }
}

// In this mode finishing leads to the standings first. The completion panel, with its host call
// and log line, comes only from closeStatsDlg, as the table above shows.
TEST_F(RaceFlow, QuickRaceFinishShowsTheStandingsAndHandsOverToTheCopy) {
  startRace(mode::kQuickRace);
  run(0.1f);
  race->CompleteFtn();
  EXPECT_TRUE(race->isComplete);
  EXPECT_TRUE(statPanel->activeSelf());
  EXPECT_FALSE(compPanel->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(host.calls().empty());
  EXPECT_FLOAT_EQ(audio.masterVolume(), 0.f);
  EXPECT_FLOAT_EQ(timeScale(), 1.f);  // the copy rides on under the standings
}

// The first press uses the address set by the fixture and must open. The whole list is compared at
// the end, so a single extra opening from the loop would fail.
TEST_F(RaceFlow, RateUsOpensOnlyAWebAddress) {
  startRace(mode::kQuickRace);
  race->RateUsBtn();
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", ""}) {
    race->storePageUrl = bad;
    race->RateUsBtn();
  }
  EXPECT_EQ(urls.opened, std::vector<std::string>{"https://example.org/spindrift"});
}

// The stored state before the button is pressed, and the scene and state expected after it.
struct ContinueRow {
  std::string_view mode;
  std::string_view scene;
  int champTrackNo;
  int opponents;
  std::string_view loads;
  int champTrackNoAfter;
  bool trackScreen;  // the menu is asked to open on the track screen
};

// Championship tracks wrap round, so "GamePlay 4" leads to "GamePlay". With champTrackNo at 4 the
// series is over: the menu loads and the count returns to 0. A knock-out repeats its track until
// one opponent is left, then goes to the menu.
TEST_F(RaceFlow, ContinueLoadsTheNextRaceOrTheMenu) {
  const ContinueRow rows[] = {
      {mode::kChampionShip, "GamePlay 2", 0, 3, "GamePlay 3", 1, false},
      {mode::kChampionShip, "GamePlay 4", 1, 3, "GamePlay", 2, false},
      {mode::kChampionShip, "GamePlay", 4, 3, "MainMenu", 0, false},
      {mode::kKnockOut, "GamePlay 1", 0, 3, "GamePlay 1", 0, false},
      {mode::kKnockOut, "GamePlay 1", 0, 1, "MainMenu", 0, true},
      {mode::kQuickRace, "GamePlay", 0, 3, "MainMenu", 0, true},
      {mode::kTestRide, "GamePlay", 0, 0, "MainMenu", 0, true},
  };
  for (const ContinueRow& row : rows) {
    SCOPED_TRACE(std::string(row.mode) + " from " + std::string(row.scene));
    // Continuing a championship marks the track just raced as done, and marked tracks are skipped.
    // Without this, one row's mark could change where a later row goes.
    for (const auto& mark : keys::kChampMarks) game::set(*store, mark, "");
    game::set(*store, keys::champTrackNo, row.champTrackNo);
    startRace(row.mode, row.opponents, 3, row.scene);
    game::set(*store, keys::Opponents, row.opponents);  // as the positions left it
    // This flag is static and outlives the scene, so a true left by one row would hide a missing
    // request, or fail a row that expects false.
    game::menu_requests::isLodtracksShow = false;
    race->continueBtnFtn();
    // The button only requests the load; the next frame carries it out.
    frames(1);
    EXPECT_EQ(engine.scene()->name(), row.loads);
    EXPECT_EQ(game::get(*store, keys::champTrackNo), row.champTrackNoAfter);
    EXPECT_EQ(game::menu_requests::isLodtracksShow, row.trackScreen);
  }
  game::menu_requests::isLodtracksShow = false;
  // The knock-out final reset the series.
  EXPECT_EQ(game::get(*store, game::knockOutMarkKey("Hector")), game::knockout_mark::kNothing);
}

// From "GamePlay 2" the next two tracks are already marked, so the search passes both and wraps to
// "GamePlay". The track just raced gets its own mark on the way.
TEST_F(RaceFlow, ChampionshipSkipsTracksAlreadyRaced) {
  game::set(*store, keys::GamePlay3, game::kChampTrackDone);
  game::set(*store, keys::GamePlay4, game::kChampTrackDone);
  startRace(mode::kChampionShip, 3, 3, "GamePlay 2");
  race->continueBtnFtn();
  frames(1);
  EXPECT_EQ(engine.scene()->name(), "GamePlay");
  EXPECT_EQ(game::get(*store, keys::GamePlay2), game::kChampTrackDone);
}

// Uses a scene other than startRace's default, so a restart that fell back to "GamePlay" would be
// noticed.
TEST_F(RaceFlow, RestartLoadsTheSameSceneAgainAndResetsTimeAndVolume) {
  startRace(mode::kTestRide, 0, 3, "GamePlay 3");
  race->GameStopFtn();
  race->RestartFtn();
  frames(1);
  EXPECT_EQ(engine.scene()->name(), "GamePlay 3");
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
  EXPECT_FLOAT_EQ(audio.masterVolume(), 1.f);
}

}  // namespace
}  // namespace race_test
