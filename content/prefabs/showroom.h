// The garages' showroom: the stage (floor, wall, lights and a turntable that keeps
// turning), the models shown on it (the craft in a paint, the rider standing in an
// outfit, the craft with its rider seated) and the orbit camera that looks at them.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
}  // namespace engine

namespace game {
class touchCamera;
}

namespace content {

struct ShowroomStage {
  engine::GameObject* root = nullptr;
  engine::GameObject* turntable = nullptr;  // turns; put the model under it
  engine::GameObject* focus = nullptr;      // where the camera looks, above the turntable
};
// `focusHeight` is how high above the turntable the camera's point sits.
ShowroomStage buildShowroomStage(engine::Scene& scene, engine::GameObject* parent, engine::Vec3 at,
                                 float focusHeight);

// A model on the turntable and the renderer that wears its paint or outfit (the rider's
// limbs share one material, so one renderer dresses the figure).
struct ShowroomModel {
  engine::GameObject* root = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};
ShowroomModel buildShowroomCraft(engine::Scene& scene, engine::GameObject& turntable, int paint);
// The rider standing up, feet on the turntable.
ShowroomModel buildStandingRider(engine::Scene& scene, engine::GameObject& turntable, int outfit);
// The rider in the riding pose on `craft`'s seat.
ShowroomModel buildSeatedRider(engine::Scene& scene, engine::GameObject& craft, int outfit);

struct OrbitRange {
  float nearest, farthest, initial;
};
// The orbit camera, facing the model's front, drawn after any camera of a lower depth.
game::touchCamera& buildShowroomCamera(engine::Scene& scene, engine::GameObject* parent,
                                       engine::GameObject& focus, const OrbitRange& range,
                                       float depth = 0.f);

}  // namespace content
