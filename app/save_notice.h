// The one line the window shows while the saved game is not reaching the disk, so the
// player knows before quitting; the reason goes to the log (and stderr) once.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/draw_item.h"

namespace engine {
class SaveStore;
}

namespace app {

// The text key of the line drawn while progress is not being saved.
inline constexpr std::string_view kNotSavingText = "notice.not_saving";

// The line to draw over a window of width x height (pixels, y up) while `store` is not
// saving; nothing while it is, or without a store.
std::optional<engine::DrawItem> saveNoticeItem(const engine::SaveStore* store, int width,
                                               int height);

}  // namespace app
