/*
 * Decides which face draws a code point. The constructor settles the main face, and resolve() then
 * answers from a cache that lookUp() fills, trying the style's own face, the fallbacks in order
 * and last a substitute glyph. Cached glyphs hold raw pointers to faces, so a loaded face must
 * stay in place for as long as the set lives.
 */
#include "engine/ui/gl/font_set.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// An empty path gives null without an error; failures are joined with "; " so that the constructor
// can log them in one line.
std::unique_ptr<FontFace> loadOrNote(const std::string& path, std::string& errors) {
  if (path.empty()) return nullptr;
  std::string error;
  std::unique_ptr<FontFace> face = FontFace::load(path, &error);
  if (!face) errors += (errors.empty() ? "" : "; ") + error;
  return face;
}

}  // namespace

FontSet::FontSet(FontPaths paths, LogLine log)
    : log_(std::move(log)), fallbackPaths_(std::move(paths.fallbacks)) {
  std::string errors;
  regular_ = loadOrNote(paths.regular, errors);
  // Equal paths leave bold_ null, and face() then serves the regular face for both styles.
  if (paths.bold != paths.regular) bold_ = loadOrNote(paths.bold, errors);
  // A broken main font: its bold, else the first fallback that loads, takes its place.
  if (!regular_) regular_ = std::move(bold_);
  // Taking the path out leaves an empty string at its index, so fallback() neither reopens the
  // file that became the main font nor retries one that failed.
  for (std::size_t i = 0; !regular_ && i < fallbackPaths_.size(); ++i)
    regular_ = loadOrNote(std::exchange(fallbackPaths_[i], {}), errors);
  if (!log_) return;
  if (!regular_)
    log_("ui: no font could be loaded (" + (errors.empty() ? "none found" : errors) +
         "); texts are not drawn");
  else if (!errors.empty())
    log_("ui: font not loaded: " + errors);
}

FontSet::Style FontSet::styleFor(std::string_view fontName) {
  std::string lower(fontName);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower.find("bold") != std::string::npos ? Style::Bold : Style::Regular;
}

const FontFace& FontSet::face(Style style) const {
  return style == Style::Bold && bold_ ? *bold_ : *regular_;
}

FontSet::Glyph FontSet::resolve(Style style, char32_t codepoint) {
  // The style sits above the 32 bits of the code point, so keys cannot collide: bold 'A' is
  // 0x100000041.
  const std::uint64_t key = (std::uint64_t(style) << 32) | std::uint64_t(codepoint);
  auto it = resolved_.find(key);
  if (it != resolved_.end()) return it->second;
  const Glyph glyph = lookUp(style, codepoint);
  resolved_.emplace(key, glyph);
  return glyph;
}

FontSet::Glyph FontSet::lookUp(Style style, char32_t codepoint) {
  const FontFace& own = face(style);
  // Index 0 is the missing glyph, so a zero here means to keep looking.
  if (int g = own.glyphIndex(codepoint)) return {&own, g};
  for (std::size_t i = 0; i < fallbackPaths_.size(); ++i)
    if (const FontFace* f = fallback(i))
      if (int g = f->glyphIndex(codepoint)) return {f, g};
  if (own.hasOutline(0)) return {&own, 0};
  return {&own, own.glyphIndex(U'?')};
}

const FontFace* FontSet::fallback(std::size_t i) {
  if (fallbackPaths_[i].empty()) return nullptr;
  // Sized to the full list at once, so an index means the same font in both vectors.
  if (fallbacks_.size() <= i) fallbacks_.resize(fallbackPaths_.size());
  if (!fallbacks_[i]) {
    std::string error;
    fallbacks_[i] = loadOrNote(fallbackPaths_[i], error);
    if (!fallbacks_[i]) {
      if (log_) log_("ui: fallback font not loaded: " + error);
      fallbackPaths_[i].clear();  // tried once, never again
    }
  }
  return fallbacks_[i].get();
}

}  // namespace engine
