// The animation player: named clips on one object, each with its playback state.
// Plays, cross-fades and stops clips by name; the scene's animation pass advances
// them once a frame, poses the object's transforms and fires the clips' events as
// public steps on the object's components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/pose_blender.h"
#include "engine/core/component.h"

namespace engine {

// Which other clips a play or a cross-fade stops.
enum class PlayMode { StopSameLayer, StopAll };

class Animation : public ComponentOf<Animation> {
 public:
  Animation() = default;
  Animation(const Animation& other);

  // Adds a clip under its own name or another; a clip already there by that name is
  // replaced and its state starts afresh. The first clip added becomes the default
  // clip unless one is set.
  AnimationState& addClip(ClipPtr clip);
  AnimationState& addClip(ClipPtr clip, std::string name);
  void removeClip(std::string_view name);
  // Null for a name the player does not hold.
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;
  int clipCount() const { return static_cast<int>(states_.size()); }

  // Plays at full weight at once. A clip already playing keeps its time; a stopped
  // one starts where its time stands (0 after a stop), or from its end when it is set
  // to play backwards and does not wrap. False for an unknown name.
  bool play(PlayMode mode = PlayMode::StopSameLayer);  // the default clip
  bool play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the clip in over `fadeLength` seconds and the others out, stopping them
  // once they reach weight 0. The clip starts as play() would start it.
  bool crossFade(std::string_view name, float fadeLength = 0.3f,
                 PlayMode mode = PlayMode::StopSameLayer);
  // Stopping rewinds to 0. The transforms keep the last pose they were given.
  void stop(std::string_view name);
  void stop();
  // Playing means enabled: a once clip stops at its end, the other modes play on
  // (clamp-forever holding its end pose) until stopped.
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Poses the transforms at the states' present times, advancing nothing.
  void sample();

  const std::string& defaultClip() const { return defaultClip_; }
  void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
  // Plays the default clip from its start every time the player is enabled.
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }
  // For states whose own wrap mode is Default; Default here means Once.
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // Advance with real time, so the player runs while the time scale is 0.
  bool useRealTime() const { return useRealTime_; }
  void setUseRealTime(bool on) { useRealTime_ = on; }
  // For a figure whose pose nothing but the eye reads: while the run has no audience
  // (engine/core/audience.h) the pass leaves its transforms alone. Times, fades, stops
  // and events run as ever, so every rule sees the same player; once watched, the next
  // pass poses it from the states as they stand.
  bool cullWhenUnwatched() const { return cullWhenUnwatched_; }
  void setCullWhenUnwatched(bool on) { cullWhenUnwatched_ = on; }

  WrapMode effectiveWrapMode(const AnimationState& state) const;

  // The animation pass: one step of playback, the pose, then the crossed events.
  void advance(float scaledDt, float realDt);

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  void stopOthers(const AnimationState& keep, PlayMode mode);
  void pose();
  void fire(const std::vector<AnimationEvent>& due);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string defaultClip_;
  bool playAutomatically_ = false;
  WrapMode wrapMode_ = WrapMode::Default;
  bool useRealTime_ = false;
  bool cullWhenUnwatched_ = false;
  PoseBlender blender_;
  // Kept between frames so the pass allocates nothing; each use takes the vector and
  // hands it back, so a pass entered again from an event still has its own.
  std::vector<PoseBlender::Input> inputsScratch_;
  std::vector<AnimationEvent> dueScratch_;
  std::vector<AnimationState*> finishedScratch_;
};

}  // namespace engine
