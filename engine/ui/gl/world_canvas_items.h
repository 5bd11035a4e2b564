// World canvases (a name tag floating over a rider) turned into screen items: each
// element's corners go from canvas units through its object's transform into the world
// and through the camera onto the window, so a tag shrinks with distance as perspective
// has it. A canvas any part of which is behind the camera's near plane is left out whole.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/draw_item.h"

namespace engine {

class Camera;
class Canvas;
class Scene;

// The canvas's items on a window of `screenSize` pixels as `camera` sees it; none when it
// is behind the camera or wholly off its part of the window. The canvas reads the right
// way round from either side: seen from its +z side (where a tag that looks at the
// camera is seen from) its x axis is mirrored.
std::vector<DrawItem> projectWorldCanvas(const Canvas& canvas, const Camera& camera,
                                         Vec2 screenSize);

// Every shown world canvas of the scene through its main camera, farthest first, so
// nearer tags draw over farther ones. None without a main camera.
std::vector<DrawItem> collectWorldOverlay(Scene& scene, Vec2 screenSize);

}  // namespace engine
