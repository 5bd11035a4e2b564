// Which race scene the craft garage's next button loads: in a running championship the
// first of the five race scenes not yet marked "Done" (the first one when all are),
// otherwise the scene of the stored track. Nothing for a track that is not one of the five.
#pragma once

#include <optional>
#include <string_view>

#include "engine/store/save_store.h"

namespace game {

std::optional<std::string_view> nextRaceScene(const engine::SaveStore& store);

}  // namespace game
