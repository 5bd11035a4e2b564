// The first track's lagoon as the front end shows it behind the splash and the menu: the
// sky and sun, open water, the yellow craft idling on it among a few buoys, and a camera
// that slowly circles the craft. Cheap on purpose: the menu draws over it every frame.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// Sky, fog and sun in the lagoon's midday colours.
void buildLagoonLook(engine::Scene& scene);
void buildLagoonWater(engine::Scene& scene);
// The craft (the race's own meshes) bobbing gently where it floats, with a few buoys.
engine::GameObject& buildIdleCraft(engine::Scene& scene);
void buildLagoonBuoys(engine::Scene& scene);
// The main camera on a rig that circles the craft once every `orbitSeconds` (0: still).
void buildLagoonCamera(engine::Scene& scene, float orbitSeconds);

// All of the above: the backdrop of the splash and of the menu.
void buildLagoonBackdrop(engine::Scene& scene, float orbitSeconds);

}  // namespace content
