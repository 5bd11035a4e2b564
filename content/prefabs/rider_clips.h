// The rider's clips and the hull's stunt clips as keyframe clips: the rider's bend the
// limbs of the jointed figure away from its riding pose (every limb's rest rotation is
// identity), the hull's swing the visible craft through a barrel roll, a flip, a spin and
// a tail-whip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/procedural/rider_model.h"
#include "engine/anim/animation_clip.h"

namespace content {

// A limb's path below the rider's root, e.g. "Pelvis/Spine/Chest/Head".
std::string riderLimbPath(Limb limb);

// Every clip the craft plays on `myAnim` (see game/craft/rider_clip_names.h), with
// tracks on `prefix` + the limb paths; `prefix` leads from the clip player's object to the
// rider's root ("" when the player sits on the root, "Rider/" on its parent).
std::vector<engine::ClipPtr> buildRiderClips(std::string_view prefix = "");

// "RagdollAnim": the whole figure in its riding pose, at once.
engine::ClipPtr buildRagdollPoseClip(std::string_view prefix = "");

// "stunt", "stunt1", "stunt2", "stunt3": one second each, animating the transform at
// `path` below the hull's clip player, whose rest local position is `rest`.
std::vector<engine::ClipPtr> buildHullStuntClips(const engine::Vec3& rest,
                                                 std::string_view path = "");

}  // namespace content
