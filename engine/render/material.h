// A material: which shader draws it, its main texture and colour, named properties the
// shader reads (floats, colours, vectors, textures) and how it blends. Game code sets
// properties by name; unknown names read back the caller's fallback.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// The shaders the renderer knows by name.
namespace shaders {
inline constexpr std::string_view kLit = "Spindrift/Lit";      // sun, ambient, fog
inline constexpr std::string_view kUnlit = "Spindrift/Unlit";  // texture x colour only
inline constexpr std::string_view kParticles = "Spindrift/Particles";
inline constexpr std::string_view kCaustics = "Marlin/Water Shader/Caustics";  // projectors
}  // namespace shaders

// The canonical name of a known shader, or nothing.
std::optional<std::string_view> findShader(std::string_view name);

class Material {
 public:
  enum class Blend { Opaque, Alpha, Additive };
  static constexpr int kQueueOpaque = 2000;
  static constexpr int kQueueTransparent = 3000;

  explicit Material(std::string_view shader = shaders::kLit, std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void setShader(std::string_view shader) { shader_ = std::string(shader); }

  // Drawn as texture x colour; no texture reads as white.
  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
  const Vec4& color() const { return color_; }
  void setColor(const Vec4& color) { color_ = color; }

  // Named properties. Setting a name again replaces its value, whatever kind it was;
  // reading a name that is absent or of another kind gives the fallback.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name, float fallback = 0.f) const;
  void setColor(std::string_view name, const Vec4& value);
  Vec4 getColor(std::string_view name, const Vec4& fallback = Vec4(0.f)) const;
  void setVector(std::string_view name, const Vec4& value);
  Vec4 getVector(std::string_view name, const Vec4& fallback = Vec4(0.f)) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> value);
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  bool hasProperty(std::string_view name) const;
  void clearProperty(std::string_view name);

  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }
  bool transparent() const { return blend_ != Blend::Opaque; }
  // Lower queues draw first; by default opaque before transparent.
  int renderQueue() const;
  void setRenderQueue(int queue) { queue_ = queue; }
  // Draws both faces (foliage, flags, thin sheets).
  bool doubleSided = false;

 private:
  enum class Kind { Float, Color, Vector, Texture };
  struct Property {
    Kind kind;
    Vec4 value{0.f};
    std::shared_ptr<Texture> texture;
  };
  const Property* find(std::string_view name, Kind kind) const;
  void set(std::string_view name, Property property);

  std::string shader_;
  std::string name_;
  std::shared_ptr<Texture> mainTexture_;
  Vec4 color_{1.f};
  Blend blend_ = Blend::Opaque;
  std::optional<int> queue_;
  std::map<std::string, Property, std::less<>> properties_;
};

}  // namespace engine
