// One TrueType font read from a file for the overlay's texts: glyph lookup, vertical
// metrics, advances and kerning in font units, and grey-level glyph bitmaps at a scale.
// stb_truetype does the work; the file is only ever read as bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
 public:
  // The font in the file (the first face of a collection), or null with the reason in
  // `error`. stb_truetype trusts the file it reads, so only fonts the machine ships or
  // the player named are opened.
  static std::unique_ptr<FontFace> load(const std::string& path, std::string* error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return path_; }
  // The glyph for a code point; 0 (the font's "missing" glyph) when it has none.
  int glyphIndex(char32_t codepoint) const;
  // Font units to pixels for a font size in pixels per em.
  float scaleForSize(float pixelsPerEm) const;

  // In font units; descent is negative (below the baseline).
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int lineGap() const { return lineGap_; }
  int advance(int glyph) const;
  int kerning(int left, int right) const;
  bool hasOutline(int glyph) const;

  // A glyph's coverage, rows from the top; (left, top) is its top-left corner from the
  // pen position on the baseline, in pixels with y down.
  struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
  };
  Bitmap rasterize(int glyph, float scale) const;

 private:
  struct Info;
  FontFace() = default;

  std::string path_;
  std::vector<unsigned char> data_;
  std::unique_ptr<Info> info_;
  bool hasKerning_ = false;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
