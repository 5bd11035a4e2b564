/*
 * Reads a font file into memory, checks it and answers glyph queries from it through stb_truetype.
 * load() goes in a fixed order: bytes, offset of the first face, table directory, stbtt_InitFont,
 * then the cached metrics. stb_truetype keeps a pointer into data_ and no copy, so that buffer
 * must stay unchanged for as long as the face lives. load() returns a face only once all steps
 * succeeded, which is why the queries use info_ without a check.
 */
#include "engine/ui/gl/font_face.h"

#include <stb_truetype.h>

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// Far above any font a phone carries (a full CJK collection is about 20 MB).
constexpr std::streamoff kMaxFontBytes = 64 << 20;

bool readFile(const std::string& path, std::vector<unsigned char>& out, std::string* error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure, so this test also covers that before the size is cast to unsigned.
  if (size <= 0 || size > kMaxFontBytes) {
    if (error) *error = path + " is empty or too large for a font";
    return false;
  }
  out.resize(std::size_t(size));
  // Opening with ate left the position at the end, where a read would get nothing.
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(out.data()), size)) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  return true;
}

// Big-endian, as font files are: bytes 00 00 01 2C give 300. The caller makes sure that at + 3 is
// inside the buffer.
std::uint32_t read32(const std::vector<unsigned char>& d, std::size_t at) {
  return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 |
         std::uint32_t(d[at + 2]) << 8 | std::uint32_t(d[at + 3]);
}

// stb_truetype reads tables wherever the file says they are; a truncated or garbled table
// directory would send it past the end of the buffer, so that much is checked first.
bool tablesInside(const std::vector<unsigned char>& d, int fontOffset) {
  const std::size_t size = d.size(), at = std::size_t(fontOffset);
  // The sign is tested first: an offset of -1 becomes a huge size_t, and at + 12 would wrap round
  // to 11 and pass.
  if (fontOffset < 0 || at + 12 > size) return false;
  const std::size_t tables = std::size_t(d[at + 4]) << 8 | d[at + 5];
  // A 12-byte header is followed by 16 bytes per table, so ten tables at offset 0 need 172 bytes.
  // Passing this keeps the read32 calls in the loop inside the buffer.
  if (tables == 0 || at + 12 + tables * 16 > size) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = at + 12 + i * 16;
    // Summed in 64 bits: in 32, an offset of 0xFFFFFFF0 plus a length of 0x20 would wrap to 0x10
    // and look fine.
    const std::uint64_t offset = read32(d, record + 8), length = read32(d, record + 12);
    if (offset + length > size) return false;
  }
  return true;
}

}  // namespace

struct FontFace::Info {
  stbtt_fontinfo font;
};

// Defined here because unique_ptr<Info> can only delete Info where the type is complete.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::load(const std::string& path, std::string* error) {
  std::unique_ptr<FontFace> face(new FontFace());
  face->path_ = path;
  if (!readFile(path, face->data_, error)) return nullptr;
  // Even a collection's header fits in 16 bytes; the offset it gives is checked below.
  const int offset =
      face->data_.size() >= 16 ? stbtt_GetFontOffsetForIndex(face->data_.data(), 0) : -1;
  face->info_ = std::make_unique<Info>();
  if (!tablesInside(face->data_, offset) ||
      !stbtt_InitFont(&face->info_->font, face->data_.data(), offset)) {
    if (error) *error = path + " is not a TrueType font";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info_->font, &face->ascent_, &face->descent_, &face->lineGap_);
  // With neither a kern nor a GPOS table, kerning() returns 0 without a lookup.
  face->hasKerning_ = face->info_->font.kern != 0 || face->info_->font.gpos != 0;
  return face;
}

int FontFace::glyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&info_->font, int(codepoint));
}

float FontFace::scaleForSize(float pixelsPerEm) const {
  // Scales by the em and not by ascent to descent: an em of 2048 units at 32 pixels gives 1/64.
  return stbtt_ScaleForMappingEmToPixels(&info_->font, pixelsPerEm);
}

int FontFace::advance(int glyph) const {
  // The bearing is dropped; the left edge that rasterize() reports already includes it.
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
  return advance;
}

int FontFace::kerning(int left, int right) const {
  return hasKerning_ ? stbtt_GetGlyphKernAdvance(&info_->font, left, right) : 0;
}

bool FontFace::hasOutline(int glyph) const {
  return !stbtt_IsGlyphEmpty(&info_->font, glyph);
}

FontFace::Bitmap FontFace::rasterize(int glyph, float scale) const {
  Bitmap b;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
  b.left = x0;
  b.top = y0;
  b.width = x1 - x0;
  b.height = y1 - y0;
  // A glyph without ink, such as a space, gives an empty bitmap with no pixels, and its offsets go
  // back to 0.
  if (b.width <= 0 || b.height <= 0) return Bitmap{};
  b.pixels.resize(std::size_t(b.width) * std::size_t(b.height));
  // The stride equals the width, so rows are packed without gaps, the layout GlyphAtlas::insert
  // reads.
  stbtt_MakeGlyphBitmap(&info_->font, b.pixels.data(), b.width, b.height, b.width, scale, scale,
                        glyph);
  return b;
}

}  // namespace engine
