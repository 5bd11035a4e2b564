// Analytical two-bone limb solve: turns the upper and lower bone of a limb so its
// end reaches a goal, keeping the limb's bend plane, then blends by weight.
#pragma once

#include "engine/core/transform.h"

namespace engine {

struct LimbChain {
  Transform* upper;  // shoulder or hip
  Transform* lower;  // elbow or knee
  Transform* end;    // hand or foot
};

// Moves the end towards `goal` (world space) by `weight` in 0..1. A goal out of reach
// straightens the limb towards it; a goal closer than the bones allow folds it fully.
void solveTwoBone(const LimbChain& limb, const Vec3& goal, float weight);

// Turns `bone` so its forward axis (local z) points at `target`, by `weight`.
void aimAt(Transform& bone, const Vec3& target, float weight);

}  // namespace engine
