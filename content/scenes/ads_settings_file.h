// The advertising settings file (content/settings/ads.json or a user's copy), read through
// the strict reader and handed to the game's host settings with the environment on top.
#pragma once

#include <filesystem>

#include "game/host/ad_settings.h"

namespace content {

// Never fails: a missing or broken file leaves every file value empty and adds one line to
// `problems`, which never quotes the file's text (it may hold the key).
game::HostSettings loadHostSettings(
    const std::filesystem::path& file,
    const game::EnvironmentLookup& environment = game::processEnvironment);

}  // namespace content
