#include "content/scenes/scene_warmup.h"

#include "content/prefabs/craft_assets.h"
#include "content/prefabs/look_textures.h"
#include "content/prefabs/results_art.h"
#include "content/scenes/menu_audio.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/track_previews.h"
#include "engine/render/texture.h"
#include "game/state/vocabulary.h"

namespace content {

std::vector<std::future<void>> warmUpScene(std::string_view sceneName) {
  std::vector<std::future<void>> work;
  const auto track = game::trackForScene(sceneName);
  if (!track) return work;
  work.push_back(std::async(std::launch::async, [name = std::string(*track)] {
    try {
      trackLayout(name);
    } catch (...) {
      // A broken track is the builder's to report; it meets the same error.
    }
  }));
  work.push_back(std::async(std::launch::async, [] {
    proceduralCraftAssets(0);
    synthesiseCraftSounds();
  }));
  // The riders' outfits, the crafts' paints and the flags are most of a race's pictures,
  // painted on first need: painted here, while the window opens.
  work.push_back(std::async(std::launch::async, [] {
    for (const auto& outfit : outfitTextures()) outfit->width();
  }));
  work.push_back(std::async(std::launch::async, [] {
    for (const engine::Sprite& flag : flagSprites())
      if (flag.handle) std::static_pointer_cast<const engine::Texture>(flag.handle)->width();
    for (const auto& paint : paintTextures()) paint->width();
  }));
  return work;
}

void finishBackgroundWork() {
  finishMenuMusic();
  finishTrackPreviews();
}

}  // namespace content
