/*
 * Wraps plain content data in the shared engine objects that scene builders draw with. Pixels
 * become a texture, filled at once or painted on need, and then a sprite that shares its
 * ownership; a mesh and a material meet in a renderer on a game object. The factories cache
 * nothing, so a builder that wants to reuse a result must keep the pointer.
 */
#include "content/scenes/render_helpers.h"

#include "content/procedural/image.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace content {

std::shared_ptr<engine::Mesh> toMesh(engine::MeshData data, std::string name) {
  return std::make_shared<engine::Mesh>(std::move(data), std::move(name));
}

std::shared_ptr<engine::Material> litMaterial(const engine::Vec4& colour, std::string name) {
  auto material = std::make_shared<engine::Material>(engine::shaders::kLit, std::move(name));
  material->setColor(colour);
  return material;
}

std::shared_ptr<engine::Material> mattMaterial(const engine::Vec4& colour, std::string name) {
  auto material = litMaterial(colour, std::move(name));
  // Applied on top of litMaterial, so shader and colour stay the same and only the gloss drops to
  // zero.
  material->setFloat("_Glossiness", 0.f);
  return material;
}

std::shared_ptr<engine::Texture> toTexture(const Image& image, std::string name) {
  auto texture = std::make_shared<engine::Texture>(image.width, image.height, std::move(name));
  texture->setPixels(image.rgba);
  // Clamping keeps linear filtering from blending one edge of the picture with the opposite edge.
  texture->wrap = engine::Texture::Wrap::Clamp;
  texture->filter = engine::Texture::Filter::Linear;
  return texture;
}

std::shared_ptr<engine::Texture> paintedTexture(std::function<engine::Image()> paint,
                                                std::string name) {
  auto texture = std::make_shared<engine::Texture>(std::move(paint), std::move(name));
  texture->wrap = engine::Texture::Wrap::Clamp;
  texture->filter = engine::Texture::Filter::Linear;
  return texture;
}

engine::Sprite toSprite(const std::shared_ptr<engine::Texture>& texture) {
  engine::Sprite sprite;
  sprite.texture = texture->name();
  // The handle shares ownership, so the texture lives at least as long as the sprite; a null
  // texture is not accepted.
  sprite.handle = texture;
  return sprite;
}

void addModel(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material) {
  object.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace content
