#include "engine/anim/clip_time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/smoothing.h"

namespace engine {
namespace {

// More laps than this in one step is a degenerate clip; its events fire no more.
constexpr long kMaxLapsPerStep = 64;

struct Crossing {
  float at;  // running time
  long lap;
  int event;
};

}  // namespace

float clipLocalTime(float time, WrapMode mode, float length) {
  switch (mode) {
    case WrapMode::Loop:
      return repeat(time, length);
    case WrapMode::PingPong:
      return pingPong(time, length);
    default:
      return std::clamp(time, 0.f, length);
  }
}

std::vector<int> crossedEvents(const AnimationClip& clip, WrapMode mode, float from, float to,
                               bool includeStart) {
  const auto& events = clip.events();
  if (events.empty() || (from == to && !includeStart)) return {};
  const float length = clip.length();
  const bool forward = to >= from;
  auto crossed = [&](float at) {
    if (at == from) return includeStart;
    return forward ? (at > from && at <= to) : (at < from && at >= to);
  };

  // Each lap k of a wrapping clip maps event time e to a running time; a clip that
  // does not wrap has the one lap 0.
  const bool wraps = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0.f;
  long firstLap = 0, lastLap = 0;
  if (wraps) {
    firstLap = static_cast<long>(std::floor(std::min(from, to) / length));
    lastLap = static_cast<long>(std::floor(std::max(from, to) / length));
    if (lastLap - firstLap > kMaxLapsPerStep) firstLap = lastLap - kMaxLapsPerStep;
  }
  std::vector<Crossing> hits;
  for (long lap = firstLap; lap <= lastLap; ++lap) {
    const float lapStart = static_cast<float>(lap) * length;
    const bool backwardsLap = mode == WrapMode::PingPong && (lap % 2 != 0);
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
      const float e = std::min(events[i].time, length);
      const float at = backwardsLap ? lapStart + length - e : lapStart + e;
      if (crossed(at)) hits.push_back({at, lap, i});
    }
  }
  // A ping-pong turn is the end of one lap and the start of the next: count it once.
  std::sort(hits.begin(), hits.end(), [](const Crossing& a, const Crossing& b) {
    return a.at != b.at ? a.at < b.at : (a.event != b.event ? a.event < b.event : a.lap < b.lap);
  });
  hits.erase(std::unique(hits.begin(), hits.end(),
                         [](const Crossing& a, const Crossing& b) {
                           return a.at == b.at && a.event == b.event;
                         }),
             hits.end());
  std::stable_sort(hits.begin(), hits.end(), [&](const Crossing& a, const Crossing& b) {
    if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
    // At a loop's seam the end of one lap comes before the start of the next.
    if (a.lap != b.lap) return forward ? a.lap < b.lap : a.lap > b.lap;
    return a.event < b.event;
  });
  std::vector<int> out;
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(h.event);
  return out;
}

}  // namespace engine
