// The front end's two clicks. Every menu and garage step that clicks goes through these:
// they reach the loaded scene's menu audio (GameMusicSetter::instance) and play nothing
// when the scene has none, or its component is gone with an earlier scene.
#pragma once

namespace game {

void menuClickYes();  // the confirm click
void menuClickNo();   // the refuse click

}  // namespace game
