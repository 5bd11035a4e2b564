/*
 * Runs the race set-up screen on two kinds of value: counts (laps, opponents), moved by countUp
 * and countDown, and choices (difficulty, mode), moved by walkChoice along a fixed list. The
 * members hold what is on screen, and each step copies its value to a text and the store.
 * nextAfterMode reads the mode back from the store to pick the panels of the second page, and
 * backToMode returns to the first. onStart has to run before the steps, since it gives the members
 * their opening values.
 */
#include "game/frontend/sel_controller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/step_buttons.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {
namespace {

constexpr int kOpeningOpponents = 9;
constexpr int kMaxOpponents = 11;  // the whole field
constexpr int kChampionshipOpponents = 11;

// The order the mode arrows walk.
constexpr std::array<std::string_view, 5> kModeOrder{
    mode::kTestRide, mode::kTimeAttack, mode::kQuickRace, mode::kChampionShip, mode::kKnockOut};

// Position of the value in the list, or 0 when it is not there, so an unknown value counts as the
// first entry and the result is a valid index for a non-empty list. mode::kQuickRace gives 2 in
// kModeOrder.
template <std::size_t N>
int indexIn(const std::array<std::string_view, N>& list, std::string_view value) {
  const auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? 0 : int(it - list.begin());
}

void setText(const engine::Weak<engine::UiText>& text, std::string_view value) {
  if (text) text->setText(value);
}

}  // namespace

// Resets all four choices instead of reading them back, so earlier stored ones are overwritten at
// each start. The texts are filled before the store is looked up and so appear even without one.
// The plus and minus buttons are not touched here and stay as the scene has them.
void selController::onStart() {
  // Lookup of a name before :: skips data members, so laps::kOpening is found although a member is
  // also called laps.
  laps = laps::kOpening;
  opponents = kOpeningOpponents;
  difficulty = difficulty::kEasy;
  mode = mode::kQuickRace;
  setText(lapsText, std::to_string(laps));
  setText(oppText, std::to_string(opponents));
  setText(difficultyText, difficulty);
  setText(modeText, mode);
  engine::SaveStore* store = services().get<engine::SaveStore>();
  if (!store) return;
  set(*store, keys::Laps, laps);
  set(*store, keys::Opponents, opponents);
  set(*store, keys::DifficultySel, difficulty);
  set(*store, keys::ModeSel, mode);
  store->flush();
}

// ---- laps and opponents -----------------------------------------------------------------------

void selController::lapsPlus() {
  countUp(laps, laps::kMax, {laps_plus, laps_minus});
  publishCount(laps, lapsText, keys::Laps, services().get<engine::SaveStore>());
}

void selController::lapsMinus() {
  countDown(laps, {laps_plus, laps_minus});
  publishCount(laps, lapsText, keys::Laps, services().get<engine::SaveStore>());
}

// Steps from the count on screen, not the stored one. From the opening 9, two presses reach 11 and
// hide plus; a third leaves the count alone, yet publishCount still stores 11 again.
void selController::OppPlus() {
  countUp(opponents, kMaxOpponents, {opp_plus, opp_minus});
  publishCount(opponents, oppText, keys::Opponents, services().get<engine::SaveStore>());
}

void selController::OppMinus() {
  countDown(opponents, {opp_plus, opp_minus});
  publishCount(opponents, oppText, keys::Opponents, services().get<engine::SaveStore>());
}

// ---- difficulty and mode ----------------------------------------------------------------------

// One step along `list` from `value`, then into its text and the store, written out at once.
template <std::size_t N>
void selController::walkChoice(std::string& value, const std::array<std::string_view, N>& list,
                               bool up, const StepButtons& buttons, const TextRef& text,
                               const StringKey& key) {
  // The index is worked out from the string each time, so there is no second field to keep in step
  // with it. From quick race at 2, modePlus goes to 3 and then 4, where plus is hidden.
  int i = indexIn(list, value);
  if (up) {
    walkUp(i, int(N), buttons);
  } else {
    walkDown(i, int(N), buttons);
  }
  // The walks stop at both ends, so the index is still inside the list; at an end the same value
  // is simply written again.
  value = list[i];
  setText(text, value);
  if (engine::SaveStore* store = services().get<engine::SaveStore>()) {
    set(*store, key, value);
    store->flush();
  }
}

void selController::difficultyPlus() {
  walkChoice(difficulty, difficulty::kAll, true, {diff_plus, diff_minus}, difficultyText,
             keys::DifficultySel);
}

void selController::difficultyMinus() {
  walkChoice(difficulty, difficulty::kAll, false, {diff_plus, diff_minus}, difficultyText,
             keys::DifficultySel);
}

void selController::modePlus() {
  walkChoice(mode, kModeOrder, true, {mode_plus, mode_minus}, modeText, keys::ModeSel);
}

void selController::modeMinus() {
  walkChoice(mode, kModeOrder, false, {mode_plus, mode_minus}, modeText, keys::ModeSel);
}

// ---- moving between the two pages -------------------------------------------------------------

// The stored mode decides what the second page offers; the count on screen stays as it
// is even where the stored opponents change.
void selController::nextAfterMode() {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  const std::string stored = store ? get(*store, keys::ModeSel) : std::string();
  // A stored mode that isMode rejects leaves the laps, difficulty and opponents panels as they
  // were, but the page still changes below.
  if (isMode(stored)) {
    show(LapsPanel);
    // A test ride offers laps only and stores 0 opponents; a championship adds difficulty and
    // stores 11; the other modes offer all three and leave the stored opponents alone.
    const bool testRide = stored == mode::kTestRide;
    const bool championship = stored == mode::kChampionShip;
    show(diffPanel, !testRide);
    show(OppPanel, !testRide && !championship);
    if (store && testRide) set(*store, keys::Opponents, 0);
    if (store && championship) set(*store, keys::Opponents, kChampionshipOpponents);
  }
  hide(modePanel);
  hide(NextBtn);
  show(playBtn);
  show(BackBtn);
}

void selController::backToMode() {
  show(modePanel);
  show(NextBtn);
  // Hides all three setting panels whatever the mode was, so the next nextAfterMode starts with
  // none left over from another mode. The list holds pointers because a braced list of the
  // references would copy them.
  for (const ObjectRef* o : {&LapsPanel, &diffPanel, &OppPanel, &playBtn, &BackBtn}) hide(*o);
}

void selController::LoadGamePlay() {
  // Loads the first track's scene whatever was chosen; the choices are not passed along here, only
  // stored.
  engine().loadScene(track::kAll[0].scene);
}

const engine::StepTable& selController::steps() const {
  using S = selController;
  static const engine::StepTable table = engine::StepTable::of<S>()
                                             .add("lapsPlus", &S::lapsPlus)
                                             .add("lapsMinus", &S::lapsMinus)
                                             .add("OppPlus", &S::OppPlus)
                                             .add("OppMinus", &S::OppMinus)
                                             .add("difficultyPlus", &S::difficultyPlus)
                                             .add("difficultyMinus", &S::difficultyMinus)
                                             .add("modePlus", &S::modePlus)
                                             .add("modeMinus", &S::modeMinus)
                                             .add("nextAfterMode", &S::nextAfterMode)
                                             .add("backToMode", &S::backToMode)
                                             .add("LoadGamePlay", &S::LoadGamePlay);
  return table;
}

}  // namespace game
