// The overlay's fonts: a regular and a bold face, and fallback faces for code points
// neither has (opened the first time such a code point turns up). A code point no face
// has draws as the main font's missing-glyph box, or '?' when that box is blank.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/gl/font_face.h"
#include "engine/ui/gl/font_locator.h"

namespace engine {

class FontSet {
 public:
  using LogLine = std::function<void(std::string_view)>;
  enum class Style { Regular, Bold };

  // Loads what it can; each font that fails to load costs one line in `log`.
  FontSet(FontPaths paths, LogLine log);

  // No face loaded: texts are not drawn.
  bool empty() const { return !regular_; }
  // The face a UiText's font name asks for: "bold" (any case, or a name holding it) picks
  // the bold face; anything else the regular one.
  static Style styleFor(std::string_view fontName);
  // The style's own face (the regular one when there is no bold). Not for an empty set.
  const FontFace& face(Style style) const;

  struct Glyph {
    const FontFace* face = nullptr;
    int index = 0;
  };
  // Who draws a code point in a style. Not for an empty set.
  Glyph resolve(Style style, char32_t codepoint);

 private:
  Glyph lookUp(Style style, char32_t codepoint);
  const FontFace* fallback(std::size_t i);

  LogLine log_;
  std::unique_ptr<FontFace> regular_, bold_;
  std::vector<std::string> fallbackPaths_;
  std::vector<std::unique_ptr<FontFace>> fallbacks_;  // null where the file failed
  std::unordered_map<std::uint64_t, Glyph> resolved_;
};

}  // namespace engine
