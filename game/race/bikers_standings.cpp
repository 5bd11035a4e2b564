/*
 * Fills the standings table from the save store and the live riding order, and decides where the
 * panel's button leads. startUpSettings is the hub: run at the start, at each showing and then on
 * a timer while the panel is live, it redraws the rows, works out the championship and freezes the
 * order once the race is complete. A rider's row is its index in PosCalculator's list, while its
 * saved marks and times are keyed by its name. GameController's isComplete switches the panel from
 * start list to result, and the button from starting the count to closing the race.
 */
#include "game/race/bikers_standings.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/core/clone_map.h"
#include "engine/core/display_settings.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/core/scene.h"
#include "engine/core/text_table.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/race/game_controller.h"
#include "game/race/race_clock.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"
#include "game/tracking/pos_calculator.h"

namespace game {
namespace {

constexpr int kPodium = 3;  // the last place that leads to the complete panel

// Gives null for an index past the list as well as for an object that is gone, so the text and
// flag lists may be shorter than totalRacers.
template <class T>
T* at(const std::vector<engine::Weak<T>>& refs, int i) {
  return i >= 0 && i < static_cast<int>(refs.size()) ? refs[i].get() : nullptr;
}

}  // namespace

// ---- start and refresh ----------------------------------------------------------------------

float bikersStandings::startBtnDelay(int opponents) {
  // The wait grows in steps with the field: 5 opponents give 1.5 s, 6 give 1.9 s and 9 give 2.7 s.
  if (opponents <= 5) return 1.5f;
  if (opponents <= 8) return 1.9f;
  return 2.7f;
}

void bikersStandings::onStart() {
  helpPos = false;
  startUpSettings();
  const engine::SaveStore* s = store();
  hide(startBtn);
  // Without a save store the field counts as 0 opponents, which gives the shortest wait.
  schedule("showStartBtn", startBtnDelay(s ? get(*s, keys::Opponents) : 0));
}

void bikersStandings::onEnabled() {
  // The old mark has to go before the refresh, or the player's row would be drawn as knocked out.
  if (engine::SaveStore* s = store()) clearPlayersOldMark(*s);
  startUpSettings();
}

void bikersStandings::showStartBtn() {
  show(startBtn);
}

void bikersStandings::startUpSettings() {
  engine::SaveStore* s = store();
  if (!s) return;
  const std::string modeName = get(*s, keys::ModeSel);
  const bool knockOut = modeName == mode::kKnockOut;
  // The rows come before the freeze below: in a finished knock-out race this call also marks the
  // last rider, and the frozen order then keeps later refreshes on that same rider.
  fillRows(*s, knockOut);
  if (modeName == mode::kChampionShip) TotalChampTime();
  // One chain of refreshes while the table is on view: showing it again restarts the
  // chain rather than adding a second one.
  cancel("startUpSettings");
  if (isLive()) schedule("startUpSettings", kRefreshInterval);
  if (raceComplete()) freezePositions();
}

// A rider who is on the start list of a knock-out race is in the series, whatever an
// earlier series left under the player's name (the series reset clears only the
// opponents' marks).
void bikersStandings::clearPlayersOldMark(engine::SaveStore& s) {
  // After the finish the mark is this race's own result, so showing the panel again must not wipe
  // it.
  if (get(s, keys::ModeSel) != mode::kKnockOut || raceComplete()) return;
  const RiderStringKey mark = knockOutMarkKey(get(s, keys::playerNamee));
  if (get(s, mark) == knockout_mark::kKnockOut) set(s, mark, knockout_mark::kNothing);
}

// ---- the rows ---------------------------------------------------------------------------------

void bikersStandings::fillRows(engine::SaveStore& s, bool knockOut) {
  // The scene's own row colours are taken before colourRow first tints a row, since it needs them
  // to undo the tint. They are read again only if the number of rows changes.
  if (rowColours_.size() != totalRacers.size()) {
    rowColours_.clear();
    for (const ObjectRef& row : totalRacers) {
      const auto* image = componentOf<engine::UiImage>(row);
      rowColours_.push_back(image ? image->color : engine::Vec4(1.f));
    }
  }
  // The field is the opponents plus the player, so with 5 opponents rows 0 to 5 can show and row 6
  // onwards is hidden.
  const int opponents = get(s, keys::Opponents);
  const std::vector<const engine::GameObject*> list = riders();
  for (int i = 0; i < static_cast<int>(totalRacers.size()); ++i) {
    // A slot the race could not fill stays empty like the rows past the field.
    if (i > opponents || i >= static_cast<int>(list.size()) || !list[i]) {
      hideRow(i);
    } else {
      fillRow(s, i, *list[i], knockOut);
    }
  }
  if (!knockOut || !raceComplete() || list.empty()) return;
  // A list shorter than the field moves the last place up: 5 opponents but only 5 riders listed
  // gives row 4, not 5. If that slot is empty, nobody is marked.
  const int last = std::min(opponents, static_cast<int>(list.size()) - 1);
  if (last >= 0 && list[last]) markLastRider(s, last, *list[last]);
}

void bikersStandings::fillRow(engine::SaveStore& s, int row, const engine::GameObject& rider,
                              bool knockOut) {
  show(totalRacers[row]);
  // Only the shown name gives way to the mark; the record and the flag below are still looked up
  // by the rider's real name.
  const bool out = knockOut && get(s, knockOutMarkKey(rider.name())) == knockout_mark::kKnockOut;
  setRowName(row, out ? std::string(knockout_mark::kKnockOut) : rider.name());
  if (knockOut) colourRow(row, out);
  const float best = get(s, recordKey(rider.name(), get(s, keys::ModeSel), scene().name()));
  if (engine::UiText* time = at(bestTimeText, row)) time->setText(showTime(best));
  setFlag(row, rider.name());
  if (engine::UiImage* flag = at(flagImg, row)) flag->gameObject().setActive(true);
}

void bikersStandings::hideRow(int row) {
  hide(totalRacers[row]);
  if (engine::UiImage* flag = at(flagImg, row)) flag->gameObject().setActive(false);
}

void bikersStandings::setRowName(int row, std::string_view name) {
  if (engine::UiText* text = at(nameText, row)) text->setText(name);
}

bool bikersStandings::colourBlindSafe() const {
  const auto* display = services().get<engine::DisplaySettings>();
  return display && display->colourBlindMarkers;
}

// Relies on fillRows having sized rowColours_ to match totalRacers, as the row indexes both
// without a check.
void bikersStandings::colourRow(int row, bool knockedOut) {
  if (auto* image = componentOf<engine::UiImage>(totalRacers[row]))
    image->color = !knockedOut         ? rowColours_[row]
                   : colourBlindSafe() ? kKnockedOutRowSafe
                                       : kKnockedOutRow;
}

// The last rider of a finished knock-out race is out of the series.
void bikersStandings::markLastRider(engine::SaveStore& s, int row,
                                    const engine::GameObject& rider) {
  set(s, knockOutMarkKey(rider.name()), knockout_mark::kKnockOut);
  // The row was already drawn by fillRow before the mark was saved, so its name and colour are set
  // again here rather than at the next refresh.
  setRowName(row, knockout_mark::kKnockOut);
  colourRow(row, true);
  set(s, keys::knockOutNo, 1);
}

void bikersStandings::setFlag(int row, std::string_view rider) {
  // The flag index is used unchecked, so riderFlagIndex must stay within flags for whatever name a
  // rider has.
  if (engine::UiImage* flag = at(flagImg, row)) flag->overrideSprite = flags[riderFlagIndex(rider)];
}

std::string bikersStandings::showTime(float seconds) {
  timerFormat = formatClock(seconds);
  return timerFormat;
}

// ---- the championship ---------------------------------------------------------------------

void bikersStandings::TotalChampTime() {
  // Builds three parallel lists of name, total and finish count, sorts them together by total and
  // looks for the champion from the small end. It is also a step of its own, so it may run outside
  // a refresh.
  engine::SaveStore* s = store();
  if (!s) return;
  const std::vector<const engine::GameObject*> list = riders();
  const int slots = std::max<int>(kSlots, static_cast<int>(list.size()));
  // Slots with no rider keep an empty name and a zero total, which the champion search skips.
  racersTotalTime.assign(slots, std::string());
  TotalTime.assign(slots, 0.f);
  finish_L_Counter.assign(slots, 0);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (!list[i]) continue;
    racersTotalTime[i] = list[i]->name();
    TotalTime[i] = get(*s, totalTimeKey(list[i]->name()));
    finish_L_Counter[i] = get(*s, finishLinesKey(list[i]->name()));
  }
  // Greatest total first; equal totals keep their order.
  for (int pass = 0; pass + 1 < slots; ++pass) {
    // Each pass carries the smallest remaining total to the end, so the next one can stop a slot
    // earlier. The strict comparison below is what leaves equal totals in order.
    for (int k = 0; k + 1 < slots - pass; ++k) {
      if (TotalTime[k] < TotalTime[k + 1]) {
        std::swap(TotalTime[k], TotalTime[k + 1]);
        std::swap(racersTotalTime[k], racersTotalTime[k + 1]);
        std::swap(finish_L_Counter[k], finish_L_Counter[k + 1]);
      }
    }
  }
  // From the smallest total up: the first rider with a time who has ridden enough laps.
  bool found = false;
  // Totals of 310, 0 and 295 are sorted to 310, 295, 0: the 0 is skipped, and 295 wins if its
  // finish count is above kChampionLaps, otherwise 310 is tried. tempk changes only on a find, so
  // it means nothing while found is false.
  for (int k = slots - 1; k >= 0 && !found; --k) {
    if (TotalTime[k] != 0.f && finish_L_Counter[k] > kChampionLaps) {
      tempk = k;
      found = true;
    }
  }
  showChampion(*s, found);
}

// Only the standings of the fifth race name a champion, and only one who qualified.
void bikersStandings::showChampion(const engine::SaveStore& s, bool found) {
  // The mode is tested again because TotalChampTime can be called as a step in another mode.
  const bool ended = get(s, keys::ModeSel) == mode::kChampionShip &&
                     get(s, keys::champTrackNo) == kLastChampRace && raceComplete();
  if (!ended || !found) {
    hide(winnerText);
    return;
  }
  show(winnerText);
  // The banner's text sits on the first child of winnerText, not on the object itself.
  if (winnerText && winnerText->transform().childCount() > 0)
    if (auto* text = winnerText->transform().child(0).gameObject().getComponent<engine::UiText>())
      text->setText(
          engine::fillText(engine::textOf(services(), kChampionBanner), {racersTotalTime[tempk]}));
}

// ---- the button -------------------------------------------------------------------------------

void bikersStandings::startBtnFtn() {
  GameController* race = GameController::instance.get();
  engine::SaveStore* s = store();
  if (race && s && race->isComplete) {
    closeFinishedRace(*race, *s);
    // Cleared only after the race is closed, so that the next showing of the panel counts as a
    // start list again.
    race->isComplete = false;
  } else if (race) {
    race->StartCount();
  }
  gameObject().setActive(false);
}

// The standings lead on: third or better completes the race, fourth or worse fails it;
// in a knock-out race only being out fails it.
void bikersStandings::closeFinishedRace(GameController& race, const engine::SaveStore& s) {
  const std::string modeName = get(s, keys::ModeSel);
  if (modeName == mode::kKnockOut) {
    // Reads the mark that markLastRider saves during a refresh, so a refresh must have run between
    // the finish and this press.
    const bool out = get(s, knockOutMarkKey(get(s, keys::playerNamee))) == knockout_mark::kKnockOut;
    if (out) {
      race.closeStatsDlgForFail();
    } else {
      race.closeStatsDlg();
    }
  } else if (modeName == mode::kChampionShip) {
    // The championship goes on whatever the player's place; only a quick race tests it.
    race.closeStatsDlg();
  } else if (modeName == mode::kQuickRace) {
    // Time and sound stop before the next panel opens, and this class sets neither of them back.
    engine().time().setTimeScale(0.f);
    if (auto* audio = services().get<engine::AudioOutput>()) audio->setMasterVolume(0.f);
    if (PosCalculator::playerPos > kPodium) {
      race.closeStatsDlgForFail();
    } else {
      race.closeStatsDlg();
    }
  }
}

// ---- shared pieces ----------------------------------------------------------------------------

// A finished race's order is the result: the positions stop re-sorting.
void bikersStandings::freezePositions() {
  if (PosCalculator* p = positions()) p->setEnabled(false);
}

bool bikersStandings::raceComplete() const {
  const GameController* race = GameController::instance.get();
  return race && race->isComplete;
}

// Empty slots are kept as null, so that an index here is still the rider's place and row.
std::vector<const engine::GameObject*> bikersStandings::riders() const {
  std::vector<const engine::GameObject*> out;
  if (const PosCalculator* p = PosCalculator::instance.get())
    for (const auto& rider : p->allRaceBikes) out.push_back(rider.get());
  return out;
}

PosCalculator* bikersStandings::positions() const {
  // The calculator set by the scene comes first, with the shared instance as the fallback;
  // riders() reads the shared instance only.
  if (PosCalculator* p = componentOf<PosCalculator>(posCalc)) return p;
  return PosCalculator::instance.get();
}

engine::SaveStore* bikersStandings::store() const {
  return services().get<engine::SaveStore>();
}

void bikersStandings::remapReferences(const engine::CloneMap& map) {
  posCalc = map.map(posCalc.get());
  startBtn = map.map(startBtn.get());
  winnerText = map.map(winnerText.get());
  for (ObjectRef& row : totalRacers) row = map.map(row.get());
  for (TextRef& text : nameText) text = map.map(text.get());
  for (TextRef& text : bestTimeText) text = map.map(text.get());
  for (ImageRef& image : flagImg) image = map.map(image.get());
}

const engine::StepTable& bikersStandings::steps() const {
  using B = bikersStandings;
  // schedule and cancel find their steps by these strings, so renaming one here means changing
  // those calls too.
  static const engine::StepTable table = engine::StepTable::of<B>()
                                             .add("startBtnFtn", &B::startBtnFtn)
                                             .add("startUpSettings", &B::startUpSettings)
                                             .add("showStartBtn", &B::showStartBtn)
                                             .add("TotalChampTime", &B::TotalChampTime);
  return table;
}

}  // namespace game
