// A rectangle of texture coordinates (v up, as the renderer samples), used to map a
// mesh part into one region of a texture atlas.
#pragma once

namespace content {

struct UvRect {
  float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
  float u(float t) const { return u0 + (u1 - u0) * t; }
  float v(float t) const { return v0 + (v1 - v0) * t; }
};

}  // namespace content
