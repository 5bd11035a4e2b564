// The kicker ramps' riding surface: orange and white chevrons pointing up the ramp, dark
// edge strips and a little grain; it tiles along the ramp (u across, v up the slope).
#pragma once

#include "engine/core/image.h"

namespace content {

engine::Image rampTopImage();

}  // namespace content
