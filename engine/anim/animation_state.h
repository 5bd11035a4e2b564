// The playback state of one clip on an animation player: whether it plays, how
// strongly it counts, how fast and where it is, its layer and how it blends. The
// player owns its states; references to them stay valid until the clip is removed.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class BlendMode {
  Blend,     // shares its layer's pose by weight
  Additive,  // adds its change from the clip's first frame onto the layers below
};

class AnimationState {
 public:
  AnimationState(std::string name, ClipPtr clip);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  const ClipPtr& clipPtr() const { return clip_; }
  float length() const { return clip_->length(); }

  // Enabled means playing: it advances and poses. Turning it on does not rewind.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Setting the weight ends a cross-fade running on this state.
  float weight() const { return weight_; }
  void setWeight(float weight);
  // Negative plays backwards.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // Running time in seconds; not wrapped (see clipLocalTime). Setting it is a jump:
  // no event between the old and the new time fires.
  float time() const { return time_; }
  void setTime(float seconds) { time_ = seconds; }
  // Time over length: 1 is the end, 2.5 half-way through a loop's third lap.
  float normalizedTime() const;
  void setNormalizedTime(float t) { time_ = t * length(); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  // Default (from the clip or set here) defers to the player's wrap mode.
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

 private:
  friend class Animation;

  // Starts playing; a clip that does not wrap, stopped at 0 and set to play
  // backwards, starts from its end so it plays through.
  void start(WrapMode effective);
  void stopAndRewind();
  void fadeTo(float target, float seconds, bool stopWhenDone);
  // One step of playback: time, crossed events (copied, so a step they call may drop
  // the clip) and fade. True when the state should stop once posed.
  bool step(float dt, WrapMode effective, std::vector<AnimationEvent>& due);
  // One step of the fade; true when a fade-out has just finished.
  bool stepFade(float dt);

  std::string name_;
  ClipPtr clip_;
  bool enabled_ = false;
  float weight_ = 0.f;
  float speed_ = 1.f;
  float time_ = 0.f;
  int layer_ = 0;
  BlendMode blendMode_ = BlendMode::Blend;
  WrapMode wrapMode_;

  bool fading_ = false;
  float fadeTarget_ = 0.f;
  float fadeRate_ = 0.f;  // weight per second
  bool stopWhenFaded_ = false;
  bool justStarted_ = false;  // its start time counts as crossed for events
};

}  // namespace engine
