/*
 * Forwards each click to the current GameMusicSetter, looked up afresh on every call so no pointer
 * is kept.
 */
#include "game/frontend/menu_clicks.h"

#include "game/frontend/game_music_setter.h"

namespace game {

void menuClickYes() {
  if (GameMusicSetter* audio = GameMusicSetter::instance.get()) audio->buttonClickYes();
}

void menuClickNo() {
  if (GameMusicSetter* audio = GameMusicSetter::instance.get()) audio->buttonClickNo();
}

}  // namespace game
