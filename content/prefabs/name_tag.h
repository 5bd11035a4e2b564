// A computer rider's name tag: the object "displayInfo" (game::object_name::kNameTag) with
// its showHeadInfo, under the first child of the rider's root object (where the race
// positions look for it), and a small world canvas with the place, the flag and the name,
// hidden until shown.
#pragma once

#include "game/tracking/show_head_info.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

inline constexpr float kNameTagHeight = 2.4f;  // world units over the rider's first child

// Builds the tag under `riderRoot`'s first child (made, named "Body", when the root has
// no child yet).
game::showHeadInfo& buildNameTag(engine::Scene& scene, engine::GameObject& riderRoot);

}  // namespace content
