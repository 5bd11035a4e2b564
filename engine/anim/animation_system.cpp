/*
 * Keeps the registered animators and players in two duplicate-free lists and runs them through one
 * pass per frame. The add and remove overloads hand over to two list helpers that compare by
 * address. frameStep loops over copies, so callbacks may change the lists meanwhile.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"

namespace engine {
namespace {

template <class T>
void addOnce(std::vector<Weak<T>>& list, T& item) {
  for (const auto& w : list)
    if (w.get() == &item) return;
  list.emplace_back(&item);
}

template <class T>
void removeFrom(std::vector<Weak<T>>& list, T& item) {
  // Handles whose object is gone go in the same sweep, so expired entries last until the next
  // removal at most.
  std::erase_if(list, [&](const Weak<T>& w) { return !w || w.get() == &item; });
}

}  // namespace

void AnimationSystem::add(Animation& player) {
  addOnce(players_, player);
}
void AnimationSystem::remove(Animation& player) {
  removeFrom(players_, player);
}
void AnimationSystem::add(Animator& animator) {
  addOnce(animators_, animator);
}
void AnimationSystem::remove(Animator& animator) {
  removeFrom(animators_, animator);
}

void AnimationSystem::frameStep(float dt, float unscaledDt) {
  // Ones enabled during the pass wait for the next frame.
  std::vector<Weak<Animator>> animators = std::move(animatorsScratch_);
  std::vector<Weak<Animation>> players = std::move(playersScratch_);
  animators.assign(animators_.begin(), animators_.end());
  players.assign(players_.begin(), players_.end());
  for (const auto& a : animators)
    if (Animator* animator = a.get(); animator && animator->isLive()) animator->driveClips();
  // Liveness is tested in every loop, since a driver or event may have disabled something the
  // copies still hold.
  for (const auto& p : players)
    if (Animation* player = p.get(); player && player->isLive()) player->advance(dt, unscaledDt);
  for (const auto& a : animators)
    if (Animator* animator = a.get(); animator && animator->isLive()) animator->limbPass();
  animators.clear();  // nothing held between frames but the storage
  players.clear();
  animatorsScratch_ = std::move(animators);
  playersScratch_ = std::move(players);
}

}  // namespace engine
