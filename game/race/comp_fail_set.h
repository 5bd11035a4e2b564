// The end of a completed race: the cash it earns (so much a lap and a bonus for the first
// places, as the race tuning sets them) goes into "TotalCash" once, and the complete panel shows
// the parts and buttons of the race mode, with a closing message where there is no place to show.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class CompFailSet : public engine::ComponentOf<CompFailSet> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  static inline engine::Weak<CompFailSet> instance;

  // The text key of the complete panel's message.
  static constexpr std::string_view kWellPlayed = "race.well_played";

  ObjectRef failMsgShow;
  ObjectRef compPosShow;
  ObjectRef compRecordShow;
  ObjectRef compMsgShow;
  ObjectRef compRestartBtn;
  ObjectRef compMenuBtn;
  int temp = 0;  // riders in the race as read on start
  // The reward, set by the scene from the race tuning.
  int cashPerLap = 0;
  std::vector<int> placeBonuses;  // first place first; places past the list earn none

  // The bonus for the place shown as "P/riders"; 0 for any other text.
  int placeBonus(std::string_view placeText, int riders) const;

  // ---- public steps ----
  void compFtnCall();
  void msgOnDlg(std::string_view msg);

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;
  // After the race positions, so a knock-out race counts its riders once they have
  // dropped the ones already out.
  int executionOrder() const override { return 1; }

 protected:
  void onStart() override;

 private:
  void creditReward();
  void arrangePanel();

  bool credited_ = false;  // a race pays once, however often it is reported complete
};

}  // namespace game
