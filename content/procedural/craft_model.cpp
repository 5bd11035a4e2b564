#include "content/procedural/craft_model.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/procedural/mesh_builder.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kHalfLength = kCraftLength / 2.f;

float smoothstep(float t) {
  return t * t * (3.f - 2.f * t);
}

// Hull lines against t, 0 at the stern and 1 at the bow tip.
float halfWidth(float t) {
  if (t < 0.45f) return 0.43f + 0.07f * smoothstep(t / 0.45f);
  const float s = (t - 0.45f) / 0.55f;
  return std::max(0.5f * (1.f - std::pow(s, 1.8f)), 0.025f);
}
float keelHeight(float t) {  // the bottom lifts towards the bow (rocker)
  return t < 0.55f ? 0.f : 0.32f * std::pow((t - 0.55f) / 0.45f, 2.f);
}
float gunwaleHeight(float t) {
  return 0.44f + 0.05f * t;
}
float zOf(float t) {
  return -kHalfLength + kCraftLength * t;
}

// Half a cross-section from the keel up round the side to the deck's centre, with the
// texture's v for each point (0 keel, 1 deck).
struct SectionPoint {
  Vec2 p;
  float v;
};
std::array<SectionPoint, 8> halfSection(float t) {
  const float w = halfWidth(t), yb = keelHeight(t), yg = gunwaleHeight(t);
  return {{{{0.f, yb}, 0.f},
           {{0.5f * w, yb + 0.015f}, 0.12f},
           {{0.82f * w, yb + 0.05f}, 0.28f},
           {{w, yb + 0.35f * (yg - yb)}, 0.45f},
           {{0.98f * w, yg - 0.05f}, 0.74f},
           {{0.93f * w, yg}, 0.82f},
           {{0.6f * w, yg + 0.035f}, 0.9f},
           {{0.f, yg + 0.05f}, 1.f}}};
}

// Hull sections, bow to stern, of the near and distant models.
int hullSections(bool distant) {
  return distant ? 11 : 22;
}

void addHull(MeshBuilder& b, bool distant) {
  const int sections = hullSections(distant);
  std::vector<Vec3> pts;
  std::vector<Vec2> uvs;
  int ringSize = 0;
  for (int i = 0; i <= sections; ++i) {
    // Sections bunch up towards the bow, where the lines curve most.
    const float t = 1.f - std::pow(1.f - float(i) / sections, 1.4f);
    const auto half = halfSection(t);
    std::vector<SectionPoint> ring(half.rbegin(), half.rend());  // deck centre, left side down
    for (auto& sp : ring) sp.p.x = -sp.p.x;
    for (std::size_t j = 1; j < half.size(); ++j) ring.push_back(half[j]);  // right side up
    ringSize = int(ring.size());
    for (const auto& sp : ring) {
      pts.push_back({sp.p.x, sp.p.y, zOf(t)});
      uvs.push_back({t, sp.v});
    }
  }
  b.setColor(Rgba{255, 255, 255, 255});
  b.loft(pts, ringSize, uvs, [](int, Vec3 p) {
    const float t = (p.z + kHalfLength) / kCraftLength;
    return Vec3(0.f, (keelHeight(t) + gunwaleHeight(t)) * 0.5f, p.z);
  });
  // Transom and nose caps.
  std::vector<Vec3> stern(pts.begin(), pts.begin() + ringSize - 1);
  b.flatPolygon(stern, Vec3(0, 0.25f, 0));
  std::vector<Vec3> bow(pts.end() - ringSize, pts.end() - 1);
  b.flatPolygon(bow, Vec3(0, 0.3f, 0));
}

// The hood in front of the seat that carries the steering column.
void addCowl(MeshBuilder& b, bool distant) {
  b.setColor(Rgba{255, 255, 255, 255});
  std::vector<Vec3> pts;
  std::vector<Vec2> uvs;
  const int rings = distant ? 3 : 6;
  const float across[] = {-1.f, -0.8f, -0.35f, 0.35f, 0.8f, 1.f};
  const float lift[] = {0.f, 0.75f, 1.f, 1.f, 0.75f, 0.f};
  for (int i = 0; i <= rings; ++i) {
    const float s = float(i) / rings;  // 0 at the back of the hood
    const float z = 0.18f + 0.8f * s;
    const float t = (z + kHalfLength) / kCraftLength;
    const float w = 0.3f * (1.f - 0.55f * s * s), h = 0.17f * (1.f - s * s) + 0.005f;
    const float base = gunwaleHeight(t) + 0.03f;
    for (int j = 0; j < 6; ++j) {
      pts.push_back({across[j] * w, base + lift[j] * h, z});
      uvs.push_back({t, 0.9f});  // the hood in the deck's paint, beside its centre stripe
    }
  }
  b.loft(pts, 6, uvs, [](int, Vec3 p) { return Vec3(0.f, 0.4f, p.z); });
  std::vector<Vec3> back(pts.begin(), pts.begin() + 6);
  b.flatPolygon(back, Vec3(0, 0.55f, 0.5f));
}

void addStern(MeshBuilder& b, bool distant) {
  // Jet nozzle under the transom and a ride plate.
  b.setColor(hex(0x2A2D33));
  b.setTransform(glm::rotate(glm::mat4(1.f), glm::radians(-90.f), Vec3(1, 0, 0)));
  b.frustum({0.f, 1.2f, 0.12f}, 0.08f, 0.065f, 0.16f, distant ? 5 : 8);
  b.resetTransform();
  b.setColor(hex(0x3A3F47));
  b.box({0.f, 0.045f, -1.27f}, {0.5f, 0.05f, 0.1f});
}

engine::MeshData buildSeat(bool distant) {
  MeshBuilder b;
  b.setColor(hex(0x2B2E35));
  b.setTransform(glm::translate(glm::mat4(1.f), Vec3(0, 0.645f, 0)) *
                 glm::scale(glm::mat4(1.f), Vec3(1.f, 0.7f, 1.f)));
  b.capsule({0, 0, -0.72f}, {0, 0, 0.02f}, 0.16f, distant ? 6 : 12, distant ? 1 : 3);
  b.resetTransform();
  // A raised rear section, like a passenger step.
  b.setColor(hex(0x3A3E46));
  b.box({0.f, 0.58f, -0.86f}, {0.3f, 0.1f, 0.12f});
  return b.take();
}

// Grips relative to the steering pivot (left, right).
const std::array<Vec3, 2> kGripOffsets{Vec3(-0.31f, 0.32f, -0.1f), Vec3(0.31f, 0.32f, -0.1f)};

engine::MeshData buildHandlebar(bool distant) {
  MeshBuilder b;
  const int sides = distant ? 4 : 8;
  const auto& grips = kGripOffsets;
  b.setColor(hex(0x30343C));
  // Column from the hood up and back to the bar.
  // Thicker than life, so the bar and the arms reaching to it read from the chase
  // camera 50 m behind; a bar of true thickness vanishes there.
  b.capsule({0, -0.04f, 0.02f}, {0, 0.28f, -0.08f}, 0.05f, sides, 1);
  b.setColor(hex(0xC9D1D9));
  const Vec3 mid{0, 0.3f, -0.09f};
  for (const Vec3& g : grips) b.capsule(mid, g * Vec3(0.65f, 1.f, 1.f), 0.03f, distant ? 3 : 6, 1);
  b.setColor(hex(0x15171B));
  for (const Vec3& g : grips) {
    const Vec3 inner = g * Vec3(0.65f, 1.f, 1.f);
    b.capsule(inner, g * Vec3(1.15f, 1.f, 1.f), 0.04f, sides, 1);
  }
  // A small display pod on the bar.
  b.setColor(hex(0x23262C));
  b.box(mid + Vec3(0, 0.045f, 0.02f), {0.16f, 0.06f, 0.08f});
  b.setColor(hex(0x3CCBFF));
  b.box(mid + Vec3(0, 0.078f, 0.01f), {0.12f, 0.008f, 0.05f});
  return b.take();
}

engine::MeshData buildBrakeLight() {
  MeshBuilder b;
  b.setColor(hex(0xFF2A2A));
  b.flatQuad({-0.06f, -0.025f, 0}, {0.06f, -0.025f, 0}, {0.06f, 0.025f, 0}, {-0.06f, 0.025f, 0},
             {0, 0, 1.f});
  return b.take();
}

CraftLayout makeLayout() {
  CraftLayout l;
  l.handlebarPivot = {0.f, 0.66f, 0.38f};
  const float sternLightY = gunwaleHeight(0.f) - 0.04f;
  l.brakeLightPositions = {Vec3(-0.3f, sternLightY, -kHalfLength - 0.004f),
                           Vec3(0.3f, sternLightY, -kHalfLength - 0.004f)};
  l.wheelRadius = 0.3f;
  l.frontWheel = {0.f, l.wheelRadius, 0.75f};
  l.backWheel = {0.f, l.wheelRadius, -0.85f};
  l.riderMount = {0.f, 0.76f, -0.3f};
  l.grips = {l.handlebarPivot + kGripOffsets[0], l.handlebarPivot + kGripOffsets[1]};
  l.footRests = {Vec3(-0.3f, 0.57f, -0.05f), Vec3(0.3f, 0.57f, -0.05f)};
  l.bowTip = {0.f, gunwaleHeight(1.f), kHalfLength};
  return l;
}

}  // namespace

const CraftLayout& craftLayout() {
  static const CraftLayout layout = makeLayout();
  return layout;
}

CraftModel buildCraftModel(bool distant) {
  CraftModel m;
  MeshBuilder hull;
  addHull(hull, distant);
  addCowl(hull, distant);
  addStern(hull, distant);
  m.hull = hull.take();
  m.seat = buildSeat(distant);
  m.handlebar = buildHandlebar(distant);
  m.brakeLight = buildBrakeLight();
  m.layout = craftLayout();
  return m;
}

}  // namespace content
