// UTF-8 to code points for texts the player or the game wrote: any byte string decodes,
// broken sequences become U+FFFD, so a bad name never stops a frame.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace engine
