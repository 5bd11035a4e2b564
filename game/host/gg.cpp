/*
 * Registers "gg" as a step; the log line follows whatever status the host call returns.
 */
#include "game/host/gg.h"

#include "game/host/call_android_util.h"

namespace game {

const engine::StepTable& GG::steps() const {
  static const engine::StepTable table = engine::StepTable::of<GG>().add("gg", &GG::gg);
  return table;
}

void GG::gg() {
  CallAndroidUtil::GetInstance().CallAndroid("chaping");
  debugLog("111");
}

}  // namespace game
