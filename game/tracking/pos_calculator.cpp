/*
 * Fills allRaceBikes once at the start from the candidates in rider_obj, with the player last,
 * then reorders it on each fixed step by waypoints covered. tempWps runs parallel to that list, so
 * index i in both must mean the same rider, and the sort swaps both together. The player's place
 * is read from the list before the step's sort, so it shows the order left by the step before.
 * Eliminations count back from the tail of the same list and pass the result on to the race
 * through callFail or callComplete.
 */
#include "game/tracking/pos_calculator.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/facts/object_names.h"
#include "game/facts/tags.h"
#include "game/state/counters.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"
#include "game/tracking/bike_auto_move.h"
#include "game/tracking/opponent_racer.h"
#include "game/tracking/tracking_race_links.h"

namespace game {
namespace {

// The delay given to schedule before callFail or callComplete runs, so the result follows after
// EliminateLastBiker has returned the name.
constexpr float kResultDelay = 2.f;

std::string place(int position, int riders) {
  return std::to_string(position) + "/" + std::to_string(riders);
}

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The root's own name is not tested.
engine::GameObject* findBelow(engine::GameObject& root, std::string_view name) {
  for (int i = 0; i < root.transform().childCount(); ++i) {
    engine::GameObject& child = root.transform().child(i).gameObject();
    if (child.name() == name) return &child;
    if (engine::GameObject* found = findBelow(child, name)) return found;
  }
  return nullptr;
}

// A rider's name tag: the object "displayInfo" under the first child of its root object,
// run through its public steps (showInfoFtn with the place, hideInfoFtn).
engine::GameObject* nameTagOf(engine::GameObject& rider) {
  if (rider.transform().childCount() == 0) return nullptr;
  return findBelow(rider.transform().child(0).gameObject(), object_name::kNameTag);
}

}  // namespace

// ---- start -------------------------------------------------------------------------------

void PosCalculator::onStart() {
  instance = this;
  engine::SaveStore* s = store();
  if (!s) return;
  const bool knockOut = get(*s, keys::ModeSel) == mode::kKnockOut;
  // Must come before Opponents is read below, because the knock-out reduction is written back to
  // the store and not returned.
  reduceKnockOutField(*s, knockOut);
  eliminatedBikers = 0;
  // The name has to be set before resetChampionshipTotals, which builds the player's key from the
  // object's name.
  namePlayer(*s);
  const int wanted = std::max(0, get(*s, keys::Opponents));
  allRaceBikes.clear();
  if (knockOut) {
    chooseKnockOutRiders(*s, wanted);
  } else {
    chooseRiders(wanted);
  }
  // The list holds the riders actually present: with fewer candidates in the scene than
  // asked for, the race is the ones there are.
  enemy_count = static_cast<int>(allRaceBikes.size());
  // Added after enemy_count is taken, so that count leaves the player out. Being last also settles
  // ties: while all progress is equal, the sort leaves the player at the back.
  allRaceBikes.push_back(player);
  tempWps.assign(allRaceBikes.size(), 0);
  writeStartTexts();
  resetChampionshipTotals(*s);
}

void PosCalculator::reduceKnockOutField(engine::SaveStore& s, bool knockOut) {
  if (!knockOut) return;
  // Only the wrap is kept out: the count itself is the set-up screens' business.
  set(s, keys::Opponents,
      saturatingAdd(get(s, keys::Opponents), -static_cast<long long>(get(s, keys::knockOutNo)),
                    std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PosCalculator::namePlayer(engine::SaveStore& s) {
  if (player) player->setName(get(s, keys::playerNamee));
}

// The first `wanted` candidates not yet out of the series, in candidate order.
void PosCalculator::chooseKnockOutRiders(engine::SaveStore& s, int wanted) {
  // Each rider already knocked out moves the limit one candidate further. With wanted 2 and
  // candidates A (out), B, C, D, skipped becomes 1 at A, so B and C pass j < 3 and D does not.
  int skipped = 0;
  for (int j = 0; j < static_cast<int>(rider_obj.size()); ++j) {
    engine::GameObject* candidate = rider_obj[j].get();
    if (!candidate || candidate->activeSelf()) continue;
    if (get(s, knockOutMarkKey(candidate->name())) == knockout_mark::kKnockOut) {
      ++skipped;
    } else if (j < skipped + wanted) {
      candidate->setActive(true);
      allRaceBikes.push_back(candidate);
    }
  }
}

void PosCalculator::chooseRiders(int wanted) {
  // An empty slot or an object already active uses up one of the count, so fewer than wanted may
  // join.
  const int count = std::min(wanted, static_cast<int>(rider_obj.size()));
  for (int j = 0; j < count; ++j) {
    engine::GameObject* candidate = rider_obj[j].get();
    if (!candidate || candidate->activeSelf()) continue;
    candidate->setActive(true);
    allRaceBikes.push_back(candidate);
  }
}

void PosCalculator::writeStartTexts() {
  writePlace(place(enemy_count + 1, enemy_count + 1));
}

void PosCalculator::resetChampionshipTotals(engine::SaveStore& s) {
  // Totals are cleared only on the championship's first track; on later tracks they are left as
  // stored.
  if (get(s, keys::ModeSel) != mode::kChampionShip || get(s, keys::champTrackNo) != 0) return;
  for (const ObjectRef& rider : allRaceBikes)
    if (rider) set(s, totalTimeKey(rider->name()), 0.f);
}

// ---- every fixed step ----------------------------------------------------------------------

void PosCalculator::fixedStep() {
  tempWps.resize(allRaceBikes.size(), 0);
  for (int i = 0; i < static_cast<int>(allRaceBikes.size()); ++i) {
    engine::GameObject* rider = allRaceBikes[i].get();
    // A rider that is gone sinks to the back.
    tempWps[i] = rider ? progressOf(*rider) : -1;
    if (rider && rider->compareTag(tag::kPlayer) && showPos) showPlayerPlace(i);
  }
  // Sorting waits until the loop is done, since swapping entries inside it could visit one rider
  // twice and miss another.
  sortByProgress();
}

int PosCalculator::progressOf(const engine::GameObject& rider) {
  if (rider.compareTag(tag::kPlayer)) {
    const BikeAutoMove* tracker = rider.getComponent<BikeAutoMove>();
    return tracker ? tracker->wps_covered : 0;
  }
  const OpponentRacer* racer = cachedRacer(rider);
  return racer ? racer->wpsCovered() : 0;
}

// The cached pointer is returned only while its component's handle still resolves and sits on this
// rider or below it. That also covers a new object at the address of an old key. A rider without a
// racer is searched again on each call.
const OpponentRacer* PosCalculator::cachedRacer(const engine::GameObject& rider) {
  RacerRef& ref = racers_[&rider];
  if (const engine::Component* c = ref.component.get();
      c && (&c->gameObject() == &rider || c->transform().isChildOf(rider.transform())))
    return ref.racer;
  auto* racer = rider.getComponentInChildren<OpponentRacer>(true);
  ref.racer = racer;
  ref.component = engine::Weak<engine::Component>(dynamic_cast<engine::Component*>(racer));
  return racer;
}

void PosCalculator::showPlayerPlace(int index) {
  // With 5 opponents, 2 of them eliminated, and the player at index 1, this writes "2/4".
  writePlace(place(index + 1, enemy_count - eliminatedBikers + 1));
  playerPos = index + 1;
  updateNameTags(index);
}

// The riders just ahead of the player show their tags while within reach.
void PosCalculator::updateNameTags(int playerIndex) {
  // Dereferenced without a check, so the index must be that of a live rider; fixedStep tests this
  // before calling.
  const engine::Vec3 at = allRaceBikes[playerIndex]->transform().position();
  for (int j = 0; j < static_cast<int>(allRaceBikes.size()); ++j) {
    engine::GameObject* rider = allRaceBikes[j].get();
    if (!rider || j == playerIndex) continue;
    engine::GameObject* tag = cachedNameTag(*rider);
    if (!tag) continue;
    // Positive for riders in front. With the player at index 3, the rider at index 2 gives 1 and
    // shows place 3, and the one at index 1 gives 2 and shows place 2. Riders behind give negative
    // values and are hidden.
    const int ahead = playerIndex - j;
    const bool near = glm::distance(at, rider->transform().position()) < kNameTagReach;
    if ((ahead == 1 || ahead == 2) && near) {
      tag->sendMessage("showInfoFtn", playerIndex - ahead + 1);
    } else {
      tag->sendMessage("hideInfoFtn");
    }
  }
}

// Bubble sort, greatest first, swapping only on strictly smaller: equal progress keeps
// the order the riders had.
void PosCalculator::sortByProgress() {
  const std::size_t n = allRaceBikes.size();
  // Written as pass + 1 < n because n is unsigned, and n - 1 would wrap round on an empty list.
  // Each pass sinks the smallest remaining value to the end, so the next can stop one earlier.
  for (std::size_t pass = 0; pass + 1 < n; ++pass) {
    for (std::size_t k = 0; k + 1 < n - pass; ++k) {
      if (tempWps[k] < tempWps[k + 1]) {
        std::swap(tempWps[k], tempWps[k + 1]);
        std::swap(allRaceBikes[k], allRaceBikes[k + 1]);
      }
    }
  }
}

// Looked up once per rider: the search below the rider ran for every rider every step.
engine::GameObject* PosCalculator::cachedNameTag(engine::GameObject& rider) {
  auto [it, added] = nameTags_.try_emplace(&rider);
  // A rider with no tag keeps its empty entry, so the search is not repeated and a tag added later
  // is not found.
  if (added) it->second = nameTagOf(rider);
  return it->second.get();
}

void PosCalculator::writePlace(const std::string& text) {
  for (const TextRef* t : {&posShow, &compPos, &failPos})
    if (*t) (*t)->setText(text);
}

// ---- eliminations --------------------------------------------------------------------------

std::string PosCalculator::EliminateLastBiker() {
  const int riders = static_cast<int>(allRaceBikes.size());
  if (riders == 0) return kPlayerEliminated;
  // Never past the front of the list, however often the countdown runs out.
  eliminatedBikers = std::min(eliminatedBikers + 1, riders);
  // Eliminated riders stay in the list, so the index steps forward from the tail: with 6 riders,
  // the first call takes index 5 and the second index 4.
  engine::GameObject* rider = allRaceBikes[riders - eliminatedBikers].get();
  if (rider && rider->compareTag(tag::kPlayer)) {
    schedule("callFail", kResultDelay);
    return kPlayerEliminated;
  }
  std::string name;
  if (rider) {
    rider->setActive(false);
    name = rider->name();
  }
  // Equal once as many riders are out as there were opponents, which leaves the player alone and
  // completes the race.
  if (enemy_count == eliminatedBikers) schedule("callComplete", kResultDelay);
  return name;
}

void PosCalculator::showPosFtn() {
  showPos = true;
}

void PosCalculator::callFail() {
  if (TrackingRaceLinks* race = TrackingRaceLinks::race.get()) race->failRace();
}

void PosCalculator::callComplete() {
  if (TrackingRaceLinks* race = TrackingRaceLinks::race.get()) race->completeRace();
}

engine::SaveStore* PosCalculator::store() const {
  return services().get<engine::SaveStore>();
}

const engine::StepTable& PosCalculator::steps() const {
  // EliminateLastBiker passes these same strings to schedule, so a step renamed here must be
  // renamed there too.
  static const engine::StepTable table = engine::StepTable::of<PosCalculator>()
                                             .add("showPosFtn", &PosCalculator::showPosFtn)
                                             .add("callFail", &PosCalculator::callFail)
                                             .add("callComplete", &PosCalculator::callComplete);
  return table;
}

}  // namespace game
