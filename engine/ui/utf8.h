// UTF-8 to code points for texts the player or the game wrote: any byte string decodes,
// broken sequences become U+FFFD, so a bad name never stops a frame. And back: code
// points to UTF-8, and the last whole code point off a valid string.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::vector<char32_t> decodeUtf8(std::string_view text);

// Appends one code point (a surrogate or one past U+10FFFF appends U+FFFD).
void appendUtf8(std::string& out, char32_t codepoint);

// Removes the last code point of a valid UTF-8 string, all of its bytes; false when empty.
bool popCodePoint(std::string& text);

}  // namespace engine
