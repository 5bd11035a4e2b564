#include "game/tracking/show_head_info.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"

namespace game {

// The tag sits on "displayInfo" under the rider's first child, so the rider's root object,
// whose name is the rider's name, is two levels up.
void showHeadInfo::onStart() {
  instance = this;
  const engine::Transform* parent = transform().parent();
  const engine::Transform* root = parent ? parent->parent() : nullptr;
  myNameIs = root ? root->gameObject().name() : std::string();
}

void showHeadInfo::showInfoFtn(int myTempPos) {
  myPosIs = myTempPos;
  if (myPos) myPos->setText(std::to_string(myTempPos));
  isShowinfo = true;
  if (myCanvas) myCanvas->setActive(true);
  if (myName) myName->setText(myNameIs);
  if (myflag) myflag->overrideSprite = flagSprite[riderFlagIndex(myNameIs)];
}

void showHeadInfo::hideInfoFtn() {
  isShowinfo = false;
  if (myCanvas) myCanvas->setActive(false);
}

// Without a main camera the tag keeps the way it last faced.
void showHeadInfo::frameStep() {
  if (!isShowinfo) return;
  if (const engine::GameObject* camera = scene().findWithTag(kCameraTag))
    transform().lookAt(camera->transform().position());
}

void showHeadInfo::remapReferences(const engine::CloneMap& map) {
  myCanvas = map.map(myCanvas.get());
  myName = map.map(myName.get());
  myPos = map.map(myPos.get());
  myflag = map.map(myflag.get());
}

const engine::StepTable& showHeadInfo::steps() const {
  static const engine::StepTable table = engine::StepTable::of<showHeadInfo>()
                                             .add("showInfoFtn", &showHeadInfo::showInfoFtn)
                                             .add("hideInfoFtn", &showHeadInfo::hideInfoFtn);
  return table;
}

}  // namespace game
