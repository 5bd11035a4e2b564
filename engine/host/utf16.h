// UTF-8 <-> UTF-16 for strings crossing into Java. JNI's own "UTF" functions speak a
// modified UTF-8 that differs from ours for NUL and for characters beyond the BMP, so the
// JNI host passes UTF-16 (NewString / GetStringRegion) and converts here.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed input (a stray byte, an overlong or truncated sequence, an encoded surrogate)
// turns into U+FFFD, one for each byte that starts no valid sequence; nothing throws.
std::u16string utf8ToUtf16(std::string_view text);
// An unpaired surrogate turns into U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace engine
