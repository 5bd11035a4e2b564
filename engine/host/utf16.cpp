/*
 * Converts strings between UTF-8 and UTF-16 one code point at a time. decodeUtf8 reads a point and
 * advances the caller's index, and utf8ToUtf16 writes it as one unit or a surrogate pair.
 * utf16ToUtf8 joins the pairs again and leaves the byte layout to appendUtf8. Both directions put
 * kReplacement where the input is malformed and carry on.
 */
#include "engine/host/utf16.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes one code point at `i` and moves `i` past it (past one byte when malformed).
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t point = 0;
  char32_t minimum = 0;
  // The lead byte's high bits give the length. `minimum` is the smallest point that needs that
  // many bytes, which exposes overlong forms: C0 80 decodes to 0, below 0x80.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if (!isContinuation(byte)) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: E2
      // 41 42 gives U+FFFD, 'A', 'B'.
      ++i;
      return kReplacement;
    }
    point = (point << 6) | (byte & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  if (point < minimum || point > 0x10FFFF || surrogate) return kReplacement;
  return point;
}

// U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result, since no code point needs more UTF-16 units than it had UTF-8
  // bytes.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t point = decodeUtf8(text, i);
    if (point < 0x10000) {
      out += static_cast<char16_t>(point);
    } else {
      // U+1F600 has offset 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
      const char32_t offset = point - 0x10000;
      out += static_cast<char16_t>(0xD800 | (offset >> 10));
      out += static_cast<char16_t>(0xDC00 | (offset & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The bounds test comes before text[i + 1] is read; a high surrogate at the very end counts as
    // unpaired.
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      const char32_t point = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      appendUtf8(out, point);
      // Skips the low half; the loop's own step skips the high one.
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace engine
