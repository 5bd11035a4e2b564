/*
 * Makes the sprites for flags, interface images and the finish banner, each wrapped round a
 * painter that runs when its texture is first needed. Each sprite is made once and kept in a
 * static, so callers share one texture and the returned references stay valid.
 */
#include "content/prefabs/results_art.h"

#include <functional>
#include <memory>
#include <string>

#include "content/procedural/flags.h"
#include "content/procedural/race_signs.h"
#include "engine/render/texture.h"

namespace content {
namespace {

// Painted on first need (see engine::Texture): the flags of a headless race's name tags
// and standings are never drawn.
engine::Sprite toSprite(std::function<Image()> paint, std::string name) {
  auto texture = std::make_shared<engine::Texture>(std::move(paint), std::move(name));
  texture->wrap = engine::Texture::Wrap::Clamp;
  texture->filter = engine::Texture::Filter::Linear;
  engine::Sprite sprite;
  // The name must be read before the next line moves the texture pointer away.
  sprite.texture = texture->name();
  sprite.handle = std::move(texture);
  return sprite;
}

}  // namespace

const std::array<engine::Sprite, game::kFlagCount>& flagSprites() {
  static const auto sprites = [] {
    std::array<engine::Sprite, game::kFlagCount> out;
    // The painter takes `i` by value because it may run long after this loop has ended.
    for (int i = 0; i < game::kFlagCount; ++i)
      out[i] =
          toSprite([i] { return flagImage(i); }, "Flag " + std::string(flagCountries()[i].name));
    return out;
  }();
  return sprites;
}

const engine::Sprite& skinSprite(UiImage which) {
  // Slots start empty and are filled one at a time, on the first request for each image.
  static std::array<engine::Sprite, kUiImageCount> made;
  engine::Sprite& sprite = made[static_cast<int>(which)];
  if (sprite.empty())
    sprite = toSprite([which] { return uiImage(which); }, std::string(uiImageName(which)));
  return sprite;
}

const engine::Sprite& chequeredBannerSprite() {
  static const engine::Sprite sprite = toSprite(finishBannerImage, "Chequered banner");
  return sprite;
}

}  // namespace content
