// Hands the game's texts file to a test's engine, as every scene of the game does before it
// builds, so the components show the texts a player reads rather than their keys.
#pragma once

#include "content/files/game_texts.h"
#include "engine/core/engine.h"

struct GameTextsGiven {
  explicit GameTextsGiven(engine::Engine& engine) { content::provideGameTexts(engine); }
};
