/*
 * Converts between UTF-8 bytes and code points, with no state kept between calls. The decoder
 * takes a sequence's length from its lead byte, gathers the continuation bits and then checks the
 * result; every round moves on by at least one byte, so it ends on any input.
 */
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Length of the sequence a lead byte opens, 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only spell values that fit in one byte, and leads above 0xF4 only values
  // past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    // A sequence cut off by the end of the text gives one replacement for each byte left.
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: for E2 82 AC it leaves 2, and the loop then makes
    // 0x82 and 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    int taken = 1;
    for (; taken < length; ++taken) {
      const auto next = static_cast<unsigned char>(text[i + taken]);
      // The byte that breaks a sequence is not consumed, so C3 41 gives a replacement and then
      // "A".
      if ((next & 0xC0) != 0x80) break;
      cp = (cp << 6) | (next & 0x3F);
    }
    // The smallest value each length may carry, indexed by length; it turns away overlong forms
    // such as E0 80 80.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid =
        taken == length && cp >= least[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(valid ? cp : kReplacementCharacter);
    i += taken;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  const auto byte = [&out](char32_t b) { out.push_back(static_cast<char>(b)); };
  if (cp < 0x80) {
    byte(cp);
  } else if (cp < 0x800) {
    byte(0xC0 | (cp >> 6));
    byte(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    byte(0xE0 | (cp >> 12));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  } else {
    byte(0xF0 | (cp >> 18));
    byte(0x80 | ((cp >> 12) & 0x3F));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  }
}

bool popCodePoint(std::string& text) {
  if (text.empty()) return false;
  std::size_t at = text.size() - 1;
  // Back over continuation bytes to the lead byte, never more than a sequence's length.
  while (at > 0 && text.size() - at < 4 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
    --at;
  text.erase(at);
  return true;
}

}  // namespace engine
