/*
 * Shows one line of text on a canvas of its own, which carries the timer that later removes it.
 * The canvas's name is the only link between calls, used to find and replace an earlier notice.
 */
#include "content/scenes/screen_notice.h"

#include "content/scenes/ui_parts.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace content {
namespace {

// Counts real time: the game's own clock stands still while paused.
class NoticeTimer : public engine::ComponentOf<NoticeTimer> {
 public:
  void frameStep() override {
    left_ -= time().unscaledDeltaTime();
    // The timer sits on the canvas object, so destroying that takes the band and text along.
    if (left_ <= 0.f) scene().destroy(gameObject());
  }

 private:
  float left_ = kNoticeSeconds;
};

constexpr int kNoticeOrder = 1000;  // over every canvas of the game

}  // namespace

void showScreenNotice(engine::Scene& scene, std::string_view text) {
  // A new notice replaces the old one and starts its own full 2.5 seconds; the name here must
  // match the one given to the canvas below.
  if (engine::GameObject* old = scene.find("screenNotice")) scene.destroy(*old);
  engine::GameObject& canvas = overlayCanvas(scene, "screenNotice");
  canvas.getComponent<engine::Canvas>()->sortOrder = kNoticeOrder;
  canvas.addComponent<NoticeTimer>();
  engine::GameObject& band =
      pinned(scene, "noticeBand", &canvas, {0.5f, 1.f}, {0.f, -50.f}, {900.f, 56.f});
  band.addComponent<engine::UiImage>().color = engine::Vec4(0.f, 0.f, 0.f, 0.6f);
  caption(pinned(scene, "noticeText", &band, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 50.f}), text, 26,
          engine::Vec4(1.f));
}

}  // namespace content
