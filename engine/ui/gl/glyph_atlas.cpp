/*
 * Packs glyph bitmaps of one byte per pixel into a square image, on shelves filled from left to
 * right and stacked by rising y. insert() adds padding, asks place() for room and doubles the
 * image through grow() until the glyph fits or maxSize_ stops it. Each change to the pixels widens
 * the row range in dirty_. Growing keeps slots valid in pixels, though not as fractions of the
 * image size; clear() voids them and raises generation_.
 */
#include "engine/ui/gl/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

// Blank pixels on each side: a 10x12 glyph takes 12x14, and neighbours on a shelf stay two pixels
// apart.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : width_(size),
      height_(size),
      maxSize_(std::max(size, maxSize)),
      pixels_(std::size_t(size) * std::size_t(size), 0),
      dirty_{0, size} {}

// The range is half open, and equal ends mean nothing is pending. Rows 3 to 5 and then 10 to 12
// merge into 3 to 12, the gap included.
void GlyphAtlas::touchRows(int begin, int end) {
  if (dirty_.begin == dirty_.end) {
    dirty_ = {begin, end};
    return;
  }
  dirty_.begin = std::min(dirty_.begin, begin);
  dirty_.end = std::max(dirty_.end, end);
}

void GlyphAtlas::clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(0));
  shelves_.clear();
  nextShelfY_ = 0;
  ++generation_;
  touchRows(0, height_);
  full_ = false;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::insert(int width, int height,
                                                   const std::uint8_t* pixels) {
  if (width < 0 || height < 0) return std::nullopt;
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  std::optional<Slot> slot = place(w, h);
  while (!slot && grow()) slot = place(w, h);
  if (!slot) {
    full_ = true;
    return std::nullopt;
  }
  slot->x += kPadding;
  slot->y += kPadding;
  for (int row = 0; row < height; ++row)
    std::copy_n(pixels + std::size_t(row) * std::size_t(width), width,
                &pixels_[std::size_t(slot->y + row) * std::size_t(width_) + std::size_t(slot->x)]);
  touchRows(slot->y, slot->y + height);
  return slot;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::place(int w, int h) {
  // Checked up front because the new shelf opened at the end tests only the height.
  if (w > width_) return std::nullopt;
  // The lowest shelf it fits on without wasting more than a third of the shelf's height.
  for (Shelf& shelf : shelves_) {
    // A shelf 30 high takes heights from 20 to 30; 19 fails, since 57 is less than 60.
    if (h > shelf.height || h * 3 < shelf.height * 2 || shelf.x + w > width_) continue;
    const Slot slot{shelf.x, shelf.y};
    shelf.x += w;
    return slot;
  }
  if (nextShelfY_ + h > height_) return std::nullopt;
  shelves_.push_back({nextShelfY_, h, w});
  nextShelfY_ += h;
  return Slot{0, shelves_.back().y};
}

bool GlyphAtlas::grow() {
  if (width_ * 2 > maxSize_) return false;
  const int w = width_ * 2, h = height_ * 2;
  std::vector<std::uint8_t> bigger(std::size_t(w) * std::size_t(h), 0);
  // Copied row by row because the stride changes. Each pixel keeps its x and y, so the shelves
  // stay true and gain room on the right and below.
  for (int row = 0; row < height_; ++row)
    std::copy_n(&pixels_[std::size_t(row) * std::size_t(width_)], width_,
                &bigger[std::size_t(row) * std::size_t(w)]);
  pixels_ = std::move(bigger);
  width_ = w;
  height_ = h;
  // Uses the new height_, so the whole enlarged image is marked.
  touchRows(0, height_);
  return true;
}

}  // namespace engine
