// The classic kit's list of the race's computer cars, on the object named "Storage",
// where the lap board picks it up at start.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace game {

class Computer_Car_Script;

inline constexpr const char* kStorageName = "Storage";

class storage : public engine::ComponentOf<storage> {
 public:
  std::vector<engine::Weak<Computer_Car_Script>> allcomputercars;
};

}  // namespace game
