#include "game/second_race/place_picture_frame.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/classic/player_pos_gui.h"

namespace game {

void PlacePictureFrame::fit() {
  if (!picture || !area) return;
  const engine::Screen* screen = services().get<engine::Screen>();
  const float height = screen ? float(screen->height) : 720.f;
  // The screen's rows run up from the bottom; the picture's down from the top.
  const engine::ScreenRect r = area->screenRect();
  picture->position_x = int(std::lround(r.min.x));
  picture->position_y = int(std::lround(height - r.max.y));
  picture->position_width = int(std::lround(r.size().x));
  picture->position_height = int(std::lround(r.size().y));
}

}  // namespace game
