#include "content/prefabs/rider_clips.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "game/craft/rider_clip_names.h"

namespace content {

namespace {

using engine::Vec3;
using engine::WrapMode;
using L = Limb;

// One limb's change from the riding pose: Euler degrees (x bends forward, y turns right,
// z rolls left) and a shift of its joint in its parent's frame.
struct Bend {
  Limb limb;
  Vec3 euler{0.f};
  Vec3 shift{0.f};
};
using Pose = std::vector<Bend>;

struct Key {
  float time;
  Pose pose;
};

Vec3 restLocal(Limb limb) {
  const LimbInfo& info = riderLimb(limb);
  if (limb == L::Pelvis) return info.joint;
  return info.joint - riderLimb(info.parent).joint;
}

Limb mirrorLimb(Limb l) {
  switch (l) {
    case L::UpperArmL:
      return L::UpperArmR;
    case L::ForearmL:
      return L::ForearmR;
    case L::HandL:
      return L::HandR;
    case L::ThighL:
      return L::ThighR;
    case L::ShinL:
      return L::ShinR;
    case L::FootL:
      return L::FootR;
    case L::UpperArmR:
      return L::UpperArmL;
    case L::ForearmR:
      return L::ForearmL;
    case L::HandR:
      return L::HandL;
    case L::ThighR:
      return L::ThighL;
    case L::ShinR:
      return L::ShinL;
    case L::FootR:
      return L::FootL;
    default:
      return l;
  }
}

// The same move to the other side: left and right limbs swap, turns and rolls reverse.
std::vector<Key> mirror(std::vector<Key> keys) {
  for (Key& k : keys)
    for (Bend& b : k.pose) {
      b.limb = mirrorLimb(b.limb);
      b.euler = {b.euler.x, -b.euler.y, -b.euler.z};
      b.shift = {-b.shift.x, b.shift.y, b.shift.z};
    }
  return keys;
}

// Every limb a key names is keyed at every key (at rest where a key leaves it out), so
// the clip never holds a stale bend between keys.
engine::ClipPtr riderClip(std::string_view name, float length, WrapMode wrap,
                          std::string_view prefix, const std::vector<Key>& keys) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(name), length, wrap);
  std::set<Limb> bent, shifted;
  for (const Key& k : keys)
    for (const Bend& b : k.pose) {
      bent.insert(b.limb);
      if (b.shift != Vec3(0.f)) shifted.insert(b.limb);
    }
  for (const Key& k : keys) {
    for (Limb limb : bent) {
      const auto it = std::find_if(k.pose.begin(), k.pose.end(),
                                   [limb](const Bend& b) { return b.limb == limb; });
      const Bend b = it == k.pose.end() ? Bend{limb} : *it;
      const std::string path = std::string(prefix) + riderLimbPath(limb);
      clip->addEulerKey(path, k.time, b.euler);
      if (shifted.count(limb)) clip->addPositionKey(path, k.time, restLocal(limb) + b.shift);
    }
  }
  return clip;
}

// ---- The poses -----------------------------------------------------------------------------

// A gentle bob over the chop.
std::vector<Key> slowRun() {
  return {{0.f, {}},
          {0.6f,
           {{L::Pelvis, Vec3(0.f), {0.f, -0.015f, 0.f}},
            {L::Spine, {3.f, 0.f, 0.f}},
            {L::Head, {-3.f, 0.f, 0.f}}}},
          {1.2f, {}}};
}

// Tucks forward into the throttle and settles.
std::vector<Key> rideOff() {
  return {{0.f, {}},
          {0.35f,
           {{L::Pelvis, Vec3(0.f), {0.f, 0.03f, -0.04f}},
            {L::Spine, {14.f, 0.f, 0.f}},
            {L::Chest, {8.f, 0.f, 0.f}},
            {L::Head, {-16.f, 0.f, 0.f}}}},
          {1.2f, {{L::Spine, {4.f, 0.f, 0.f}}, {L::Head, {-4.f, 0.f, 0.f}}}}};
}

// Up off the seat, upright, looking ahead; one pose held, so playing it again shows no seam.
std::vector<Key> standing() {
  const Pose up{{L::Pelvis, Vec3(0.f), {0.f, 0.22f, -0.05f}},
                {L::Spine, {-14.f, 0.f, 0.f}},
                {L::Chest, {-6.f, 0.f, 0.f}},
                {L::Head, {-8.f, 0.f, 0.f}}};
  return {{0.f, up}, {2.f, up}};
}

std::vector<Key> leanRight() {
  return {{0.f, {}},
          {0.5f,
           {{L::Pelvis, {0.f, 0.f, -6.f}, {0.04f, -0.01f, 0.f}},
            {L::Spine, {0.f, 0.f, -10.f}},
            {L::Chest, {0.f, 0.f, -8.f}},
            {L::Head, {0.f, 0.f, 12.f}},
            {L::ThighR, {0.f, 0.f, -8.f}}}}};
}

// Hangs off the inside with the knee out towards the water.
std::vector<Key> kneeRight() {
  return {{0.f, {}},
          {0.4f,
           {{L::Pelvis, {0.f, 0.f, -14.f}, {0.12f, -0.04f, 0.f}},
            {L::Spine, {4.f, 0.f, -14.f}},
            {L::Chest, {0.f, 0.f, -10.f}},
            {L::Head, {0.f, 0.f, 24.f}},
            {L::ThighR, {0.f, 10.f, -35.f}},
            {L::ThighL, {0.f, 0.f, -6.f}}}}};
}

// Additive, posed by normalized time up to 0.2: the full lean is five times what shows.
std::vector<Key> tiltRight() {
  return {{0.f, {}},
          {1.f,
           {{L::Pelvis, {0.f, 0.f, -25.f}, {0.2f, -0.05f, 0.f}},
            {L::Spine, {0.f, 0.f, -35.f}},
            {L::Chest, {0.f, 0.f, -20.f}},
            {L::Head, {0.f, 0.f, 45.f}}}}};
}

Pose wheelieTop() {
  return {{L::Pelvis, Vec3(0.f), {0.f, 0.02f, -0.1f}},
          {L::Spine, {-22.f, 0.f, 0.f}},
          {L::Chest, {-10.f, 0.f, 0.f}},
          {L::Head, {18.f, 0.f, 0.f}}};
}

std::vector<Key> oneWheel() {
  return {{0.f, {}}, {0.8f, wheelieTop()}};
}

std::vector<Key> stayOneWheel() {
  return {{0.f, wheelieTop()},
          {0.5f,
           {{L::Pelvis, Vec3(0.f), {0.f, 0.02f, -0.1f}},
            {L::Spine, {-25.f, 0.f, 0.f}},
            {L::Chest, {-10.f, 0.f, 3.f}},
            {L::Head, {20.f, 0.f, 0.f}}}},
          {1.f, wheelieTop()}};
}

// A look back over the right shoulder.
std::vector<Key> lookBack() {
  const Pose back{
      {L::Spine, {0.f, 15.f, 0.f}}, {L::Chest, {0.f, 30.f, 0.f}}, {L::Head, {-5.f, 55.f, 0.f}}};
  return {{0.f, {}}, {0.35f, back}, {0.85f, back}, {1.2f, {}}};
}

// ---- Hull stunts ---------------------------------------------------------------------------

struct HullKey {
  float time;
  Vec3 euler;
  float lift;
};

engine::ClipPtr hullClip(std::string_view name, std::string_view path, const Vec3& rest,
                         const std::vector<HullKey>& keys) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(name), 1.f, WrapMode::Once);
  for (const HullKey& k : keys) {
    clip->addEulerKey(path, k.time, k.euler);
    clip->addPositionKey(path, k.time, rest + Vec3(0.f, k.lift, 0.f));
  }
  return clip;
}

}  // namespace

std::string riderLimbPath(Limb limb) {
  std::string path(riderLimb(limb).name);
  for (Limb l = limb; l != L::Pelvis;) {
    l = riderLimb(l).parent;
    path = std::string(riderLimb(l).name) + "/" + path;
  }
  return path;
}

std::vector<engine::ClipPtr> buildRiderClips(std::string_view prefix) {
  namespace c = game::clips;
  const auto p = prefix;
  return {
      riderClip(c::kSlowRun, 1.2f, WrapMode::Loop, p, slowRun()),
      riderClip(c::kRideH, 1.2f, WrapMode::Once, p, rideOff()),
      riderClip(c::kStandH, 2.f, WrapMode::Once, p, standing()),
      // Leans play back to upright and stop, which hands the rider back to the riding
      // loop; knee-downs hold for as long as the button does.
      riderClip(c::kRightHDown, 0.5f, WrapMode::Once, p, leanRight()),
      riderClip(c::kLeftHDown, 0.5f, WrapMode::Once, p, mirror(leanRight())),
      riderClip(c::kRightKneeDown, 0.4f, WrapMode::ClampForever, p, kneeRight()),
      riderClip(c::kLeftKneeDown, 0.4f, WrapMode::ClampForever, p, mirror(kneeRight())),
      riderClip(c::kRightHDownT, 1.f, WrapMode::ClampForever, p, tiltRight()),
      riderClip(c::kLeftHDownT, 1.f, WrapMode::ClampForever, p, mirror(tiltRight())),
      riderClip(c::kOneWheel, 0.8f, WrapMode::Once, p, oneWheel()),
      riderClip(c::kStayOneWheel, 1.f, WrapMode::Loop, p, stayOneWheel()),
      riderClip(c::kBackH, 1.2f, WrapMode::Once, p, lookBack()),
      riderClip(c::kBackH2, 1.2f, WrapMode::Once, p, mirror(lookBack())),
  };
}

// A clip of no length: played, it poses once and is done, so it never fights the physics
// of the figure it seats.
engine::ClipPtr buildRagdollPoseClip(std::string_view prefix) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(game::clips::kRagdollAnim), 0.f,
                                                      WrapMode::Once);
  for (const LimbInfo& info : riderLimbs()) {
    const std::string path = std::string(prefix) + riderLimbPath(info.role);
    clip->addEulerKey(path, 0.f, Vec3(0.f));
    clip->addPositionKey(path, 0.f, restLocal(info.role));
  }
  return clip;
}

std::vector<engine::ClipPtr> buildHullStuntClips(const Vec3& rest, std::string_view path) {
  namespace c = game::clips;
  return {
      // Right: a barrel roll to the right.
      hullClip(c::kStuntRight, path, rest,
               {{0.f, {0.f, 0.f, 0.f}, 0.f},
                {0.5f, {0.f, 0.f, -180.f}, 0.9f},
                {1.f, {0.f, 0.f, -360.f}, 0.f}}),
      // Up: a backflip.
      hullClip(c::kStuntUp, path, rest,
               {{0.f, {0.f, 0.f, 0.f}, 0.f},
                {0.5f, {-180.f, 0.f, 0.f}, 1.1f},
                {1.f, {-360.f, 0.f, 0.f}, 0.f}}),
      // Down: a flat spin.
      hullClip(c::kStuntDown, path, rest,
               {{0.f, {0.f, 0.f, 0.f}, 0.f},
                {0.5f, {0.f, 180.f, 0.f}, 0.6f},
                {1.f, {0.f, 360.f, 0.f}, 0.f}}),
      // Left: a tail-whip, the stern thrown out and caught again.
      hullClip(c::kStuntLeft, path, rest,
               {{0.f, {0.f, 0.f, 0.f}, 0.f},
                {0.3f, {0.f, -75.f, 12.f}, 0.5f},
                {0.65f, {0.f, 30.f, -6.f}, 0.45f},
                {1.f, {0.f, 0.f, 0.f}, 0.f}}),
  };
}

}  // namespace content
