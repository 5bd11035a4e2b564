// The lap counter on a path-following rider's root: its finish trigger (on the rider's
// body) calls lap_completed, which also sets the rider upright again.
#pragma once

#include "engine/core/component.h"

namespace game {

class get_covered_laps : public engine::ComponentOf<get_covered_laps> {
 public:
  int laps_covered = 0;

  // ---- public steps ----
  void lap_completed();

  int lapsCovered() const { return laps_covered; }

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
};

}  // namespace game
