// The loading screen, in the game's UI skin: the window draws it alone, before it builds a
// scene that takes a while (a race: its track, riders and art), so the player sees the
// game answer at once instead of a frozen or empty window.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kLoadingTextName = "LoadingText";

// Fills `scene` (a scene of its own, never a registered one) with the screen; `note`
// says what is coming ("" for none).
void buildLoadingScreen(engine::Scene& scene, std::string_view note);

}  // namespace content
