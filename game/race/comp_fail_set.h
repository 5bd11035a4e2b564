// The end of a completed race: the cash it earns (200 a lap and a bonus for the first four
// places) goes into "TotalCash" once, and the complete panel shows the parts and buttons
// of the race mode, with a closing message where there is no place to show.
#pragma once

#include <string_view>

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

  static constexpr int kCashPerLap = 200;
  static constexpr std::string_view kWellPlayed = "Well Played ! \nYou are Awesome.";

  ObjectRef failMsgShow;
  ObjectRef compPosShow;
  ObjectRef compRecordShow;
  ObjectRef compMsgShow;
  ObjectRef compRestartBtn;
  ObjectRef compMenuBtn;
  int temp = 0;  // riders in the race as read on start

  // The bonus for the place shown as "P/riders": 500, 400, 300, 200 for the first four,
  // 0 for any other text.
  static int placeBonus(std::string_view placeText, int riders);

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
