/*
 * Settles a completed race in two steps: compFtnCall first pays the reward into the save store,
 * then arranges the complete panel for the stored race mode. The rider count read on start feeds
 * the place bonus, because the place is compared as text such as "2/12". A flag guards the
 * payment, while the panel is arranged afresh on each call.
 */
#include "game/race/comp_fail_set.h"

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/core/text_table.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/race/race_mode.h"
#include "game/state/counters.h"
#include "game/state/keys.h"
#include "game/tracking/pos_calculator.h"

namespace game {
namespace {

// Which parts of the complete panel a mode shows.
struct PanelLayout {
  bool place;
  bool record;
  bool restartAndMenu;
  bool message;
};

// Maps a mode to panel parts in the field order place, record, restartAndMenu, message. A value
// that matches no case falls through to an all-false layout.
PanelLayout layoutFor(RaceMode mode) {
  switch (mode) {
    case RaceMode::kKnockOut:
    case RaceMode::kChampionShip:
      return {true, true, false, false};  // a series goes on: continue is the only way out
    case RaceMode::kQuickRace:
      return {true, false, true, false};
    case RaceMode::kTimeAttack:
    case RaceMode::kTestRide:
      return {false, false, true, true};
  }
  return {};
}

}  // namespace

void CompFailSet::onStart() {
  instance = this;
  // The player is not among the stored opponents, hence the added one: 11 opponents make 12
  // riders. Without a store the count is 1.
  const engine::SaveStore* s = services().get<engine::SaveStore>();
  temp = (s ? get(*s, keys::Opponents) : 0) + 1;
}

int CompFailSet::placeBonus(std::string_view placeText, int riders) const {
  // Built by appending: GCC 12 warns falsely about "/" + std::to_string(...).
  for (std::size_t i = 0; i < placeBonuses.size(); ++i) {
    // List index 0 stands for first place. With three bonuses and 12 riders the texts tried are
    // "1/12", "2/12" and "3/12", so "4/12" earns 0.
    std::string place = std::to_string(i + 1);
    place += '/';
    place += std::to_string(riders);
    if (placeText == place) return placeBonuses[i];
  }
  return 0;
}

void CompFailSet::compFtnCall() {
  creditReward();
  arrangePanel();
}

void CompFailSet::creditReward() {
  engine::SaveStore* s = services().get<engine::SaveStore>();
  // Without a store the flag stays unset, so a later call can still pay.
  if (!s || credited_) return;
  credited_ = true;
  const PosCalculator* positions = PosCalculator::instance.get();
  const std::string place =
      positions && positions->compPos ? positions->compPos->text() : std::string();
  // Widened before multiplying so that the product cannot overflow an int: 100 a lap over 3 laps
  // with a bonus of 500 gives 800.
  const long long cash =
      static_cast<long long>(cashPerLap) * get(*s, keys::Laps) + placeBonus(place, temp);
  addToCounter(*s, keys::TotalCash, cash);
}

void CompFailSet::arrangePanel() {
  const engine::SaveStore* s = services().get<engine::SaveStore>();
  const auto mode = parseRaceMode(s ? get(*s, keys::ModeSel) : std::string());
  if (!mode) return;
  const PanelLayout layout = layoutFor(*mode);
  show(compPosShow, layout.place);
  show(compRecordShow, layout.record);
  show(compRestartBtn, layout.restartAndMenu);
  show(compMenuBtn, layout.restartAndMenu);
  show(compMsgShow, layout.message);
  if (layout.message) msgOnDlg(engine::textOf(services(), kWellPlayed));
}

void CompFailSet::msgOnDlg(std::string_view msg) {
  if (auto* text = componentOf<engine::UiText>(failMsgShow)) text->setText(msg);
}

void CompFailSet::remapReferences(const engine::CloneMap& map) {
  // A new object reference must join this list, or it is not remapped with the rest.
  for (ObjectRef* ref :
       {&failMsgShow, &compPosShow, &compRecordShow, &compMsgShow, &compRestartBtn, &compMenuBtn})
    *ref = map.map(ref->get());
}

const engine::StepTable& CompFailSet::steps() const {
  static const engine::StepTable table = engine::StepTable::of<CompFailSet>()
                                             .add("compFtnCall", &CompFailSet::compFtnCall)
                                             .add("msgOnDlg", &CompFailSet::msgOnDlg);
  return table;
}

}  // namespace game
