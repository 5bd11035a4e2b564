// Coarser meshes for far objects: a LodGroup swaps its object's MeshRenderer mesh by the
// distance to the main camera. On a software renderer every triangle drawn costs time
// and memory whatever its size on screen, and a buoy 150 m off is a few pixels tall.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_system.h"
#include "engine/render/render_world.h"

namespace engine {

class Mesh;
class Scene;

class LodGroup : public ComponentOf<LodGroup> {
 public:
  struct Level {
    float distance;  // used from this distance from the main camera on
    std::shared_ptr<Mesh> mesh;
  };
  // Levels beyond the renderer's own mesh, which is kept for anything nearer than the
  // first. Add them in ascending distance.
  void addLevel(float distance, std::shared_ptr<Mesh> mesh);
  // Puts the level for `distance` on the renderer (the renderer's own mesh when nearer
  // than every level).
  void choose(float distance);
  int currentLevel() const { return current_; }

 protected:
  void onCreate() override;

 private:
  std::vector<Level> levels_;
  std::shared_ptr<Mesh> nearest_;  // the renderer's mesh when the group started
  int current_ = -1;               // -1: the nearest mesh
};

// Chooses every live group's level for an eye. The renderer asks for it per camera, just
// before it gathers what that camera sees, so the high map camera draws the coarse meshes
// too, and a headless run, which draws nothing, spends nothing on it.
class LodSystem : public SceneSystem {
 public:
  explicit LodSystem(Scene& /*scene*/) {}
  void add(LodGroup* group) { groups_.add(group); }
  void chooseFor(const Vec3& eye);

 private:
  LiveList<LodGroup> groups_;
};

}  // namespace engine
