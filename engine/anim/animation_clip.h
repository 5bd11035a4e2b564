// An animation clip: plain data that content code builds once and shares between
// players. Keyframe tracks pose child transforms by path; events call public steps
// by name on the animated object's components when playback crosses their time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/core/step_table.h"

namespace engine {

// What happens when playback runs past either end of a clip.
enum class WrapMode {
  Default,       // take the player's wrap mode
  Once,          // stop playing at the end
  Loop,          // start over from the other end
  PingPong,      // turn round at each end
  ClampForever,  // keep playing, holding the end pose
};

// One animated transform: `path` is relative to the animated object ("" is the
// object itself, "Hips/Spine" a grandchild). Rotation keys come either as Euler
// angles (interpolated angle by angle, so 0 -> 270 turns three quarters) or as
// quaternions (slerped the short way); Euler keys win when a track has both.
struct ClipTrack {
  std::string path;
  Curve<Vec3> position;
  Curve<Vec3> euler;
  Curve<Quat> rotation;
  Curve<Vec3> scale;
  Curve<bool> active;

  bool hasRotation() const { return !euler.empty() || !rotation.empty(); }
  Quat sampleRotation(float time) const {
    return euler.empty() ? rotation.sample(time) : fromEuler(euler.sample(time));
  }
  Quat firstRotation() const { return euler.empty() ? rotation.first() : fromEuler(euler.first()); }
};

struct AnimationEvent {
  float time;
  std::string step;  // a public step of the animated object's components
  StepValue value;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length = 0.f,
                         WrapMode wrapMode = WrapMode::Default);

  const std::string& name() const { return name_; }
  // Seconds. Adding keys or events later than the length stretches it.
  float length() const { return length_; }
  void setLength(float seconds);
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  AnimationClip& addPositionKey(std::string_view path, float time, const Vec3& localPosition);
  AnimationClip& addEulerKey(std::string_view path, float time, const Vec3& localDegrees);
  AnimationClip& addRotationKey(std::string_view path, float time, const Quat& localRotation);
  AnimationClip& addScaleKey(std::string_view path, float time, const Vec3& localScale);
  AnimationClip& addActiveKey(std::string_view path, float time, bool active);
  AnimationClip& addEvent(float time, std::string step, StepValue value = {});

  const std::vector<ClipTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  ClipTrack& track(std::string_view path);
  void stretchTo(float time);

  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<ClipTrack> tracks_;
  std::vector<AnimationEvent> events_;  // sorted by time
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
