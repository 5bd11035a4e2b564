// A key that works an on-screen button on its object, as a finger would: the key going
// down presses the button, coming up releases it. On a desktop this puts the race's
// on-screen controls under the keyboard, so keys and fingers share one path.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {

class UiButton;

class UiKeyShortcut : public ComponentOf<UiKeyShortcut> {
 public:
  UiKeyShortcut() = default;
  explicit UiKeyShortcut(std::vector<std::string> keys) : keys(std::move(keys)) {}

  // Any of these keys (input names such as "up", "w", "left shift") works the button.
  std::vector<std::string> keys;

 protected:
  void frameStep() override;
  void onDisabled() override;

 private:
  bool anyHeld() const;
  UiButton* button();
  bool holding_ = false;   // pressed by us, so only our release lets go
  Weak<UiButton> button_;  // looked up once; a copy finds its own
};

}  // namespace engine
