#include "app/save_notice.h"

#include <algorithm>

#include "content/files/game_texts.h"
#include "engine/store/save_store.h"

namespace app {

std::optional<engine::DrawItem> saveNoticeItem(const engine::SaveStore* store, int width,
                                               int height) {
  if (!store || store->saving()) return std::nullopt;
  // Across the top, clear of the race's own texts in the corners' margins.
  constexpr float kMargin = 12.f, kLine = 28.f;
  const float w = static_cast<float>(width), top = static_cast<float>(height) - kMargin;
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Text;
  item.corners = {engine::Vec2(kMargin, top - kLine),
                  engine::Vec2(std::max(kMargin, w - kMargin), top - kLine),
                  engine::Vec2(std::max(kMargin, w - kMargin), top), engine::Vec2(kMargin, top)};
  item.color = engine::Vec4(1.f, 0.85f, 0.3f, 1.f);
  // The item only points at its text: keep it for the process (the language is chosen
  // before the first frame draws).
  static const std::string text = content::gameText(kNotSavingText);
  item.text = text;
  item.fontSize = 20;
  item.alignment = engine::TextAlignment::UpperCenter;
  return item;
}

}  // namespace app
