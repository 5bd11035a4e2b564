// A short line over whatever is on screen ("Screenshot saved ..."), gone after a few
// seconds of real time, so it also fades while the race is paused.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace content {

inline constexpr float kNoticeSeconds = 2.5f;

// Shows `text` at the top of the screen above every other canvas; the notice removes
// itself after kNoticeSeconds.
void showScreenNotice(engine::Scene& scene, std::string_view text);

}  // namespace content
