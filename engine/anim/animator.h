// The animator: named parameters that the game sets (floats, bools, ints, triggers),
// a content-supplied driver that maps them to clips, and limb targets. Each frame,
// while enabled, it drives the clips, lets the object's components set the limb
// goals in a limb pass, then bends the configured limbs onto the goals.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {

class Animator;

enum class LimbGoal { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr int kLimbGoalCount = 4;

// Implemented by components that set limb goals; called on every live component of
// the animator's object during its limb pass.
class LimbPassListener {
 public:
  virtual ~LimbPassListener() = default;
  virtual void onLimbPass(Animator& animator, int layer) = 0;
};

class Animator : public ComponentOf<Animator> {
 public:
  using Driver = std::function<void(Animator&)>;
  using LimbPassHook = std::function<void(Animator&, int layer)>;

  Animator() = default;
  // A copy finds its limbs again in its own tree; limb-pass hooks stay with the
  // original (their owners register again on the copy).
  Animator(const Animator& other);

  // Parameters. Reading one never set gives false / 0.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  // A trigger stays set until a driver consumes it (or it is reset).
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool consumeTrigger(std::string_view name);

  // Content's mapping from parameters to clips, run first in every animation pass.
  void setDriver(Driver driver) { driver_ = std::move(driver); }
  // A limb-pass hook for a component that is not on the animator's object; it lapses
  // when `owner` is gone.
  void addLimbPassHook(Component& owner, LimbPassHook hook);

  // Limb goals in world space. Weights are 0..1 and persist until changed.
  void setGoalPositionWeight(LimbGoal goal, float weight);
  void setGoalRotationWeight(LimbGoal goal, float weight);
  void setGoalPosition(LimbGoal goal, const Vec3& position);
  void setGoalRotation(LimbGoal goal, const Quat& rotation);
  float goalPositionWeight(LimbGoal goal) const { return goals_[index(goal)].positionWeight; }
  float goalRotationWeight(LimbGoal goal) const { return goals_[index(goal)].rotationWeight; }
  Vec3 goalPosition(LimbGoal goal) const { return goals_[index(goal)].position; }
  Quat goalRotation(LimbGoal goal) const { return goals_[index(goal)].rotation; }
  void setLookAtPosition(const Vec3& position) { lookAt_.position = position; }
  void setLookAtWeight(float weight);
  Vec3 lookAtPosition() const { return lookAt_.position; }
  float lookAtWeight() const { return lookAt_.weight; }

  // Which child transforms (paths below this object) form each limb and the head.
  void setLimb(LimbGoal goal, std::string upper, std::string lower, std::string end);
  void setHead(std::string path);

  // For a figure whose limbs nothing but the eye reads: while the run has no audience
  // (engine/core/audience.h) the limb pass (its hooks and the solve) is left out; the
  // driver runs as ever. Once watched, the next pass solves the limbs on the pose of the
  // moment.
  bool cullWhenUnwatched() const { return cullWhenUnwatched_; }
  void setCullWhenUnwatched(bool on) { cullWhenUnwatched_ = on; }
  // Whether this frame's limb pass solves: a driver that only aims the limbs can rest
  // when it does not.
  bool limbsSolved() const;

  // Steps of the animation pass.
  void driveClips();
  void limbPass();

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  // One bone the pass turns. It remembers what it wrote, so a bone that no clip has
  // posed since is put back first and the solve never piles up frame on frame.
  struct Bone {
    std::string path;
    Weak<GameObject> object;
    bool resolved = false;
    bool wrote = false;
    Quat before{1.f, 0.f, 0.f, 0.f};
    Quat written{1.f, 0.f, 0.f, 0.f};
  };
  struct Goal {
    float positionWeight = 0.f;
    float rotationWeight = 0.f;
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    std::array<Bone, 3> bones;  // upper, lower, end
    bool configured = false;
  };
  struct LookAt {
    Vec3 position{0.f};
    float weight = 0.f;
    Bone head;
    bool configured = false;
  };
  struct Hook {
    Weak<Component> owner;
    LimbPassHook call;
  };

  static int index(LimbGoal goal) { return static_cast<int>(goal); }
  void callLimbPassHooks();
  void solveGoal(Goal& goal);
  void solveLookAt();
  Transform* restore(Bone& bone);
  static void remember(Bone& bone);
  static Bone boneAt(std::string path);

  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, bool, std::less<>> triggers_;
  Driver driver_;
  std::vector<Hook> hooks_;
  std::vector<Component*> componentsScratch_;  // the limb pass's copies, kept between frames
  std::vector<Hook> hooksScratch_;
  std::array<Goal, kLimbGoalCount> goals_;
  LookAt lookAt_;
  bool cullWhenUnwatched_ = false;
};

}  // namespace engine
