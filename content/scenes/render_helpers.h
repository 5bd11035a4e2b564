// Small helpers the scene builders share for turning plain content data (meshes, images)
// into what the engine draws: meshes, lit materials, textures and UI sprites.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/mesh_data.h"
#include "engine/ui/ui_image.h"

namespace engine {
struct Image;
class GameObject;
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace content {

std::shared_ptr<engine::Mesh> toMesh(engine::MeshData data, std::string name);
// A lit material of one colour (vertex colours multiply it).
std::shared_ptr<engine::Material> litMaterial(const engine::Vec4& colour, std::string name);
// The same without the per-pixel sun highlight, for the ground: on banks, beds and walls
// it never showed (3/255 at most on any track) yet cost each of their pixels a third of
// their shading on a software renderer.
std::shared_ptr<engine::Material> mattMaterial(const engine::Vec4& colour, std::string name);
std::shared_ptr<engine::Texture> toTexture(const engine::Image& image, std::string name);
// The same, painted by `paint` on first need (see engine::Texture): headless races, which
// draw nothing, never paint the HUD's pictures.
std::shared_ptr<engine::Texture> paintedTexture(std::function<engine::Image()> paint,
                                                std::string name);
engine::Sprite toSprite(const std::shared_ptr<engine::Texture>& texture);
// Puts a mesh renderer on `object`.
void addModel(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material);

}  // namespace content
