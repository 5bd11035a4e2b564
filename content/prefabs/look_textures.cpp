/*
 * Keeps one texture for each paint and each outfit and hands out shared pointers to them. A lookup
 * clamps the index, then fills the slot if it is empty, all under a single mutex; the table
 * functions simply repeat the lookup for each index. The pixels themselves are painted later, by
 * the function stored in the texture.
 */
#include "content/prefabs/look_textures.h"

#include <algorithm>
#include <functional>
#include <mutex>

#include "engine/render/texture.h"

namespace content {

namespace {

// Scenes warm their art up on other threads while the loading screen shows.
std::mutex& cacheMutex() {
  static std::mutex mutex;
  return mutex;
}

// Painted on first need (see engine::Texture): nobody sees a headless race's riders.
std::shared_ptr<engine::Texture> toTexture(std::function<Image()> paint, const char* name) {
  return std::make_shared<engine::Texture>(std::move(paint), name);
}

}  // namespace

std::shared_ptr<engine::Texture> paintTexture(int index) {
  const std::lock_guard lock(cacheMutex());
  static PaintTextureTable cache;
  // Clamping comes before the lookup, so an index of -1 uses slot 0. The lambda below captures
  // this clamped number by value.
  const int paint = std::clamp(index, 0, kCraftPaintCount - 1);
  auto& slot = cache[static_cast<std::size_t>(paint)];
  if (!slot) {
    slot = toTexture([paint] { return craftPaintTexture(paint); }, "CraftPaint");
    // Set while the lock is still held, so no other thread can receive the texture before its
    // sampling is settled.
    slot->wrap = engine::Texture::Wrap::Clamp;
    slot->filter = engine::Texture::Filter::Linear;
  }
  return slot;
}

std::shared_ptr<engine::Texture> outfitTexture(int index) {
  const std::lock_guard lock(cacheMutex());
  static OutfitTextureTable cache;
  const int outfit = std::clamp(index, 0, kRiderOutfitCount - 1);
  auto& slot = cache[static_cast<std::size_t>(outfit)];
  // Outfits keep the texture's own wrap and filter settings, unlike the paints.
  if (!slot) slot = toTexture([outfit] { return riderOutfitTexture(outfit); }, "RiderOutfit");
  return slot;
}

PaintTextureTable paintTextures() {
  PaintTextureTable all;
  // The lock is taken inside each call. Holding it around this loop would deadlock, as a
  // std::mutex cannot be locked twice by one thread.
  for (int i = 0; i < kCraftPaintCount; ++i) all[static_cast<std::size_t>(i)] = paintTexture(i);
  return all;
}

OutfitTextureTable outfitTextures() {
  OutfitTextureTable all;
  for (int i = 0; i < kRiderOutfitCount; ++i) all[static_cast<std::size_t>(i)] = outfitTexture(i);
  return all;
}

}  // namespace content
