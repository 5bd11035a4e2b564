/*
 * Turns the stored race mode into the track screen's opening laps, opponents and panels, then
 * writes the choices made there back to the save store. LodChecker runs on enabling: it lights the
 * difficulty mark first and applies the mode's row of kModeRules second, which for a known mode
 * also overwrites the stored laps and opponents. The choice steps change a count, a mark or the
 * preview on view, store the result and click. The track arrows find the current track by asking
 * which preview is on view, since no member holds its index.
 */
#include "game/frontend/lod_track_sel.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_button.h"
#include "game/frontend/main_scene_handler.h"
#include "game/frontend/menu_clicks.h"
#include "game/frontend/menu_input.h"
#include "game/frontend/step_buttons.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {
namespace {

constexpr int kMaxOpponents = 9;  // the track screen offers fewer riders than the grid holds

// What the track screen offers in each mode: the opening laps and opponents, which
// panels' buttons take presses, and which panels come on view (the laps panel always).
struct ModeRules {
  std::string_view mode;
  int laps;
  int opponents;
  bool lapsButtons;
  bool diffButtons;
  bool oppButtons;
  bool showDiff;
  bool showOpp;
};

// clang-format off
constexpr ModeRules kModeRules[] = {
    //                                                 buttons take presses  panels shown
    //  mode              laps                       opp  laps   diff   opp    diff   opp
    {mode::kTestRide,     laps::kOpening,            0,   true,  false, false, false, false},
    {mode::kTimeAttack,   laps::kOpeningTimeAttack,  9,   false, false, true,  true,  true},
    {mode::kQuickRace,    laps::kOpening,            9,   true,  true,  true,  true,  true},
    {mode::kChampionShip, laps::kOpening,            9,   true,  true,  true,  true,  false},
    {mode::kKnockOut,     laps::kOpening,            9,   true,  true,  true,  true,  true},
};
// clang-format on

const ModeRules* rulesFor(std::string_view mode) {
  for (const ModeRules& r : kModeRules)
    if (r.mode == mode) return &r;
  return nullptr;
}

void setButtonsInteractable(const engine::Weak<engine::GameObject>& panel, bool on) {
  if (!panel) return;
  for (engine::UiButton* b : panel->getComponentsInChildren<engine::UiButton>(true))
    b->setInteractable(on);
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------

void LodTrackSel::onEnabled() {
  LodChecker();
}

// Only after the first LodChecker: the marks and previews stay as LodChecker left them.
void LodTrackSel::onStart() {
  if (engine::SaveStore* store = services().get<engine::SaveStore>()) {
    set(*store, keys::DifficultySel, difficulty::kEasy);
    set(*store, keys::Tracks, track::kFirst);
  }
}

// The order matters for a test ride: applyModeRules hides the three difficulty marks, and
// showDifficultyMarks run after it would light one again.
void LodTrackSel::LodChecker() {
  showDifficultyMarks();
  applyModeRules();
}

void LodTrackSel::showDifficultyMarks() {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  const std::string stored = store ? get(*store, keys::DifficultySel) : std::string();
  // The position found in difficulty::kAll is also the index of the mark to light. When the stored
  // text matches no entry, the loop runs out and easy is both stored and marked.
  for (int i = 0; i < int(difficulty::kAll.size()); ++i)
    if (stored == difficulty::kAll[i]) return markDifficulty(i);
  if (store) set(*store, keys::DifficultySel, difficulty::kEasy);
  markDifficulty(0);
}

void LodTrackSel::applyModeRules() {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  // The mode's text is a temporary that ends with this statement. The pointer stays valid all the
  // same, because it points into the static kModeRules and not into that text.
  const ModeRules* rules = rulesFor(store ? get(*store, keys::ModeSel) : std::string());
  if (!rules) return;  // a mode the game does not know leaves the screen as it was
  laps = rules->laps;
  opponents = rules->opponents;
  if (lapsText) lapsText->setText(std::to_string(laps));
  if (oppText) oppText->setText(std::to_string(opponents));
  // Stored at once, so a player who presses none of the plus and minus buttons still leaves the
  // mode's own counts in the store.
  if (store) {
    set(*store, keys::Laps, laps);
    set(*store, keys::Opponents, opponents);
  }
  setButtonsInteractable(LapsPanel, rules->lapsButtons);
  setButtonsInteractable(diffPanel, rules->diffButtons);
  setButtonsInteractable(OppPanel, rules->oppButtons);
  show(LapsPanel);
  // A false rule leaves the panel as it stands and does not hide it.
  if (rules->showDiff) show(diffPanel);
  if (rules->showOpp) show(OppPanel);
  if (rules->mode == mode::kTestRide) {
    for (const ObjectRef* mark : {&easySelct, &mediumSelct, &hardSelct}) hide(*mark);
    if (store) set(*store, keys::Opponents, 0);
  }
}

// ---- difficulty -------------------------------------------------------------------------------

void LodTrackSel::markDifficulty(int chosen) {
  // The order here ties each mark to its place in difficulty::kAll: easySel passes 0, so index 0
  // has to be easySelct. Reordering one list without the other would light a mark that differs
  // from the stored difficulty.
  const ObjectRef* marks[] = {&easySelct, &mediumSelct, &hardSelct};
  for (int i = 0; i < 3; ++i) show(*marks[i], i == chosen);
}

void LodTrackSel::chooseDifficulty(int chosen) {
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, keys::DifficultySel, difficulty::kAll[chosen]);
  markDifficulty(chosen);
  menuClickYes();
}

void LodTrackSel::easySel() {
  chooseDifficulty(0);
}
void LodTrackSel::mediumSel() {
  chooseDifficulty(1);
}
void LodTrackSel::hardSel() {
  chooseDifficulty(2);
}

// ---- tracks -----------------------------------------------------------------------------------

std::array<const LodTrackSel::ObjectRef*, 5> LodTrackSel::previews() const {
  // The order is that of track::kAll, as showTrack uses one index for both the preview and the
  // stored name. Pointers are returned, so the callers work on the members themselves.
  return {&track1, &track2, &track3, &track4, &track5};
}

void LodTrackSel::showTrack(int index) {
  const auto all = previews();
  for (int i = 0; i < int(all.size()); ++i) show(*all[i], i == index);
  if (engine::SaveStore* store = services().get<engine::SaveStore>())
    set(*store, keys::Tracks, track::kAll[index].name);
}

// The first preview on view decides; none of the first four on view changes nothing.
void LodTrackSel::trackNextFtn() {
  // With the third preview on view, i is 2: the fourth is shown and trackNext stays, as 3 is below
  // 4. From the fourth, i + 1 is 4, the last index, so the fifth is shown and trackNext is hidden.
  const auto all = previews();
  const int last = int(all.size()) - 1;
  for (int i = 0; i < last; ++i) {
    if (!isShown(*all[i])) continue;
    showTrack(i + 1);
    show(trackNext, i + 1 < last);
    show(trackPrev);
    // Needed: showTrack has just put preview i + 1 on view, so the next turn of the loop would
    // find it and step again, running on to the last track.
    break;
  }
  menuClickYes();
}

void LodTrackSel::trackPrevFtn() {
  const auto all = previews();
  // Starts at 1 because nothing comes before the first preview. From the second, i - 1 is 0, so
  // the first track is shown and trackPrev is hidden.
  for (int i = 1; i < int(all.size()); ++i) {
    if (!isShown(*all[i])) continue;
    showTrack(i - 1);
    show(trackNext);
    show(trackPrev, i - 1 > 0);
    break;
  }
  menuClickYes();
}

// ---- laps and opponents -----------------------------------------------------------------------

void LodTrackSel::lapsPlus() {
  countUp(laps, laps::kMax, {laps_plus, laps_minus});
  // Runs after every press, whatever countUp did with the count, so the text and the store are
  // handed the member's current value each time.
  publishCount(laps, lapsText, keys::Laps, services().get<engine::SaveStore>());
  menuClickYes();
}

void LodTrackSel::lapsMinus() {
  countDown(laps, {laps_plus, laps_minus});
  publishCount(laps, lapsText, keys::Laps, services().get<engine::SaveStore>());
  menuClickYes();
}

void LodTrackSel::OppPlus() {
  // Every mode but the test ride opens with 9 opponents, which is already this limit.
  countUp(opponents, kMaxOpponents, {opp_plus, opp_minus});
  publishCount(opponents, oppText, keys::Opponents, services().get<engine::SaveStore>());
  menuClickYes();
}

void LodTrackSel::OppMinus() {
  countDown(opponents, {opp_plus, opp_minus});
  publishCount(opponents, oppText, keys::Opponents, services().get<engine::SaveStore>());
  menuClickYes();
}

// ---- leaving ------------------------------------------------------------------------------------

void LodTrackSel::playbtnFtn() {
  // Without a panel switcher the press only clicks and this screen stays.
  if (mainSceneHandler* panels = mainSceneHandler::instance.get()) panels->activeGaragePlayer();
  menuClickYes();
}

void LodTrackSel::frameStep() {
  if (!backKeyReleased(services())) return;
  if (mainSceneHandler* panels = mainSceneHandler::instance.get()) panels->activeMenu();
}

const engine::StepTable& LodTrackSel::steps() const {
  using L = LodTrackSel;
  // Built on the first call and shared by all instances. The texts are the names the steps are
  // known by, so renaming a method does not rename its step.
  static const engine::StepTable table = engine::StepTable::of<L>()
                                             .add("LodChecker", &L::LodChecker)
                                             .add("trackNextFtn", &L::trackNextFtn)
                                             .add("trackPrevFtn", &L::trackPrevFtn)
                                             .add("lapsPlus", &L::lapsPlus)
                                             .add("lapsMinus", &L::lapsMinus)
                                             .add("OppPlus", &L::OppPlus)
                                             .add("OppMinus", &L::OppMinus)
                                             .add("easySel", &L::easySel)
                                             .add("mediumSel", &L::mediumSel)
                                             .add("hardSel", &L::hardSel)
                                             .add("playbtnFtn", &L::playbtnFtn);
  return table;
}

}  // namespace game
