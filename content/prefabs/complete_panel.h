// The complete panel's results filler: the CompFailSet wired to the panel's parts by the
// names the race UI gives them, so the reward and the mode's layout reach that panel.
#pragma once

#include "game/race/comp_fail_set.h"

namespace engine {
class GameObject;
}

namespace content {

// The parts looked up below `compPanel`; a part the panel lacks stays unwired.
inline constexpr const char* kCompPosShowName = "compPosShow";
inline constexpr const char* kCompRecordShowName = "compRecordShow";
inline constexpr const char* kCompMsgShowName = "compMsgShow";
inline constexpr const char* kFailMsgShowName = "failMsgShow";  // carries the message text
inline constexpr const char* kCompRestartBtnName = "compRestartBtn";
inline constexpr const char* kCompMenuBtnName = "compMenuBtn";

// Puts the CompFailSet on `holder` (any object of the race scene) wired to `compPanel`.
game::CompFailSet& addCompFailSet(engine::GameObject& holder, engine::GameObject& compPanel);

}  // namespace content
