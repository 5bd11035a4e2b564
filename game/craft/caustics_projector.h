// The animated caustics on the water bed: flips the projector's caustics texture through
// `images`, one every `Delay` seconds, and keeps the water shader's cut heights, scale and
// intensity in step with the fields. Makes the projector's material when it has none.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Material;
class Projector;
class Texture;
}  // namespace engine

namespace game {

class causticsProjector : public engine::ComponentOf<causticsProjector> {
 public:
  static constexpr const char* kShaderName = "Marlin/Water Shader/Caustics";
  static constexpr const char* kMaterialName = "Caustics Material";

  // ---- set in the scene ----
  std::vector<std::shared_ptr<engine::Texture>> images;  // frames, played in order
  float Delay = 0.1f;                                    // seconds per frame
  bool setParameters = true;  // push the fields below to the material every frame
  float CausticIntensity = 1.f;
  float HeightCut = 0.f;      // caustics fade above this height
  float UnderWaterCut = 5.f;  // and this far below it
  float CausticsSize = 0.33f;
  bool UpdateProjector = false;  // asks for a fresh material

  // ---- runtime ----
  int curImage = 0;     // next frame to show
  float curTime = 0.f;  // since the last frame change
  engine::Weak<engine::Projector> p;

 protected:
  void frameStep() override;

 private:
  void makeMaterial(engine::Projector& projector) const;
  void pushParameters(engine::Material& material) const;
  void nextFrame(engine::Material& material, float dt);
};

}  // namespace game
