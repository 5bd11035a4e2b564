// A screen text: any UTF-8 string in a colour, font size and alignment. The code points
// are decoded once per change, when first asked for, so writing the same text every frame
// (the rider name, the timer) costs a compare and a 10,000-character text costs one pass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_graphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// What a text too wide for its box does.
enum class TextOverflow {
  Wrap,      // breaks onto more lines (which may run out of the bottom)
  Ellipsis,  // each line stays one line, cut with "…" where it would leave the box
};

class UiText : public UiGraphic {
 public:
  int fontSize = 14;  // canvas units
  TextAlignment alignment = TextAlignment::UpperLeft;
  TextOverflow overflow = TextOverflow::Wrap;
  std::string font;  // the renderer's default when empty

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  const std::vector<char32_t>& codepoints() const;
  // Lines split at '\n'.
  int lineCount() const;
  // Changes with every new text, so a drawer can keep its glyph layout until then.
  std::uint64_t version() const { return version_; }

  std::unique_ptr<Component> clone() const override { return std::make_unique<UiText>(*this); }

 private:
  void decode() const;

  std::string text_;
  std::uint64_t version_ = 0;
  mutable std::vector<char32_t> codepoints_;
  mutable int lines_ = 1;
  mutable bool decoded_ = true;
};

}  // namespace engine
