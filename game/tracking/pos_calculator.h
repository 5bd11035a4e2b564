// The race positions: which riders take part, the list of them ordered by progress
// (leader first, re-sorted every fixed step), the player's place as P/M, the riders' name
// tags, and the "Time Attack" eliminations.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class SaveStore;
class UiText;
}  // namespace engine

namespace game {

class OpponentRacer;

class PosCalculator : public engine::ComponentOf<PosCalculator> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;
  using TextRef = engine::Weak<engine::UiText>;

  static inline engine::Weak<PosCalculator> instance;
  // The player's last shown place, 1-based; it outlives the race scene on purpose.
  static inline int playerPos = 0;

  static constexpr const char* kPlayerEliminated = "You Are";
  // Riders this close behind or ahead of the player show their name tags.
  static constexpr float kNameTagReach = 25.f;

  std::vector<ObjectRef> rider_obj;
  std::vector<ObjectRef> allRaceBikes;
  std::vector<ObjectRef> stand;
  std::vector<int> tempWps;
  int enemy_count = 0;
  int eliminatedBikers = 0;
  ObjectRef player;
  TextRef posShow;
  TextRef compPos;
  TextRef failPos;
  bool showPos = false;

  // ---- public steps ----
  std::string EliminateLastBiker();
  void showPosFtn();
  void callFail();
  void callComplete();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void fixedStep() override;

 private:
  // ---- start, one stage each ----
  void reduceKnockOutField(engine::SaveStore& store, bool knockOut);
  void namePlayer(engine::SaveStore& store);
  void chooseKnockOutRiders(engine::SaveStore& store, int wanted);
  void chooseRiders(int wanted);
  void writeStartTexts();
  void resetChampionshipTotals(engine::SaveStore& store);

  // ---- every fixed step ----
  int progressOf(const engine::GameObject& rider);
  void showPlayerPlace(int index);
  void updateNameTags(int playerIndex);
  void sortByProgress();
  void writePlace(const std::string& text);
  engine::GameObject* cachedNameTag(engine::GameObject& rider);
  const OpponentRacer* cachedRacer(const engine::GameObject& rider);

  engine::SaveStore* store() const;

  // Each rider's name tag, or none, by the rider's object.
  std::unordered_map<const engine::GameObject*, ObjectRef> nameTags_;
  // Each computer rider's racer, found once: the search below the rider's root was a
  // fifth of the positions' step. The component's handle tells when it is gone.
  struct RacerRef {
    engine::Weak<engine::Component> component;
    const OpponentRacer* racer = nullptr;
  };
  std::unordered_map<const engine::GameObject*, RacerRef> racers_;
};

}  // namespace game
