// A screen image: a sprite (or a plain quad without one) in a colour, optionally cut to a
// fill amount — the nitro bar and the garage's stat bars fill horizontally, a dial may
// fill radially. Turn it with its transform's z angle (the rev needle).
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

// A picture for the UI: a texture, by name or by the renderer's own object, and the part
// of it to show.
struct Sprite {
  std::string texture;
  std::shared_ptr<const void> handle;  // e.g. a render Texture; the renderer knows the type
  Vec4 uv{0.f, 0.f, 1.f, 1.f};         // u0, v0, u1, v1

  bool empty() const { return texture.empty() && !handle; }
  bool operator==(const Sprite&) const = default;
};

enum class FillMethod {
  None,        // the whole image
  Horizontal,  // from the left (from the right when reversed)
  Vertical,    // from the bottom (from the top when reversed)
  Radial,      // clockwise from twelve o'clock (anticlockwise when reversed)
};

class UiImage : public UiGraphic {
 public:
  Sprite sprite;
  // Shown instead of `sprite` while set (the flag cells of the standings and name tags).
  Sprite overrideSprite;
  FillMethod fillMethod = FillMethod::None;
  bool fillReversed = false;

  const Sprite& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to 0..1

  std::unique_ptr<Component> clone() const override { return std::make_unique<UiImage>(*this); }

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine
