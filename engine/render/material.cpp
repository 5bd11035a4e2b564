/*
 * Keeps a material's named properties in one map, each tagged with its kind. The typed setters go
 * through set, which replaces kind and value together; the typed getters go through find, which
 * treats a property of another kind as absent.
 */
#include "engine/render/material.h"

namespace engine {

// Returns the constant's own view rather than the caller's, so the result outlives a temporary
// name.
std::optional<std::string_view> findShader(std::string_view name) {
  for (std::string_view known :
       {shaders::kLit, shaders::kUnlit, shaders::kParticles, shaders::kCaustics})
    if (known == name) return known;
  return std::nullopt;
}

Material::Material(std::string_view shader, std::string name)
    : shader_(shader), name_(std::move(name)) {}

// The pointer leads into the map, so it must not be kept past clearProperty for that name.
const Material::Property* Material::find(std::string_view name, Kind kind) const {
  auto it = properties_.find(name);
  if (it == properties_.end() || it->second.kind != kind) return nullptr;
  return &it->second;
}

void Material::set(std::string_view name, Property property) {
  // The map's transparent comparator searches by view; a std::string key is built only for a new
  // name.
  auto it = properties_.find(name);
  if (it == properties_.end()) {
    properties_.emplace(std::string(name), std::move(property));
  } else {
    it->second = std::move(property);
  }
}

void Material::setFloat(std::string_view name, float value) {
  set(name, {Kind::Float, Vec4(value, 0.f, 0.f, 0.f), nullptr});
}

float Material::getFloat(std::string_view name, float fallback) const {
  const Property* p = find(name, Kind::Float);
  return p ? p->value.x : fallback;
}

void Material::setColor(std::string_view name, const Vec4& value) {
  set(name, {Kind::Color, value, nullptr});
}

Vec4 Material::getColor(std::string_view name, const Vec4& fallback) const {
  const Property* p = find(name, Kind::Color);
  return p ? p->value : fallback;
}

void Material::setVector(std::string_view name, const Vec4& value) {
  set(name, {Kind::Vector, value, nullptr});
}

Vec4 Material::getVector(std::string_view name, const Vec4& fallback) const {
  const Property* p = find(name, Kind::Vector);
  return p ? p->value : fallback;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> value) {
  set(name, {Kind::Texture, Vec4(0.f), std::move(value)});
}

// A stored null texture and a missing one look the same here; hasProperty tells them apart.
std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
  const Property* p = find(name, Kind::Texture);
  return p ? p->texture : nullptr;
}

// True whatever the kind, so a typed getter may still return its fallback.
bool Material::hasProperty(std::string_view name) const {
  return properties_.find(name) != properties_.end();
}

void Material::clearProperty(std::string_view name) {
  auto it = properties_.find(name);
  if (it != properties_.end()) properties_.erase(it);
}

int Material::renderQueue() const {
  // Tests whether a queue was set, not its value, so an explicit 0 also overrides the blend mode.
  if (queue_) return *queue_;
  return transparent() ? kQueueTransparent : kQueueOpaque;
}

}  // namespace engine
