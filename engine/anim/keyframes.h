// Keyframe curves of an animation clip: values at times, kept sorted, sampled with
// linear interpolation (slerp for rotations, a step for on/off flags).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class T>
struct Keyframe {
  float time;
  T value;
};

namespace detail {

inline Vec3 interpolate(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * t;
}
inline Quat interpolate(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, t);
}
// Flags hold their value until the next key.
inline bool interpolate(bool a, bool /*b*/, float /*t*/) {
  return a;
}

}  // namespace detail

template <class T>
class Curve {
 public:
  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe<T>>& keys() const { return keys_; }
  float lastTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

  // A key at a time that already has one replaces it.
  void add(float time, const T& value) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time) {
      it->value = value;
    } else {
      keys_.insert(it, {time, value});
    }
  }

  // Holds the first value before the first key and the last after the last. Callers
  // only sample non-empty curves.
  T sample(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float t = span > 0.f ? (time - prev->time) / span : 0.f;
    return detail::interpolate(prev->value, next->value, t);
  }

  T first() const { return keys_.front().value; }

 private:
  std::vector<Keyframe<T>> keys_;
};

}  // namespace engine
