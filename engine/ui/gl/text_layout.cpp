#include "engine/ui/gl/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kTabSpaces = 4;
// Rounding slack so a line that fits exactly does not wrap.
constexpr float kFitSlack = 0.01f;

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u3000';
}
// Control characters other than tab and newline produce no pen, so "\r\n" breaks a line just once.
bool isSkipped(char32_t c) {
  return c == U'\r' || (c < 0x20 && c != U'\t' && c != U'\n') || (c >= 0x7F && c <= 0x9F);
}

// One code point on a line: x from the line's start, in pixels.
struct Pen {
  // Points into the glyph cache, whose entries stay put while others are added; it must not be
  // kept past the cache's next clear.
  const GlyphCache::Glyph* glyph;
  float x;
  float advance;
  bool space;
};

struct Line {
  std::size_t begin, end;
  float width;  // up to the end of its last non-space glyph (or of its "…")
  float endX;   // after its last pen, spaces too: where a caret goes
  const GlyphCache::Glyph* ellipsis = nullptr;  // drawn at `width` less its advance
  float ellipsisAdvance = 0.f;
};

constexpr char32_t kEllipsis = U'\u2026';

// Places code points on lines, wrapping at the box width (none when it is 0 or less, or
// when the text ends in "…" instead).
class LineBuilder {
 public:
  LineBuilder(const TextBox& box, FontSet& fonts, GlyphCache& glyphs, std::size_t reserve,
              std::size_t maxLines)
      : box_(box),
        fonts_(fonts),
        glyphs_(glyphs),
        bucket_(GlyphCache::bucketFor(box.pixelsPerEm)),
        wrapWidth_(box.overflow == TextOverflow::Wrap ? box.size.x : 0.f),
        maxLines_(maxLines) {
    pens_.reserve(reserve);
  }

  // Nothing added from here on could be seen: the lines below go past the shown extent,
  // or the line runs past it on the right.
  bool full() const {
    return lines_.size() >= maxLines_ || (box_.shownExtent > 0.f && x_ > box_.shownExtent);
  }

  void add(char32_t c) {
    if (c == U'\n') return endLine(pens_.size());
    if (isSkipped(c)) return;
    const bool space = isSpace(c);
    const FontSet::Glyph g = fonts_.resolve(box_.style, c == U'\t' ? U' ' : c);
    const float scale = g.face->scaleForSize(box_.pixelsPerEm);
    float advance = float(g.face->advance(g.index)) * scale;
    if (c == U'\t') advance *= kTabSpaces;
    if (g.face == prevFace_ && pens_.size() > lineBegin_)
      x_ += float(g.face->kerning(prevGlyph_, g.index)) * scale;
    if (!space && x_ + advance > wrapWidth_ + kFitSlack && wrapWidth_ > 0.f) wrap();
    pens_.push_back({&glyphs_.get(*g.face, g.index, bucket_), x_, advance, space});
    x_ += advance;
    if (space) breakAt_ = pens_.size();
    prevFace_ = g.face;
    prevGlyph_ = g.index;
  }

  // Ends the last line; the lines refer into pens().
  const std::vector<Line>& finish() {
    endLine(pens_.size());
    if (box_.overflow == TextOverflow::Ellipsis)
      for (Line& line : lines_) cutToFit(line);
    return lines_;
  }
  const std::vector<Pen>& pens() const { return pens_; }

 private:
  // The glyph about to go on overflows: wrap after the line's last space, else here.
  void wrap() {
    if (pens_.size() == lineBegin_) return;  // a line holds at least one glyph
    // Without a space on this line the break falls right before the new glyph, inside the word.
    // Example with advances of 10 and a width of 45: in "ab cd" the d would end at 50, so the line
    // ends after the space, c moves from 30 to 0 and d goes to 10.
    const std::size_t at = breakAt_ > lineBegin_ ? breakAt_ : pens_.size();
    // Saved because endLine() resets x_.
    const float x = x_;
    const float shift = at < pens_.size() ? pens_[at].x : x;
    endLine(at);
    for (std::size_t i = at; i < pens_.size(); ++i) pens_[i].x -= shift;
    x_ = x - shift;
  }

  // A line wider than the box keeps the glyphs that fit before a "…" and ends in one;
  // when not even the "…" fits, the "…" alone.
  void cutToFit(Line& line) {
    if (line.width <= box_.size.x + kFitSlack) return;
    const FontSet::Glyph g = fonts_.resolve(box_.style, kEllipsis);
    const float advance = float(g.face->advance(g.index)) * g.face->scaleForSize(box_.pixelsPerEm);
    std::size_t end = line.end;
    while (end > line.begin &&
           (pens_[end - 1].space ||
            pens_[end - 1].x + pens_[end - 1].advance + advance > box_.size.x + kFitSlack))
      --end;
    line.end = end;
    line.width = (end > line.begin ? pens_[end - 1].x + pens_[end - 1].advance : 0.f) + advance;
    line.endX = line.width;
    line.ellipsis = &glyphs_.get(*g.face, g.index, bucket_);
    line.ellipsisAdvance = advance;
  }

  void endLine(std::size_t end) {
    float width = 0.f;
    for (std::size_t i = end; i > lineBegin_; --i)
      if (!pens_[i - 1].space) {
        width = pens_[i - 1].x + pens_[i - 1].advance;
        break;
      }
    const float endX = end > lineBegin_ ? pens_[end - 1].x + pens_[end - 1].advance : 0.f;
    lines_.push_back({lineBegin_, end, width, endX});
    lineBegin_ = end;
    breakAt_ = 0;
    x_ = 0.f;
    prevFace_ = nullptr;
  }

  const TextBox& box_;
  FontSet& fonts_;
  GlyphCache& glyphs_;
  int bucket_;
  float wrapWidth_;  // 0: no wrapping
  std::vector<Pen> pens_;
  std::vector<Line> lines_;
  std::size_t lineBegin_ = 0;
  std::size_t breakAt_ = 0;  // first pen after the current line's last space
  float x_ = 0.f;
  const FontFace* prevFace_ = nullptr;
  int prevGlyph_ = 0;
  std::size_t maxLines_;
};

// A line wider than the box has negative room, so a centred one overhangs both sides equally and a
// right-aligned one overhangs the left.
float alignX(TextAlignment a, float room) {
  switch (a) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
      return room * 0.5f;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
      return room;
    default:
      return 0.f;
  }
}

// The top of the block of lines, from the rectangle's bottom.
float blockTop(TextAlignment a, float boxHeight, float blockHeight) {
  switch (a) {
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
      // Centres the block: 40 pixels of lines in a box 100 high have their top at 70.
      return (boxHeight + blockHeight) * 0.5f;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight:
      return blockHeight;
    default:
      return boxHeight;
  }
}

void emitGlyph(const GlyphCache::Glyph& g, Vec2 pen, float k, std::vector<GlyphQuad>& out) {
  if (!g.inAtlas) return;
  GlyphQuad q;
  q.min.x = pen.x + float(g.left) * k;
  q.max.x = q.min.x + float(g.width) * k;
  q.max.y = pen.y - float(g.top) * k;
  q.min.y = q.max.y - float(g.height) * k;
  q.texelMin = Vec2(float(g.x), float(g.y));
  q.texelMax = Vec2(float(g.x + g.width), float(g.y + g.height));
  out.push_back(q);
}

void emitLine(const Line& line, const std::vector<Pen>& pens, Vec2 origin, float k,
              std::vector<GlyphQuad>& out) {
  for (std::size_t i = line.begin; i < line.end; ++i)
    emitGlyph(*pens[i].glyph, origin + Vec2(pens[i].x, 0.f), k, out);
  if (line.ellipsis)
    emitGlyph(*line.ellipsis, origin + Vec2(line.width - line.ellipsisAdvance, 0.f), k, out);
}

}  // namespace

TextLayout layoutText(std::span<const char32_t> text, const TextBox& box, FontSet& fonts,
                      GlyphCache& glyphs) {
  TextLayout layout;
  const int bucket = GlyphCache::bucketFor(box.pixelsPerEm);
  if (fonts.empty() || bucket == 0) return layout;

  const FontFace& face = fonts.face(box.style);
  const float scale = face.scaleForSize(box.pixelsPerEm);
  const float ascent = float(face.ascent()) * scale;
  const float descent = float(face.descent()) * scale;
  const float lineHeight = float(face.ascent() - face.descent() + face.lineGap()) * scale;

  // The lines that can start within the shown extent, and a line's worth of pens at most
  // reserved up front, so a very long text neither lays out nor allocates the unseen.
  const std::size_t maxLines =
      box.shownExtent > 0.f && lineHeight > 0.f
          ? static_cast<std::size_t>(std::min(box.shownExtent / lineHeight, 1e6f)) + 1
          : text.size() + 1;
  LineBuilder builder(box, fonts, glyphs, std::min<std::size_t>(text.size(), 4096), maxLines);
  for (char32_t c : text) {
    if (builder.full()) break;
    builder.add(c);
  }
  const std::vector<Line>& lines = builder.finish();

  const float blockHeight = ascent - descent + float(lines.size() - 1) * lineHeight;
  const float firstBaseline = blockTop(box.alignment, box.size.y, blockHeight) - ascent;
  const float k = box.pixelsPerEm / float(bucket);

  layout.quads.reserve(builder.pens().size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Vec2 origin(alignX(box.alignment, box.size.x - lines[i].width),
                      firstBaseline - float(i) * lineHeight);
    emitLine(lines[i], builder.pens(), origin, k, layout.quads);
    layout.caret = origin + Vec2(lines[i].endX, 0.f);
  }
  layout.lineCount = int(lines.size());
  layout.pixelExact = k == 1.f;
  layout.ascent = ascent;
  layout.descent = descent;
  return layout;
}

}  // namespace engine
