// The name tag over a computer rider: place, name and country flag on a small canvas
// that turns to face the main camera. The race positions show it for the one or two
// riders just ahead of the player and hide it for everyone else.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_image.h"
#include "game/tracking/rider_flags.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class showHeadInfo : public engine::ComponentOf<showHeadInfo> {
 public:
  static constexpr const char* kCameraTag = "MainCamera";

  // The last tag started; nothing reads it, it is kept for scene scripts.
  static inline engine::Weak<showHeadInfo> instance;

  engine::Weak<engine::GameObject> myCanvas;
  engine::Weak<engine::UiText> myName;
  engine::Weak<engine::UiText> myPos;
  bool isShowinfo = false;
  std::array<engine::Sprite, kRiderFlagCount> flagSprite;
  engine::Weak<engine::UiImage> myflag;
  std::string myNameIs;
  int myPosIs = 0;

  // ---- public steps ----
  void showInfoFtn(int myTempPos);
  void hideInfoFtn();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;
};

}  // namespace game
