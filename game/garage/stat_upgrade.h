// One upgradeable stat of a garage (the craft's nitro, speed, handling, braking; the
// rider's XP, Win, Skill): its stored level and video count, the component's price and
// counter fields that mirror them, its two texts and its four bar images. Both garages
// run the same rules on a table of these.
#pragma once

#include <array>

#include "engine/core/weak.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/state/keys.h"

namespace game {

using TextRef = engine::Weak<engine::UiText>;
using ImageRef = engine::Weak<engine::UiImage>;

// Pointers into the component's own fields, so the fields keep the game's names.
struct StatView {
  IntKey level;
  IntKey videoCount;
  int* price;
  int* counter;
  TextRef* priceText;
  TextRef* videoText;
  std::array<ImageRef*, 2> fronts;  // the garage page's bar and the upgrade panel's
  std::array<ImageRef*, 2> backs;
};

namespace stat {

// The text key of what a stat at the top level shows for its price and videos ("N/A").
inline constexpr const char* kNotAvailable = "garage.not_available";

// Fronts fill to level / 10, backs `backFill` further.
void drawBars(const engine::SaveStore& store, const StatView& stat, float backFill);
// The stat's part of updateBarsAndPrices: a level never set becomes 1 with a count of
// 1; at the top the texts read "N/A"; otherwise the counter and price (level x 1000)
// are read and shown.
void refresh(engine::SaveStore& store, const StatView& stat, float backFill);
// One press of the video button: the counter goes down, and the press that finds it at 1
// raises the level and restarts the count at the new level. Nothing at the top.
void watchVideo(engine::SaveStore& store, const StatView& stat, float backFill);

enum class Purchase { Bought, CashShort, AtTop };
// Buys the next level for the shown price. A stat at the top is not sold again.
Purchase buy(engine::SaveStore& store, const StatView& stat, float backFill);

bool atTop(const engine::SaveStore& store, const StatView& stat);
// The per-frame part of `check`: hides the video button once its counter is above 9,
// and both buttons once the stat is at the top. Nothing is shown again.
void hideSpentButtons(const engine::SaveStore& store, const StatView& stat);

}  // namespace stat
}  // namespace game
