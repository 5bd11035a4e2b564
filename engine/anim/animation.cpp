/*
 * Plays an object's clips by name and turns their states into one pose per step. Play, cross-fade
 * and stop calls only change the states; advance() then steps the enabled ones, poses the
 * transforms, stops those that have ended and sends the crossed events, in that order. The scene's
 * AnimationSystem holds the player from onEnabled() to onDisabled(). A state counts towards the
 * pose only while it is enabled and its weight is above 0.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/anim/clip_time.h"
#include "engine/core/audience.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Animation::Animation(const Animation& other)
    : ComponentOf<Animation>(other),
      defaultClip_(other.defaultClip_),
      playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_),
      useRealTime_(other.useRealTime_),
      cullWhenUnwatched_(other.cullWhenUnwatched_),
      blender_(other.blender_) {
  // Each state is copied into an object of its own, so the two players run apart from here on,
  // while the clip data stays shared.
  for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(*s));
}

AnimationState& Animation::addClip(ClipPtr clip) {
  // Copied out first: moving the clip in the same call that reads its name could leave a null
  // pointer to read from.
  std::string name = clip->name();
  return addClip(std::move(clip), std::move(name));
}

AnimationState& Animation::addClip(ClipPtr clip, std::string name) {
  if (defaultClip_.empty()) defaultClip_ = name;
  // A replaced clip keeps its state object, so references to it stay good.
  for (auto& s : states_)
    if (s->name() == name) {
      *s = AnimationState(std::move(name), std::move(clip));
      return *s;
    }
  // The vector holds pointers, so growing it moves no state and references handed out earlier stay
  // good.
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
  return *states_.back();
}

void Animation::removeClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::state(std::string_view name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// Never returns Default: the state's own mode wins, then the player's, then Once. A Default state
// on a Loop player loops.
WrapMode Animation::effectiveWrapMode(const AnimationState& state) const {
  if (state.wrapMode() != WrapMode::Default) return state.wrapMode();
  return wrapMode_ != WrapMode::Default ? wrapMode_ : WrapMode::Once;
}

void Animation::stopOthers(const AnimationState& keep, PlayMode mode) {
  for (auto& s : states_)
    if (s.get() != &keep && (mode == PlayMode::StopAll || s->layer() == keep.layer()))
      s->stopAndRewind();
}

bool Animation::play(PlayMode mode) {
  return play(defaultClip_, mode);
}

bool Animation::play(std::string_view name, PlayMode mode) {
  AnimationState* s = state(name);
  if (!s) return false;
  stopOthers(*s, mode);
  s->start(effectiveWrapMode(*s));
  // Weight is set outright, which also ends a fade-out still running on this clip; otherwise that
  // fade would go on to stop it.
  s->setWeight(1.f);
  return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength, PlayMode mode) {
  if (fadeLength <= 0.f) return play(name, mode);
  AnimationState* s = state(name);
  if (!s) return false;
  for (auto& other : states_)
    if (other.get() != s && other->enabled() &&
        (mode == PlayMode::StopAll || other->layer() == s->layer()))
      other->fadeTo(0.f, fadeLength, true);
  // A clip already playing keeps its time and weight: one caught at 0.4 while fading out climbs
  // from 0.4 instead of dropping to 0 first.
  if (!s->enabled()) {
    s->setWeight(0.f);
    s->start(effectiveWrapMode(*s));
  }
  s->fadeTo(1.f, fadeLength, false);
  return true;
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) s->stopAndRewind();
}

void Animation::stop() {
  for (auto& s : states_) s->stopAndRewind();
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->enabled();
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

void Animation::sample() {
  pose();
}

void Animation::pose() {
  std::vector<PoseBlender::Input> inputs = std::move(inputsScratch_);
  inputs.clear();
  for (const auto& s : states_)
    if (s->enabled() && s->weight() > 0.f)
      inputs.push_back({s.get(), clipLocalTime(s->time(), effectiveWrapMode(*s), s->length())});
  // Lower layers go first, since additive clips build on the layers below. The stable sort keeps
  // states of one layer in the order they were added.
  std::stable_sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) {
    return a.state->layer() < b.state->layer();
  });
  blender_.apply(transform(), inputs);
  inputsScratch_ = std::move(inputs);
}

void Animation::advance(float scaledDt, float realDt) {
  const float dt = useRealTime_ ? realDt : scaledDt;
  std::vector<AnimationEvent> due = std::move(dueScratch_);
  std::vector<AnimationState*> finished = std::move(finishedScratch_);
  due.clear();
  finished.clear();
  for (auto& s : states_)
    if (s->enabled() && s->step(dt, effectiveWrapMode(*s), due)) finished.push_back(s.get());
  // A once clip shows its end pose before it stops.
  if (!cullWhenUnwatched_ || watched(services())) pose();
  // Must come before the events: a step may remove a clip, which would leave these pointers
  // dangling, or start one again, which this would then stop.
  for (AnimationState* s : finished) s->stopAndRewind();
  finishedScratch_ = std::move(finished);
  fire(due);
  dueScratch_ = std::move(due);  // removals wait for the frame's end, so this is still here
}

// Events last, on a settled player: a step may play, stop, hide or remove anything.
void Animation::fire(const std::vector<AnimationEvent>& due) {
  Weak<GameObject> self(&gameObject());
  for (const auto& e : due) {
    GameObject* o = self.get();
    if (!o || o->destroyed()) return;
    o->sendMessage(e.step, e.value);
  }
}

void Animation::onEnabled() {
  scene().system<AnimationSystem>().add(*this);
  if (playAutomatically_) {
    if (AnimationState* s = state(defaultClip_)) {
      // play() alone would let a clip that is already running keep its time.
      s->stopAndRewind();
      play(defaultClip_);
    }
  }
}

void Animation::onDisabled() {
  if (auto* system = scene().findSystem<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
