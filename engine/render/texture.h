// A texture as the models see it: RGBA8 pixels made in code, a name, and how it is
// sampled. The GL backend uploads it on first use and again when its version changes.
// A texture may be given its painter instead of its pixels: they are painted on first
// need (an upload, a read of its size or pixels), so a run nobody watches never pays for
// pictures it does not draw, and a window can paint the waiting ones on several threads.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace engine {

class Texture {
 public:
  enum class Wrap { Repeat, Clamp };
  enum class Filter { Nearest, Linear, Mipmapped };

  // A black, transparent texture of the given size.
  Texture(int width, int height, std::string name = {});
  // Painted by `paint` on first need; the painter must be safe to run on any thread.
  explicit Texture(std::function<Image()> paint, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const {
    paint();
    return width_;
  }
  int height() const {
    paint();
    return height_;
  }

  // Rows from the top, four bytes per pixel.
  const std::vector<std::uint8_t>& pixels() const {
    paint();
    return pixels_;
  }
  // Whether the pixels are there yet (a painted texture's are made on first need).
  bool painted() const;
  // Paints every texture still waiting for its pixels, on up to `threads` threads, and
  // returns how many were painted. Call it where no texture is being made or destroyed.
  static int paintWaiting(int threads);
  // Whole-image writes bump the version so backends upload again.
  void setPixels(std::vector<std::uint8_t> rgba);
  // Colour components in 0..1; out-of-range coordinates are ignored (and read black).
  void setPixel(int x, int y, const Vec4& color);
  Vec4 pixel(int x, int y) const;
  // Call after a run of setPixel so backends upload once.
  void markChanged() { ++version_; }

  Wrap wrap = Wrap::Repeat;
  Filter filter = Filter::Mipmapped;

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

 private:
  void paint() const {
    if (deferred_) std::call_once(paintedOnce_, [this] { runPainter(); });
  }
  void runPainter() const;

  mutable int width_;
  mutable int height_;
  std::string name_;
  mutable std::vector<std::uint8_t> pixels_;
  bool deferred_ = false;                   // made by a painter
  mutable std::function<Image()> painter_;  // dropped once it has painted
  mutable std::once_flag paintedOnce_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
