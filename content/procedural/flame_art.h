// The boost and nitro flames' particle picture: a soft teardrop, white-hot at its root,
// through yellow and orange to clear at its tip, drawn additively.
#pragma once

#include "engine/core/image.h"

namespace content {

engine::Image flameImage();

}  // namespace content
