// The menus' music: a short, upbeat, loopable piece synthesised from bass, chords, a
// lead, an arpeggio and drums. Tails that ring past the end wrap to the start, so the
// loop has no seam.
#pragma once

#include "content/procedural/sound.h"

namespace content {

inline constexpr int kMenuMusicBpm = 120;
inline constexpr int kMenuMusicBars = 16;  // 4/4: 32 seconds
float menuMusicSeconds();

Sound menuMusic();

}  // namespace content
