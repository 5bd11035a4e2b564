/*
 * Answers the "audio" command by walking the loaded scene's objects and asking each live source
 * for its voices, through the same method that serves the AudioSystem. A source with no voices is
 * left out; a muted one stays in the list at gain 0. Asking does not move playback on.
 */
#include "engine/automation/audio_commands.h"

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/automation/automation.h"
#include "engine/automation/object_lookup.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

using nlohmann::json;

json describeVoice(const AudioVoice& v) {
  return {{"clip", v.clip ? v.clip->name() : std::string()},
          {"gain", v.gain},
          {"loop", v.loop},
          {"oneShot", v.oneShot},
          {"paused", v.paused}};
}

}  // namespace

void addAudioCommands(AutomationServer& server) {
  Engine& e = server.engine();
  // The sources with something sounding (or held by a pause), in the scene's order.
  server.addCommand("audio", [&e](const json&) {
    const AudioOutput* output = e.services().get<AudioOutput>();
    // With no output the gains are worked out at full master volume, while masterVolume in the
    // answer is null to show that none exists.
    const float master = output ? output->masterVolume() : 1.f;
    json sources = json::array();
    std::vector<AudioVoice> voices;
    for (const auto& o : loadedScene(e).objects()) {
      if (o->destroyed()) continue;
      for (const auto& c : o->components()) {
        const auto* source = dynamic_cast<const AudioSource*>(c.get());
        if (!source || !source->isLive()) continue;
        // One buffer serves all the sources, and appendVoices only adds to it, so it is emptied
        // first.
        voices.clear();
        source->appendVoices(voices, master);
        if (voices.empty()) continue;
        json list = json::array();
        for (const AudioVoice& v : voices) list.push_back(describeVoice(v));
        sources.push_back({{"object", o->name()},
                           {"path", pathOf(*o)},
                           {"volume", source->volume()},
                           {"pitch", source->pitch()},
                           {"voices", list}});
      }
    }
    return json{{"masterVolume", output ? json(master) : json(nullptr)}, {"sources", sources}};
  });
}

}  // namespace engine
