/*
 * Builds the stage's three meshes from boxes and frustums. Each function fills its own
 * MeshBuilder, where a colour or transform applies to the shapes added after it, and returns the
 * result of take(). They share no state and can be called in any order.
 */
#include "content/procedural/showroom_stage.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/procedural/colour.h"
#include "content/procedural/mesh_builder.h"

namespace content {

using engine::Vec3;

engine::MeshData showroomFloor(float halfSize) {
  MeshBuilder b;
  constexpr int kTiles = 8;
  const float tile = 2.f * halfSize / kTiles;
  for (int i = 0; i < kTiles; ++i) {
    for (int j = 0; j < kTiles; ++j) {
      b.setColor((i + j) % 2 ? hex(0x3B4452) : hex(0x343C48));
      // The half step gives tile middles: with halfSize 16 a tile is 4 wide and centres run from
      // -14 to 14.
      const Vec3 centre{-halfSize + (i + 0.5f) * tile, -0.05f, -halfSize + (j + 0.5f) * tile};
      b.box(centre, {tile, 0.1f, tile});
    }
  }
  return b.take();
}

engine::MeshData turntableMesh() {
  MeshBuilder b;
  b.setColor(hex(0x1B212A));
  b.frustum({0.f, 0.f, 0.f}, kTurntableRadius, kTurntableRadius - 0.08f, kTurntableHeight - 0.03f,
            40);
  // The lit rim, then the top a shade lighter inside it.
  b.setColor(hex(0x3CCBFF));
  b.frustum({0.f, kTurntableHeight - 0.03f, 0.f}, kTurntableRadius - 0.08f, kTurntableRadius - 0.1f,
            0.02f, 40);
  b.setColor(hex(0x2A323D));
  b.frustum({0.f, kTurntableHeight - 0.01f, 0.f}, kTurntableRadius - 0.22f,
            kTurntableRadius - 0.22f, 0.01f, 40);
  return b.take();
}

engine::MeshData showroomWall(float radius) {
  MeshBuilder b;
  constexpr int kPanels = 18;
  constexpr float kHeight = 6.f;
  const float step = glm::two_pi<float>() / kPanels;
  // Flat panels that touch the circle at their middles meet at this width; the extra 0.05 overlaps
  // the joints.
  const float width = 2.f * radius * std::tan(step * 0.5f) + 0.05f;
  for (int i = 0; i < kPanels; ++i) {
    const float a = (i + 0.5f) * step;
    const Vec3 at{radius * std::cos(a), 0.f, radius * std::sin(a)};
    // This turn points local +z back at the centre, so the strips at z 0.17 stand out from the
    // inner face at 0.15.
    b.setTransform(glm::rotate(glm::translate(engine::Mat4(1.f), at), -a - glm::half_pi<float>(),
                               Vec3(0.f, 1.f, 0.f)));
    b.setColor(i % 2 ? hex(0x22324A) : hex(0x1D2B40));
    b.box({0.f, kHeight * 0.5f, 0.f}, {width, kHeight, 0.3f});
    b.setColor(hex(0x9FE8FF));
    b.box({0.f, 1.1f, 0.17f}, {width, 0.06f, 0.05f});
    b.box({0.f, 4.6f, 0.17f}, {width, 0.06f, 0.05f});
  }
  return b.take();
}

}  // namespace content
