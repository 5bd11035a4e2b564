/*
 * Runs one animator's share of the animation pass and stores the parameters its driver reads.
 * driveClips calls the driver; limbPass, run after the players have posed, first lets listeners
 * and hooks set goals, then solves the configured limbs and last the head. Each solve is bracketed
 * by restore, which undoes the last one where no clip has posed the bone since, and remember,
 * which records the result. Enabling and disabling add the animator to the scene's AnimationSystem
 * and take it out.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/anim/two_bone_ik.h"
#include "engine/core/audience.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

template <class Map, class T>
T lookup(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

// The string is built only for a new name; later sets find the entry through the string_view
// without allocating.
template <class Map, class T>
void store(Map& map, std::string_view name, T value) {
  auto it = map.find(name);
  if (it == map.end()) {
    map.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

}  // namespace

Animator::Bone Animator::boneAt(std::string path) {
  Bone b;
  b.path = std::move(path);
  return b;
}

Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      floats_(other.floats_),
      bools_(other.bools_),
      ints_(other.ints_),
      triggers_(other.triggers_),
      driver_(other.driver_),
      goals_(other.goals_),
      lookAt_(other.lookAt_),
      cullWhenUnwatched_(other.cullWhenUnwatched_) {
  // The path is kept but the cached object belongs to the original's tree; left in place, the copy
  // would turn the original's bones.
  auto unbind = [](Bone& b) {
    b.object = nullptr;
    b.resolved = b.wrote = false;
  };
  for (auto& g : goals_)
    for (auto& b : g.bones) unbind(b);
  unbind(lookAt_.head);
}

void Animator::setFloat(std::string_view name, float value) {
  store(floats_, name, value);
}
float Animator::getFloat(std::string_view name) const {
  return lookup(floats_, name, 0.f);
}
void Animator::setBool(std::string_view name, bool value) {
  store(bools_, name, value);
}
bool Animator::getBool(std::string_view name) const {
  return lookup(bools_, name, false);
}
void Animator::setInteger(std::string_view name, int value) {
  store(ints_, name, value);
}
int Animator::getInteger(std::string_view name) const {
  return lookup(ints_, name, 0);
}
void Animator::setTrigger(std::string_view name) {
  store(triggers_, name, true);
}
void Animator::resetTrigger(std::string_view name) {
  store(triggers_, name, false);
}

// True once per setting: the first call clears the flag, so a second returns false. Setting a
// trigger twice before it is consumed counts once.
bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return false;
  it->second = false;
  return true;
}

// A hook added by a listener still runs in the same pass, because hooks are copied after the
// listeners; one added by another hook waits for the next pass.
void Animator::addLimbPassHook(Component& owner, LimbPassHook hook) {
  hooks_.push_back({Weak<Component>(&owner), std::move(hook)});
}

void Animator::setGoalPositionWeight(LimbGoal goal, float weight) {
  goals_[index(goal)].positionWeight = std::clamp(weight, 0.f, 1.f);
}

void Animator::setGoalRotationWeight(LimbGoal goal, float weight) {
  goals_[index(goal)].rotationWeight = std::clamp(weight, 0.f, 1.f);
}

void Animator::setGoalPosition(LimbGoal goal, const Vec3& position) {
  goals_[index(goal)].position = position;
}

void Animator::setGoalRotation(LimbGoal goal, const Quat& rotation) {
  goals_[index(goal)].rotation = glm::normalize(rotation);
}

void Animator::setLookAtWeight(float weight) {
  lookAt_.weight = std::clamp(weight, 0.f, 1.f);
}

// The new bones start unresolved, so the next solve looks the paths up. The goal's weights and
// targets stay as they were.
void Animator::setLimb(LimbGoal goal, std::string upper, std::string lower, std::string end) {
  Goal& g = goals_[index(goal)];
  g.bones = {boneAt(std::move(upper)), boneAt(std::move(lower)), boneAt(std::move(end))};
  g.configured = true;
}

void Animator::setHead(std::string path) {
  lookAt_.head = boneAt(std::move(path));
  lookAt_.configured = true;
}

void Animator::driveClips() {
  if (driver_) driver_(*this);
}

bool Animator::limbsSolved() const {
  return !cullWhenUnwatched_ || watched(services());
}

void Animator::limbPass() {
  if (!limbsSolved()) return;
  callLimbPassHooks();
  for (Goal& g : goals_)
    if (g.configured) solveGoal(g);
  if (lookAt_.configured) solveLookAt();
}

void Animator::callLimbPassHooks() {
  constexpr int kBaseLayer = 0;
  Weak<Animator> self(this);
  // Copies: a hook may add components or hooks. Their storage is kept between frames.
  std::vector<Component*> components = std::move(componentsScratch_);
  // The storage still lists last frame's components.
  components.clear();
  for (const auto& c : gameObject().components()) components.push_back(c.get());
  for (Component* c : components)
    if (auto* listener = dynamic_cast<LimbPassListener*>(c); listener && c->isLive())
      listener->onLimbPass(*this, kBaseLayer);
  componentsScratch_ = std::move(components);
  std::erase_if(hooks_, [](const Hook& h) { return !h.owner; });
  std::vector<Hook> hooks = std::move(hooksScratch_);
  hooks.assign(hooks_.begin(), hooks_.end());
  for (const auto& h : hooks) {
    if (!self) return;
    // Owners are tested again here because an earlier hook in this loop may have destroyed a later
    // one's owner.
    if (h.owner) h.call(*this, kBaseLayer);
  }
  // Releases the copied callables and whatever they capture, keeping the capacity.
  hooks.clear();
  hooksScratch_ = std::move(hooks);
}

Transform* Animator::restore(Bone& bone) {
  // A bone not found yet is looked for again: limbs may be built after the animator.
  if (!bone.resolved || !bone.object) {
    // An empty path means the animator's own transform.
    Transform* t = bone.path.empty() ? &transform() : transform().find(bone.path);
    bone.object = t ? &t->gameObject() : nullptr;
    bone.resolved = true;
    // The saved rotations belong to the previous object and must not be applied to this one.
    bone.wrote = false;
  }
  GameObject* o = bone.object.get();
  if (!o) return nullptr;
  Transform& t = o->transform();
  // Say a bone at 10° was solved to 40°. If it still reads 40°, no clip has posed it, so it
  // returns to 10° and the same solve gives 40° again, not 70°. If a clip has set 15°, that
  // differs from the written value and is kept as the new start.
  if (bone.wrote && t.localRotation() == bone.written) t.setLocalRotation(bone.before);
  bone.wrote = false;
  bone.before = t.localRotation();
  return &t;
}

void Animator::remember(Bone& bone) {
  if (GameObject* o = bone.object.get()) {
    // Read back from the transform, so the exact comparison in restore matches if nothing else
    // turns the bone.
    bone.written = o->transform().localRotation();
    bone.wrote = true;
  }
}

void Animator::solveGoal(Goal& g) {
  // All three bones are restored before any solving, as the solve measures their current
  // positions. With one missing, the others are still put back but nothing is turned.
  LimbChain limb{restore(g.bones[0]), restore(g.bones[1]), restore(g.bones[2])};
  if (!limb.upper || !limb.lower || !limb.end) return;
  if (g.positionWeight > 0.f) solveTwoBone(limb, g.position, g.positionWeight);
  // Comes after the position solve, since turning the upper and lower bones also carries round an
  // end that hangs below them.
  if (g.rotationWeight > 0.f)
    limb.end->setRotation(glm::slerp(limb.end->rotation(), g.rotation, g.rotationWeight));
  for (Bone& b : g.bones) remember(b);
}

void Animator::solveLookAt() {
  Transform* head = restore(lookAt_.head);
  if (!head) return;
  aimAt(*head, lookAt_.position, lookAt_.weight);
  remember(lookAt_.head);
}

void Animator::onEnabled() {
  scene().system<AnimationSystem>().add(*this);
}

void Animator::onDisabled() {
  if (auto* system = scene().findSystem<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
