/*
 * Holds the mesh and ordered materials an object is drawn with, and registers with the scene's
 * render world on creation. The material list never holds null, since the constructor and setters
 * drop it. ownsFirst_ marks the front material as a private clone, made by ownMaterial() and
 * forgotten by the setters.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/render_world.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
  if (material) materials_.push_back(std::move(material));
}

// ownsFirst_ stays false here, so ownMaterial() on the copy clones first instead of repainting the
// original's material.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf<MeshRenderer>(other),
      sortingOrder(other.sortingOrder),
      mesh_(other.mesh_),
      materials_(other.materials_) {}

std::shared_ptr<Material> MeshRenderer::material() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> material) {
  ownsFirst_ = false;
  if (materials_.empty()) {
    if (material) materials_.push_back(std::move(material));
  } else if (material) {
    materials_.front() = std::move(material);
  } else {
    // Null removes the first material, and the next one, if present, moves to the front.
    materials_.erase(materials_.begin());
  }
}

void MeshRenderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
  ownsFirst_ = false;
  materials_.clear();
  for (auto& m : materials)
    if (m) materials_.push_back(std::move(m));
}

std::shared_ptr<Material> MeshRenderer::ownMaterial() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>());
  } else if (!ownsFirst_) {
    materials_.front() = std::make_shared<Material>(*materials_.front());
  }
  ownsFirst_ = true;
  return materials_.front();
}

Bounds MeshRenderer::worldBounds() const {
  // Without a mesh the box is a single point.
  if (!mesh_) return {transform().position(), transform().position()};
  return mesh_->bounds().transformed(transform().localToWorld());
}

void MeshRenderer::onCreate() {
  renderWorld(scene()).renderers.add(this);
}

}  // namespace engine
