/*
 * Holds pixels that are either allocated at once or made later by a painter. A painted texture
 * enters a process-wide waiting set on construction and leaves it once its pixels are stored or it
 * is destroyed. Reads and writes of pixels call paint() first, which runs the painter once even
 * when several threads ask; paintWaiting() works through the whole set.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <unordered_set>

namespace engine {
namespace {

std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// The painted textures whose pixels are not made yet.
struct Waiting {
  std::mutex mutex;
  std::unordered_set<const Texture*> textures;
};

Waiting& waiting() {
  static Waiting w;
  return w;
}

}  // namespace

Texture::Texture(std::function<Image()> paint, std::string name)
    : width_(1),
      height_(1),
      name_(std::move(name)),
      deferred_(true),
      painter_(std::move(paint)),
      id_(nextId()) {
  Waiting& w = waiting();
  const std::lock_guard lock(w.mutex);
  w.textures.insert(this);
}

// The set holds raw pointers, so a texture destroyed unpainted has to leave it or paintWaiting()
// would follow a dangling one.
Texture::~Texture() {
  if (!deferred_) return;
  Waiting& w = waiting();
  const std::lock_guard lock(w.mutex);
  w.textures.erase(this);
}

// Runs inside call_once, so the painter must not read this same texture: that would wait on
// itself. The mutex is taken only after painting, which lets several painters run side by side.
void Texture::runPainter() const {
  Image image = painter_();
  width_ = std::max(image.width, 1);
  height_ = std::max(image.height, 1);
  const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
  // A painter that made a picture of the wrong size leaves a black, transparent one.
  if (image.rgba.size() == size)
    pixels_ = std::move(image.rgba);
  else
    pixels_.assign(size, 0);
  {
    Waiting& w = waiting();
    const std::lock_guard lock(w.mutex);
    w.textures.erase(this);
  }
  painter_ = nullptr;
}

bool Texture::painted() const {
  Waiting& w = waiting();
  const std::lock_guard lock(w.mutex);
  return !w.textures.count(this);
}

int Texture::paintWaiting(int threads) {
  std::vector<const Texture*> todo;
  {
    Waiting& w = waiting();
    const std::lock_guard lock(w.mutex);
    // Copied so the lock can be released: runPainter() takes the same mutex.
    todo.assign(w.textures.begin(), w.textures.end());
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < todo.size(); i = next++) todo[i]->paint();
  };
  std::vector<std::future<void>> helpers;
  for (int t = 1; t < std::min<int>(threads, int(todo.size())); ++t)
    helpers.push_back(std::async(std::launch::async, work));
  work();
  for (auto& h : helpers) h.get();
  return int(todo.size());
}

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0),
      id_(nextId()) {}

void Texture::setPixels(std::vector<std::uint8_t> rgba) {
  // Paints first, since the size is a 1x1 placeholder until then and a later painter run would
  // overwrite these pixels.
  paint();
  // A wrong-sized buffer would make the upload read past its end: keep the old pixels.
  if (rgba.size() != pixels_.size()) return;
  pixels_ = std::move(rgba);
  ++version_;
}

void Texture::setPixel(int x, int y, const Vec4& color) {
  paint();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = toByte(color.r);
  p[1] = toByte(color.g);
  p[2] = toByte(color.b);
  p[3] = toByte(color.a);
}

Vec4 Texture::pixel(int x, int y) const {
  paint();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.f);
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

}  // namespace engine
