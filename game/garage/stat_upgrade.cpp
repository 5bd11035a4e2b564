/*
 * Applies the level, price and video rules of one stat, whose lasting values are in the store and
 * whose counter and price are mirrored in the component's fields. refresh fills those mirrors, and
 * watchVideo and buy then act on them, so refresh has to come first. A level gained redraws the
 * bars but leaves the texts and the price as they were until the next refresh.
 */
#include "game/garage/stat_upgrade.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/text_table.h"
#include "game/garage/garage_values.h"

namespace game::stat {

namespace {

void setText(const TextRef& text, const std::string& value) {
  if (text) text->setText(value);
}

void setFill(const ImageRef& image, float fill) {
  if (image) image->setFillAmount(fill);
}

// Hides the text's parent object, not just the text; a text without a parent is left alone.
void hideButtonOf(const TextRef& text) {
  if (!text) return;
  if (engine::Transform* parent = text->transform().parent()) parent->gameObject().setActive(false);
}

// The next level, stored with its video count: the next level after it takes as many
// presses as the level it comes from.
int levelUp(engine::SaveStore& store, const StatView& stat, float backFill) {
  const int level = garage::readLevel(store, stat.level) + 1;
  set(store, stat.level, level);
  // The new level must already be stored, because drawBars reads it back from there.
  drawBars(store, stat, backFill);
  set(store, stat.videoCount, level);
  return level;
}

}  // namespace

void drawBars(const engine::SaveStore& store, const StatView& stat, float backFill) {
  // At level 3 with a backFill of 0.1 the fronts fill to 0.3 and the backs to 0.4.
  const float fill = static_cast<float>(garage::readLevel(store, stat.level)) / 10.f;
  for (const ImageRef* front : stat.fronts) setFill(*front, fill);
  for (const ImageRef* back : stat.backs) setFill(*back, fill + backFill);
}

void refresh(engine::SaveStore& store, const StatView& stat, float backFill) {
  int level = garage::readLevel(store, stat.level);
  // Without this a new stat would be priced at 0 x 1000.
  if (level == 0) {
    level = 1;
    set(store, stat.level, level);
    set(store, stat.videoCount, 1);
  }
  if (level >= garage::kTopLevel) {
    for (const TextRef* text : {stat.videoText, stat.priceText})
      if (*text) (*text)->setText(engine::textOf((*text)->services(), kNotAvailable));
  } else {
    *stat.counter = garage::readCount(store, stat.videoCount);
    setText(*stat.videoText, std::to_string(*stat.counter));
    *stat.price = level * garage::kPricePerLevel;
    setText(*stat.priceText, std::to_string(*stat.price));
  }
  drawBars(store, stat, backFill);
}

void watchVideo(engine::SaveStore& store, const StatView& stat, float backFill) {
  if (atTop(store, stat)) return;
  // At level 3 with a count of 3, two presses leave 2 and then 1, and the third raises the level
  // to 4 and restarts the count at 4.
  if (*stat.counter > 1) {
    *stat.counter -= 1;
    set(store, stat.videoCount, *stat.counter);
    return;
  }
  *stat.counter = levelUp(store, stat, backFill);
}

Purchase buy(engine::SaveStore& store, const StatView& stat, float backFill) {
  // Tested before spendCash, so a stat at the top costs nothing.
  if (atTop(store, stat)) return Purchase::AtTop;
  if (!garage::spendCash(store, *stat.price)) return Purchase::CashShort;
  levelUp(store, stat, backFill);
  return Purchase::Bought;
}

bool atTop(const engine::SaveStore& store, const StatView& stat) {
  return garage::readLevel(store, stat.level) >= garage::kTopLevel;
}

void hideSpentButtons(const engine::SaveStore& store, const StatView& stat) {
  if (*stat.counter > 9) hideButtonOf(*stat.videoText);
  if (atTop(store, stat)) {
    hideButtonOf(*stat.priceText);
    hideButtonOf(*stat.videoText);
  }
}

}  // namespace game::stat
