/*
 * Builds the shore scenery as vertex-coloured meshes: trees, a house, a boathouse, a pier and
 * lamps. Each function sets a colour on a MeshBuilder, adds the shapes that wear it, and hands
 * over the finished mesh with take(). The seeded ones draw their random numbers in a fixed
 * sequence, so inserting or reordering a draw changes what existing seeds produce. The lamp post
 * and its lantern are separate meshes that fit together through shared dimensions.
 */
#include "content/procedural/scenery.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/procedural/mesh_builder.h"
#include "engine/core/random.h"

namespace content {

using engine::Mat4;
using engine::Vec3;

namespace {

// A gabled roof over a w x d footprint at height y, ridge along z.
void gableRoof(MeshBuilder& b, Vec3 c, float w, float d, float y, float rise, float overhang,
               Rgba roof, Rgba gable) {
  b.setColor(roof);
  const float hw = w / 2 + overhang, hd = d / 2 + overhang;
  const Vec3 ridge0 = c + Vec3(0, y + rise, -hd), ridge1 = c + Vec3(0, y + rise, hd);
  // A point within the roof, which tells the builder which side of each face is the inner one.
  const Vec3 inside = c + Vec3(0, y + rise * 0.3f, 0);
  b.flatQuad(c + Vec3(-hw, y, -hd), c + Vec3(-hw, y, hd), ridge1, ridge0, inside);
  b.flatQuad(c + Vec3(hw, y, -hd), c + Vec3(hw, y, hd), ridge1, ridge0, inside);
  // Gable ends fill the triangle over the walls, just under the roof's slopes.
  b.setColor(gable);
  const float gw = w / 2;
  for (float z : {-d / 2, d / 2})
    b.flatTriangle(c + Vec3(-gw, y, z), c + Vec3(gw, y, z), c + Vec3(0, y + rise * 0.98f, z),
                   inside);
}

}  // namespace

// Detail changes only segment, side and nut counts, never the random draws, so one seed gives the
// same height, lean and fronds near and far.
engine::MeshData palmTree(std::uint32_t seed, bool distant) {
  engine::Random random(seed);
  MeshBuilder b;
  const float height = random.range(5.f, 7.f), lean = random.range(0.6f, 1.4f);
  const float heading = random.range(0.f, 6.2832f);
  const Vec3 leanDir{std::cos(heading), 0, std::sin(heading)};
  // A trunk of segments curving away and up, narrowing towards the crown.
  // From far off: half the trunk segments, four-sided, blades in two pieces, no nuts.
  const int kSegments = distant ? 3 : 6, sides = distant ? 4 : 6, pieces = distant ? 2 : 3;
  Vec3 prev{0.f};
  for (int i = 0; i < kSegments; ++i) {
    const float t0 = float(i) / float(kSegments), t1 = float(i + 1) / float(kSegments);
    // The sideways shift grows with the square of the height, so the trunk leaves the ground
    // upright: at height 6 and lean 1, halfway up is 3 m high but only 0.25 m out.
    const Vec3 p0 = Vec3(0, height * t0, 0) + leanDir * (lean * t0 * t0);
    const Vec3 p1 = Vec3(0, height * t1, 0) + leanDir * (lean * t1 * t1);
    b.setColor(i % 2 ? hex(0x8B6B47) : hex(0x7A5C3C));
    b.capsule(p0, p1, 0.2f - 0.08f * t0, sides, 1);
    // Ends as the top of the trunk, from which the fronds and nuts hang.
    prev = p1;
  }
  // Fronds: drooping blades, two-sided so they show from below too.
  const int fronds = 7;
  for (int i = 0; i < fronds; ++i) {
    // Fronds are about 0.9 radians apart and shift by at most 0.2, so neighbours keep their order
    // and never coincide.
    const float a = 6.2832f * i / fronds + random.range(-0.2f, 0.2f);
    const Vec3 out{std::cos(a), 0, std::sin(a)}, side{-out.z, 0, out.x};
    const float len = random.range(2.4f, 3.2f);
    b.setColor(mix(hex(0x2E8B3E), hex(0x4CB04F), random.value()));
    Vec3 base = prev;
    for (int s = 0; s < pieces; ++s) {
      const float t0 = float(s) / float(pieces), t1 = float(s + 1) / float(pieces);
      // The blade rises slightly, then droops: with three pieces its joints lie at 0, +0.01, -0.29
      // and -0.9 m from the crown.
      const Vec3 q0 = prev + out * (len * t0) + Vec3(0, 0.5f * t0 - 1.4f * t0 * t0, 0);
      const Vec3 q1 = prev + out * (len * t1) + Vec3(0, 0.5f * t1 - 1.4f * t1 * t1, 0);
      // Half the blade's width: about 0.25 m at the crown, widest some two fifths along, almost a
      // point at the tip.
      const float w0 = 0.45f * std::sin(3.1416f * (0.15f + 0.85f * t0)) + 0.05f;
      const float w1 = 0.45f * std::sin(3.1416f * (0.15f + 0.85f * t1)) + 0.02f;
      const Vec3 below{0, -1, 0}, above{0, 1, 0};
      // The same quad twice, with the inner point once below and once above, gives one face
      // upwards and one downwards.
      b.flatQuad(q0 - side * w0, q0 + side * w0, q1 + side * w1, q1 - side * w1, q0 + below);
      b.flatQuad(q0 - side * w0, q0 + side * w0, q1 + side * w1, q1 - side * w1, q0 + above);
      base = q1;
    }
  }
  b.setColor(hex(0x6B4A2B));
  for (int i = 0; i < (distant ? 0 : 3); ++i) {
    const float a = 2.1f * i;
    b.sphere(prev + Vec3(std::cos(a) * 0.22f, -0.2f, std::sin(a) * 0.22f), Vec3(0.13f), 6, 4);
  }
  return b.take();
}

// The scale is set before the first shape and works about the origin, so the whole tree grows
// while its foot stays on the ground.
engine::MeshData pineTree(std::uint32_t seed, bool distant) {
  engine::Random random(seed);
  MeshBuilder b;
  const float scale = random.range(0.8f, 1.25f);
  const int trunkSides = distant ? 4 : 6, crownSides = distant ? 5 : 8;
  b.setTransform(glm::scale(Mat4(1.f), Vec3(scale)));
  b.setColor(hex(0x6B4A2B));
  b.frustum({0, 0, 0}, 0.22f, 0.15f, 1.6f, trunkSides, false, true);
  const Rgba greens[3] = {hex(0x1F5E3A), hex(0x256D41), hex(0x2E7D4A)};
  for (int i = 0; i < 3; ++i) {
    b.setColor(greens[i]);
    // Each cone starts below the tip of the one before, leaving no gap: they span 1.1 to 3.5, 2.45
    // to 4.55 and 3.8 to 5.6 before scaling. The trunk's top at 1.6 is hidden in the lowest.
    const float y = 1.1f + i * 1.35f, r = 1.9f - i * 0.5f;
    b.frustum({0, y, 0}, r, 0.f, 2.4f - i * 0.3f, crownSides, true, true);
  }
  return b.take();
}

engine::MeshData houseMesh(std::uint32_t seed) {
  engine::Random random(seed);
  MeshBuilder b;
  static const Rgba walls[] = {hex(0xF3E9D2), hex(0xBFE3F2), hex(0xF6C7B6), hex(0xFFF1A8),
                               hex(0xD8F0D0)};
  static const Rgba roofs[] = {hex(0xC0392B), hex(0x2C3E50), hex(0x8E5A3C), hex(0x1F6F8B)};
  const float w = random.range(4.5f, 6.5f), d = random.range(5.f, 7.f),
              h = random.range(2.8f, 3.6f);
  // The bound 5 here and the 4 for the roof match the lengths of the colour tables and must change
  // with them.
  const Rgba wall = walls[random.range(0, 5)];
  b.setColor(wall);
  b.box({0, h / 2, 0}, {w, h, d});
  gableRoof(b, {0, 0, 0}, w, d, h, 1.6f, 0.35f, roofs[random.range(0, 4)], wall);
  // Door and windows on the front (+z), just proud of the wall.
  const float fz = d / 2 + 0.02f;
  b.setColor(hex(0x6B4A2B));
  b.box({0, 1.0f, fz}, {0.9f, 2.f, 0.04f});
  b.setColor(hex(0x9FD3F0));
  // Even at the least width of 4.5 m, the windows' inner edges are 0.8 m from the middle, clear of
  // the door's 0.45.
  for (float x : {-w / 2 + 1.f, w / 2 - 1.f}) b.box({x, 1.7f, fz}, {0.9f, 0.8f, 0.04f});
  for (float z : {-d / 4, d / 4})
    for (float sx : {-1.f, 1.f}) b.box({sx * (w / 2 + 0.02f), 1.7f, z}, {0.04f, 0.8f, 0.9f});
  b.setColor(hex(0x8A8F98));
  // Its foot is buried under the roof slope and its top stands 0.2 m above the ridge.
  b.box({w / 4, h + 1.2f, -d / 4}, {0.5f, 1.2f, 0.5f});  // chimney
  return b.take();
}

// Posts run from 1 m below the origin up to the floor at 0.6, where the walls begin. Only the back
// has a walkway, so the rest stays open to the water.
engine::MeshData boathouseMesh() {
  MeshBuilder b;
  const float w = 7.f, d = 9.f, h = 3.4f, floor = 0.6f;
  b.setColor(hex(0x5A4632));
  for (float x : {-w / 2, w / 2})
    for (float z : {-d / 2, 0.f, d / 2})
      b.box({x, (floor - 1.f) / 2, z}, {0.3f, floor + 1.f, 0.3f});
  b.setColor(hex(0xA0522D));  // plank walls: back and both sides, the water side open
  b.box({0, floor + h / 2, -d / 2}, {w, h, 0.2f});
  for (float x : {-w / 2, w / 2}) b.box({x, floor + h / 2, 0}, {0.2f, h, d});
  b.setColor(hex(0xC8A070));
  b.box({0, floor - 0.05f, -d / 2 + 1.2f}, {w, 0.1f, 2.4f});  // walkway at the back
  gableRoof(b, {0, 0, 0}, w, d, floor + h, 2.f, 0.5f, hex(0x3C4A5A), hex(0xA0522D));
  b.setColor(hex(0xF4F4F4));
  b.box({0, floor + h - 0.25f, d / 2}, {w, 0.5f, 0.15f});  // lintel over the opening
  return b.take();
}

// The pier runs from z = 0 to `length`. The plank count is rounded down, at least one, and the
// pitch stretched to fill the length exactly: 5.3 m gives 10 planks every 0.53 m, each 0.49 long
// with a 0.04 gap.
engine::MeshData pierMesh(float length) {
  MeshBuilder b;
  const float w = 2.4f, deck = 0.9f;
  const int planks = std::max(1, int(length / 0.5f));
  for (int i = 0; i < planks; ++i) {
    b.setColor(i % 3 == 0 ? hex(0xB08A5A) : (i % 3 == 1 ? hex(0xC29A66) : hex(0xA47E50)));
    const float z = (i + 0.5f) * length / planks;
    b.box({0, deck, z}, {w, 0.08f, length / planks - 0.04f});
  }
  b.setColor(hex(0x5A4632));
  // Posts start 1.5 m below the origin and stop at 0.86, the underside of the boards.
  for (float z = 0.3f; z < length; z += 3.f)
    for (float x : {-w / 2 + 0.15f, w / 2 - 0.15f})
      b.frustum({x, -1.5f, z}, 0.14f, 0.14f, deck + 1.5f - 0.04f, 6, true, true);
  // Low rails along both sides.
  b.setColor(hex(0x8B6B47));
  for (float x : {-w / 2 + 0.05f, w / 2 - 0.05f})
    b.box({x, deck + 0.55f, length / 2}, {0.08f, 0.08f, length});
  return b.take();
}

namespace {
// Shared by the post and the lantern, so that changing either value moves both meshes together.
constexpr float kLampHeight = 4.6f, kLampReach = 1.1f;
}  // namespace

engine::MeshData lampPost() {
  MeshBuilder b;
  b.setColor(hex(0x3A3F46));
  b.frustum({0, 0, 0}, 0.16f, 0.09f, kLampHeight, 6, true, true);
  b.box({0, kLampHeight - 0.05f, kLampReach * 0.5f}, {0.08f, 0.08f, kLampReach});
  // The hood over the lantern.
  b.frustum({0, kLampHeight - 0.12f, kLampReach}, 0.46f, 0.1f, 0.26f, 6, true, true);
  return b.take();
}

// Uses lampPost's origin, so both meshes take the same placement. The lantern's top at 4.48 meets
// the underside of the hood, which reaches 0.1 m further out.
engine::MeshData lampLantern() {
  MeshBuilder b;
  b.setColor(hex(0xFFD98A));
  // Large for a lantern: it has to show as more than a pixel from across the lake.
  b.frustum({0, kLampHeight - 0.72f, kLampReach}, 0.2f, 0.36f, 0.6f, 6, true, true);
  return b.take();
}

// Centred almost on the small light of buoyMesh and large enough to enclose it, in the band's
// colour paled towards white.
engine::MeshData buoyLamp(Rgba band) {
  MeshBuilder b;
  b.setColor(mix(band, hex(0xFFFFFF), 0.45f));
  b.sphere({0, 1.18f, 0}, {0.2f, 0.2f, 0.2f}, 6, 4);  // a hundred of them: few sides
  return b.take();
}

}  // namespace content
