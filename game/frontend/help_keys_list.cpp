/*
 * Builds the text of one help column and puts it in the UiText of the same object. frameStep
 * compares the bindings' revision with the one last shown and calls refresh, which rebuilds the
 * whole text through lines, only when the two differ.
 */
#include "game/frontend/help_keys_list.h"

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/core/text_table.h"
#include "engine/input/bindings.h"
#include "engine/ui/ui_text.h"
#include "game/race/pause_keys_hint.h"

namespace game {

std::string HelpKeysList::lines() const {
  std::string out;
  const auto add = [&out](const std::string& line) {
    // The break goes before a line and only once something stands above it, so empty texts leave
    // no blank rows.
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
  };
  if (!leadKey.empty()) add(engine::textOf(services(), leadKey));
  if (const auto* bindings = services().get<engine::Bindings>())
    for (const std::string& item :
         keyItems(services(), *bindings, actions, pauseAction,
                  gamepad ? gamepadPause : keyboardPause, gamepad, "help.key_line"))
      add(item);
  if (!tailKey.empty()) add(engine::textOf(services(), tailKey));
  return out;
}

void HelpKeysList::frameStep() {
  const auto* bindings = services().get<engine::Bindings>();
  if (bindings && bindings->revision() != shownRevision_) refresh();
}

void HelpKeysList::refresh() {
  auto* text = gameObject().getComponent<engine::UiText>();
  if (!text) return;
  if (const auto* bindings = services().get<engine::Bindings>())
    shownRevision_ = bindings->revision();
  text->setText(lines());
}

}  // namespace game
