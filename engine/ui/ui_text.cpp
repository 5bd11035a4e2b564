/*
 * Keeps the string and its decoded form apart: setText marks the decoded form stale, and the next
 * codepoints or lineCount call rebuilds it.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace engine {

void UiText::setText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ++version_;
  decoded_ = false;
}

void UiText::decode() const {
  if (decoded_) return;
  codepoints_ = decodeUtf8(text_);
  // An empty text counts as one line.
  lines_ = 1 + static_cast<int>(std::count(codepoints_.begin(), codepoints_.end(), U'\n'));
  decoded_ = true;
}

const std::vector<char32_t>& UiText::codepoints() const {
  decode();
  return codepoints_;
}

int UiText::lineCount() const {
  decode();
  return lines_;
}

}  // namespace engine
