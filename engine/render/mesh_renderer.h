// Draws a shared mesh with one or more materials at its object's transform. Every
// material draws the whole mesh, in order (a second one is an overlay pass).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  // A copy shares the original's mesh and materials, its own copy included.
  MeshRenderer(const MeshRenderer& other);

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The first material, or none.
  std::shared_ptr<Material> material() const;
  // Replaces the first material (or adds it).
  void setMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  void setMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's private copy of its first material, made on the first call, so a
  // change of paint on one craft leaves the others that share the material alone.
  std::shared_ptr<Material> ownMaterial();

  // The box around the mesh in world space.
  Bounds worldBounds() const;

  // Transparent renderers draw in ascending order, then back to front.
  int sortingOrder = 0;

 protected:
  void onCreate() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirst_ = false;
};

}  // namespace engine
