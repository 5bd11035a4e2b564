// A spare advert trigger a scene may bind to a control: asks the host for an interstitial.
#pragma once

#include "engine/core/component.h"

namespace game {

class GG : public engine::ComponentOf<GG> {
 public:
  const engine::StepTable& steps() const override;
  void gg();
};

}  // namespace game
