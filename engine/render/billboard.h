// Tags an object to face the camera when drawn (name tags, flares, signs). The renderer
// turns it at draw time; the transform itself is left as it is.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Billboard : public ComponentOf<Billboard> {
 public:
  enum class Mode {
    Full,     // faces the camera fully
    Upright,  // turns about world up only, so it stays standing
  };
  Mode mode = Mode::Full;

 protected:
  void onCreate() override;
};

}  // namespace engine
