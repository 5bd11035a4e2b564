// The overlay's glyph atlas: one grey-level image that glyph bitmaps are packed into on
// demand, shelf by shelf. It doubles in size up to a limit, keeping every glyph where it
// was (texts address it in texels, so nothing laid out moves); once even the largest
// atlas is full it refuses, and the owner clears it between frames.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class GlyphAtlas {
 public:
  struct Slot {
    int x = 0, y = 0;  // top-left texel of the bitmap
  };

  explicit GlyphAtlas(int size = 512, int maxSize = 4096);

  // Copies a bitmap (rows from the top) in, with a clear texel around it so linear
  // filtering never picks up a neighbour. Empty when there is no room left.
  std::optional<Slot> insert(int width, int height, const std::uint8_t* pixels);
  // Forgets every glyph; generation() moves on so layouts that point into it are redone.
  void clear();

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows from the top, one byte per texel.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint64_t generation() const { return generation_; }
  // Rows changed since the last upload, [begin, end); empty when none.
  struct Rows {
    int begin = 0, end = 0;
  };
  Rows dirtyRows() const { return dirty_; }
  void markUploaded() { dirty_ = {}; }
  // An insert was refused since the last clear.
  bool full() const { return full_; }

 private:
  struct Shelf {
    int y, height, x;
  };
  bool grow();
  std::optional<Slot> place(int w, int h);
  void touchRows(int begin, int end);

  int width_, height_, maxSize_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
  std::uint64_t generation_ = 1;
  Rows dirty_;
  bool full_ = false;
};

}  // namespace engine
