// The showroom's orbit camera: circles the shown object, turned by a swipe (and on by
// itself in the last swipe's direction), zoomed by pinching or the scroll wheel, within
// its distance and pitch limits.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_frame.h"

namespace engine {
class Input;
}

namespace game {

class touchCamera : public engine::ComponentOf<touchCamera> {
 public:
  // ---- set in the scene ----
  engine::Weak<engine::GameObject> target;
  float distanceMin = 10.f;
  float distanceMax = 15.f;
  float distanceInitial = 12.5f;
  float scrollSpeed = 1.f;
  int yMinLimit = -40;
  int yMaxLimit = 80;

  // ---- runtime ----
  float x = 0.f, y = 0.f;  // orbit heading and pitch, degrees
  float distanceCurrent = 0.f;
  engine::Vec2 startPos{0.f};  // touch start, pixels
  bool left = false, right = false, upperLeft = false, upperRight = false;
  engine::ScreenRect TouchArea;

  static constexpr float kPixelsPerDegree = 90.f;
  static constexpr float kDriftPerFrame = 0.25f;  // degrees, whatever the frame time
  static constexpr float kPinchPixelsPerUnit = -100.f;
  static constexpr float kPitchOffset = 19.74528f;

  // The pitch limit: folded by 180 once when outside -180..180, then clamped.
  static float ClampAngle(float angle, float min, float max);

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;
  void afterFrameStep() override;

 private:
  float pinch(const engine::Input& input) const;
};

}  // namespace game
