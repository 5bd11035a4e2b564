// Turns the playing states of one animation player into a pose: layers from low to
// high, weights shared within a layer, a higher layer laid over the lower ones by its
// weight, additive states adding their change from their clip's first frame.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/weak.h"

namespace engine {

class PoseBlender {
 public:
  struct Input {
    const AnimationState* state;
    float localTime;  // where the clip samples
  };

  PoseBlender() = default;
  // Bindings point into one object tree, so a copy binds afresh.
  PoseBlender(const PoseBlender&) {}
  PoseBlender& operator=(const PoseBlender&) = delete;

  // `inputs` sorted by layer, weights above 0. Transforms no input animates are left
  // as they are; an animated transform blends from the pose it had when first bound.
  void apply(Transform& root, const std::vector<Input>& inputs);

 private:
  struct Binding {
    Weak<GameObject> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
  };
  // The working pose of one binding during one apply.
  struct Channel {
    Vec3 position, sumPosition;
    Quat rotation, sumRotation;
    Vec3 scale, sumScale;
    float positionWeight, rotationWeight, scaleWeight;  // of the layer being summed
    bool positionSet, rotationSet, scaleSet, inLayer;
    int activeLayer;
    float activeWeight;
    bool activeValue, activeSet;
  };
  struct ClipBindings {
    ClipPtr clip;  // held so the key cannot be reused by another clip
    std::vector<int> tracks;
  };

  const std::vector<int>& bindingsOf(Transform& root, const AnimationState& state);
  int bind(Transform& root, const std::string& path);
  void resetChannels();
  Channel& touch(int binding);
  void sumBlend(const Input& in, const std::vector<int>& tracks);
  void foldLayer();
  void addAdditive(const Input& in, const std::vector<int>& tracks);
  void noteActive(const Input& in, int binding, bool value);
  void write();

  std::vector<Binding> bindings_;
  std::unordered_map<std::string, int> byPath_;
  std::unordered_map<const AnimationClip*, ClipBindings> clipBindings_;
  std::vector<Channel> channels_;
  std::vector<int> layerTouched_;
  std::vector<const std::vector<int>*> mapsScratch_;  // kept so a pose allocates nothing
  std::vector<std::pair<Weak<GameObject>, bool>> flagsScratch_;
};

}  // namespace engine
