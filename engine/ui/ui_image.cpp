#include "engine/ui/ui_image.h"

#include <algorithm>

namespace engine {

void UiImage::setFillAmount(float amount) {
  fillAmount_ = amount >= 0.f ? std::min(amount, 1.f) : 0.f;  // NaN reads as empty
}

}  // namespace engine
