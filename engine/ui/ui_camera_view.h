// A UI rectangle that a camera draws into (a mini-map): after every frame the camera's
// viewport is set to where the rectangle stands on the window, so the picture keeps its
// place in the layout whatever the window's size and shape. Marker elements under the
// rectangle are kept over the spot where the camera sees their object (the riders). While
// the camera is hidden, so is everything under the rectangle.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/render/camera.h"

namespace engine {

class GameObject;

class UiCameraView : public ComponentOf<UiCameraView> {
 public:
  struct Marker {
    Weak<GameObject> target;   // followed in the world
    Weak<GameObject> element;  // a child of this object with a UiRect; hidden with its target
  };

  Weak<Camera> camera;
  std::vector<Marker> markers;

  // Sets the camera's viewport and the markers now (also done after every frame).
  void place();
  void remapReferences(const CloneMap& map) override;

 protected:
  void onStart() override { place(); }
  // The picture's place and its markers are only for the eye (see Audience).
  void afterFrameStep() override;

 private:
  void placeMarker(const Marker& marker, const Camera& view,
                   const Camera::ScreenProjection& projection, float scale);
  bool isMarker(const GameObject& o) const;
};

}  // namespace engine
