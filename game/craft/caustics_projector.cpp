#include "game/craft/caustics_projector.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/texture.h"

namespace game {

void causticsProjector::frameStep() {
  if (UpdateProjector) {
    UpdateProjector = false;
    if (engine::Projector* projector = p.get()) projector->material.reset();
    debugLog("Projector updated !");
  }
  if (!p) {
    // Found on the frame it turns up; nothing else happens that frame. Without a
    // projector on the object there is nothing to say and nothing to animate.
    p = gameObject().getComponent<engine::Projector>();
    if (p) debugLog("Projector Found !");
    return;
  }
  if (!p->material) makeMaterial(*p);
  if (setParameters) pushParameters(*p->material);
  nextFrame(*p->material, time().deltaTime());
}

void causticsProjector::makeMaterial(engine::Projector& projector) const {
  const auto shader = engine::findShader(kShaderName);
  auto material = std::make_shared<engine::Material>(shader ? *shader : kShaderName, kMaterialName);
  if (!images.empty()) material->setTexture("_Caustic", images.front());
  material->setFloat("_CausticsScale", CausticsSize);
  // Made with "_CausticIntensity"; the every-frame push below uses "_CausticsIntensity".
  material->setFloat("_CausticIntensity", CausticIntensity);
  material->setColor("_CausticColor", engine::Vec4(1.f));
  material->setFloat("_HeightCut", HeightCut);
  material->setFloat("_UnderwaterCut", UnderWaterCut);
  projector.material = std::move(material);
}

void causticsProjector::pushParameters(engine::Material& material) const {
  material.setFloat("_HeightCut", HeightCut);
  material.setFloat("_UnderwaterCut", UnderWaterCut);
  material.setFloat("_CausticsScale", CausticsSize);
  material.setFloat("_CausticsIntensity", CausticIntensity);
}

void causticsProjector::nextFrame(engine::Material& material, float dt) {
  curTime += dt;
  if (curTime < Delay) return;
  curTime = 0.f;
  if (images.empty()) return;  // nothing to flip through
  if (curImage < 0 || curImage >= static_cast<int>(images.size())) curImage = 0;
  material.setTexture("_Caustic", images[curImage]);
  curImage = (curImage + 1) % static_cast<int>(images.size());
}

}  // namespace game
