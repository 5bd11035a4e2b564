// A key that works an on-screen button on its object, as a finger would: the key going
// down presses the button, coming up releases it. On a desktop this puts the race's
// on-screen controls under the keyboard, so keys and fingers share one path; a panel
// over them can take the keys for the focus.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {

class GameObject;
class UiButton;

class UiKeyShortcut : public ComponentOf<UiKeyShortcut> {
 public:
  UiKeyShortcut() = default;
  explicit UiKeyShortcut(std::vector<std::string> keys) : keys(std::move(keys)) {}

  // Any of these keys (input names such as "up", "w", "left shift") works the button.
  std::vector<std::string> keys;
  // While any of these is shown (a pause panel over the race's controls) the keys let go
  // of the button and leave themselves to the focus, which may need the arrows and Space.
  std::vector<Weak<GameObject>> blockedBy;

  bool blocked() const;
  void remapReferences(const CloneMap& map) override;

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
