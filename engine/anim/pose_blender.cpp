/*
 * Blends several playing clips into one pose and writes it to the transforms under a root. Each
 * call binds clip tracks to transforms, resets the channels to the rest pose, then works through
 * the layers: Blend states are summed and folded over the result so far, and Additive states are
 * added on top. Bindings and rest poses are captured when a path is first seen and reused by later
 * calls. Inputs must arrive grouped by layer, lowest first, because they are not sorted here.
 */
#include "engine/anim/pose_blender.h"

#include <algorithm>

namespace engine {
namespace {

// Weighted quaternion sums need one hemisphere, or opposite signs cancel out.
Quat aligned(const Quat& q, const Quat& reference) {
  return glm::dot(q, reference) < 0.f ? -q : q;
}

Quat addScaled(const Quat& sum, const Quat& q, float w) {
  // The sum is not a unit quaternion; foldLayer normalizes it before use.
  return Quat(sum.w + w * q.w, sum.x + w * q.x, sum.y + w * q.y, sum.z + w * q.z);
}

}  // namespace

void PoseBlender::apply(Transform& root, const std::vector<Input>& inputs) {
  // Bind first, so the channel list has its final size before blending.
  std::vector<const std::vector<int>*> maps = std::move(mapsScratch_);
  maps.clear();
  // Runs parallel to inputs: maps[k] gives the binding index, or -1, for each track of inputs[k].
  for (const auto& in : inputs) maps.push_back(&bindingsOf(root, *in.state));
  resetChannels();

  size_t i = 0;
  while (i < inputs.size()) {
    const int layer = inputs[i].state->layer();
    // Finds the run of inputs on one layer: layers 0, 0, 1 give the runs 0 to 2 and 2 to 3, ends
    // excluded.
    size_t end = i;
    while (end < inputs.size() && inputs[end].state->layer() == layer) ++end;
    for (size_t k = i; k < end; ++k)
      if (inputs[k].state->blendMode() == BlendMode::Blend) sumBlend(inputs[k], *maps[k]);
    // Folding comes before the additive loop, since a fold at full weight would replace any change
    // already added on this layer.
    foldLayer();
    for (size_t k = i; k < end; ++k)
      if (inputs[k].state->blendMode() == BlendMode::Additive) addAdditive(inputs[k], *maps[k]);
    i = end;
  }
  mapsScratch_ = std::move(maps);
  write();
}

const std::vector<int>& PoseBlender::bindingsOf(Transform& root, const AnimationState& state) {
  // Keyed by the clip's address, so states that play the same clip share one entry and its tracks
  // are bound once.
  auto [it, added] = clipBindings_.try_emplace(&state.clip());
  if (added) {
    it->second.clip = state.clipPtr();
    for (const auto& track : state.clip().tracks())
      it->second.tracks.push_back(bind(root, track.path));
  }
  return it->second.tracks;
}

int PoseBlender::bind(Transform& root, const std::string& path) {
  // Clips that name the same path get the same index and so meet in one channel. A miss is cached
  // as -1 too and is not searched for again while its entry stands.
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  Transform* t = path.empty() ? &root : root.find(path);
  // A missing transform stays unbound; the clip's other tracks still play.
  int index = -1;
  if (t) {
    index = static_cast<int>(bindings_.size());
    // The local pose at this moment becomes the rest pose, which partial weights blend from.
    bindings_.push_back({Weak<GameObject>(&t->gameObject()), t->localPosition(), t->localRotation(),
                         t->localScale()});
  }
  byPath_.emplace(path, index);
  return index;
}

void PoseBlender::resetChannels() {
  channels_.resize(bindings_.size());
  for (size_t b = 0; b < bindings_.size(); ++b) {
    Channel& c = channels_[b];
    // Starting from rest, not from the last written pose, keeps partial weights and additive
    // changes from piling up over frames.
    c.position = bindings_[b].restPosition;
    c.rotation = bindings_[b].restRotation;
    c.scale = bindings_[b].restScale;
    c.sumPosition = c.sumScale = Vec3(0.f);
    c.sumRotation = Quat(0.f, 0.f, 0.f, 0.f);
    c.positionWeight = c.rotationWeight = c.scaleWeight = 0.f;
    c.positionSet = c.rotationSet = c.scaleSet = c.inLayer = false;
    c.activeLayer = 0;
    c.activeWeight = 0.f;
    c.activeValue = c.activeSet = false;
  }
  layerTouched_.clear();
}

PoseBlender::Channel& PoseBlender::touch(int binding) {
  Channel& c = channels_[binding];
  // The flag lists a binding once per layer however many clips touch it, so foldLayer folds it
  // once.
  if (!c.inLayer) {
    c.inLayer = true;
    layerTouched_.push_back(binding);
  }
  return c;
}

void PoseBlender::sumBlend(const Input& in, const std::vector<int>& tracks) {
  const float w = in.state->weight();
  const auto& clipTracks = in.state->clip().tracks();
  for (size_t t = 0; t < clipTracks.size(); ++t) {
    if (tracks[t] < 0) continue;
    const ClipTrack& track = clipTracks[t];
    Channel& c = touch(tracks[t]);
    if (!track.position.empty()) {
      c.sumPosition += w * track.position.sample(in.localTime);
      c.positionWeight += w;
    }
    if (track.hasRotation()) {
      // The layer's first rotation is aligned with the result from below, later ones with the
      // running sum.
      const Quat& reference = c.rotationWeight > 0.f ? c.sumRotation : c.rotation;
      c.sumRotation =
          addScaled(c.sumRotation, aligned(track.sampleRotation(in.localTime), reference), w);
      c.rotationWeight += w;
    }
    if (!track.scale.empty()) {
      c.sumScale += w * track.scale.sample(in.localTime);
      c.scaleWeight += w;
    }
    if (!track.active.empty()) noteActive(in, tracks[t], track.active.sample(in.localTime));
  }
}

// A layer whose weights add up to less than 1 lets the layers below show through;
// above 1 its weights are shared out.
void PoseBlender::foldLayer() {
  for (int b : layerTouched_) {
    Channel& c = channels_[b];
    if (c.positionWeight > 0.f) {
      const Vec3 average = c.sumPosition / c.positionWeight;
      // Values 2 and 8 with weights 0.5 and 0.25 sum to 3, an average of 4; over a lower value of
      // 0, the factor 0.75 gives 3. With weights 1 and 1 the average is 5 and the factor is capped
      // at 1, so 5 replaces what lies below.
      c.position = glm::mix(c.position, average, std::min(c.positionWeight, 1.f));
      c.positionSet = true;
    }
    if (c.rotationWeight > 0.f) {
      const Quat average = glm::normalize(c.sumRotation);
      c.rotation = glm::slerp(c.rotation, average, std::min(c.rotationWeight, 1.f));
      c.rotationSet = true;
    }
    if (c.scaleWeight > 0.f) {
      const Vec3 average = c.sumScale / c.scaleWeight;
      c.scale = glm::mix(c.scale, average, std::min(c.scaleWeight, 1.f));
      c.scaleSet = true;
    }
    // The sums are cleared for the next layer, while the folded result stays as its base.
    c.sumPosition = c.sumScale = Vec3(0.f);
    c.sumRotation = Quat(0.f, 0.f, 0.f, 0.f);
    c.positionWeight = c.rotationWeight = c.scaleWeight = 0.f;
    c.inLayer = false;
  }
  layerTouched_.clear();
}

void PoseBlender::addAdditive(const Input& in, const std::vector<int>& tracks) {
  const float w = in.state->weight();
  const auto& clipTracks = in.state->clip().tracks();
  for (size_t t = 0; t < clipTracks.size(); ++t) {
    if (tracks[t] < 0) continue;
    const ClipTrack& track = clipTracks[t];
    Channel& c = channels_[tracks[t]];
    if (!track.position.empty()) {
      // Additive weights are not shared out: a first key of 1, a sample of 3 and a weight of 0.5
      // add 1, whatever other states add.
      c.position += w * (track.position.sample(in.localTime) - track.position.first());
      c.positionSet = true;
    }
    if (track.hasRotation()) {
      // The turn from the first frame, expressed in that frame's own axes. Multiplied on the right
      // at full weight, it reproduces the sampled rotation exactly when the channel stands at the
      // first frame's rotation.
      const Quat delta = glm::inverse(track.firstRotation()) * track.sampleRotation(in.localTime);
      c.rotation = glm::normalize(c.rotation * glm::slerp(Quat(1.f, 0.f, 0.f, 0.f), delta, w));
      c.rotationSet = true;
    }
    if (!track.scale.empty()) {
      c.scale += w * (track.scale.sample(in.localTime) - track.scale.first());
      c.scaleSet = true;
    }
    if (!track.active.empty()) noteActive(in, tracks[t], track.active.sample(in.localTime));
  }
}

// Flags do not blend: the highest layer wins, then the heavier state.
void PoseBlender::noteActive(const Input& in, int binding, bool value) {
  Channel& c = channels_[binding];
  const int layer = in.state->layer();
  const float w = in.state->weight();
  // On equal layer and weight the value noted first stays, which puts Blend states ahead of
  // Additive ones.
  if (c.activeSet && (layer < c.activeLayer || (layer == c.activeLayer && w <= c.activeWeight)))
    return;
  c.activeSet = true;
  c.activeLayer = layer;
  c.activeWeight = w;
  c.activeValue = value;
}

void PoseBlender::write() {
  // Poses first, flags after: showing or hiding an object runs its hooks.
  std::vector<std::pair<Weak<GameObject>, bool>> flags = std::move(flagsScratch_);
  flags.clear();
  for (size_t b = 0; b < bindings_.size(); ++b) {
    const Channel& c = channels_[b];
    GameObject* o = bindings_[b].object.get();
    if (!o) continue;
    Transform& t = o->transform();
    // Only properties that a track has set are written, so the others keep whatever value they
    // were given elsewhere.
    if (c.positionSet) t.setLocalPosition(c.position);
    if (c.rotationSet) t.setLocalRotation(c.rotation);
    if (c.scaleSet) t.setLocalScale(c.scale);
    // Only real changes are queued. The handles are weak because one object's setActive may
    // destroy another that is still waiting in the list.
    if (c.activeSet && o->activeSelf() != c.activeValue)
      flags.emplace_back(bindings_[b].object, c.activeValue);
  }
  for (auto& [object, active] : flags)
    if (GameObject* o = object.get()) o->setActive(active);
  flags.clear();
  flagsScratch_ = std::move(flags);
}

}  // namespace engine
