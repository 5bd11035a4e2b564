/*
 * Makes OpenAL match a list of voices on each update: a voice seen for the first time takes a
 * source, a listed one has its settings refreshed, and one no longer listed gives its source back.
 * Buffers are filled on first use and dropped once their clip is gone. All of this needs an open
 * context; without one, update and render return at once. Voices let go of their sources before
 * buffers are deleted, since OpenAL refuses to delete a buffer still attached to a source.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace engine {

struct OpenAlBackend::Impl {
  struct Voice {
    ALuint source = 0;
    std::uint64_t generation = 0;
    std::uint64_t clipId = 0;
    bool paused = false;
    // The update that last listed this voice; an older number means it is no longer wanted.
    long seen = 0;
  };
  struct Buffer {
    ALuint buffer = 0;
    // Weak, so the cached buffer does not keep its clip alive and expiry can mark it for deletion.
    std::weak_ptr<const AudioClip> clip;
  };

  LogLine log;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Set only for a loopback device; null makes render return nothing.
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::unordered_map<std::uint64_t, Voice> voices;    // by voice id
  std::unordered_map<std::uint64_t, Buffer> buffers;  // by clip id
  std::vector<ALuint> spare;  // sources to reuse, so clicks do not churn AL objects
  long frame = 0;

  void say(std::string_view line) const {
    if (log) log(line);
  }
  bool makeContext(const ALCint* attributes);
  void close();
  ALuint bufferFor(const ClipRef& clip);
  ALuint takeSource();
  void release(Voice& voice);
  void apply(const AudioVoice& v, Voice& mine, ALuint buffer);
  void sweepBuffers();
};

// On failure it also closes the device and clears both pointers, so callers have only to log and
// close() finds nothing to do.
bool OpenAlBackend::Impl::makeContext(const ALCint* attributes) {
  context = alcCreateContext(device, attributes);
  if (context && alcMakeContextCurrent(context)) return true;
  if (context) alcDestroyContext(context);
  context = nullptr;
  alcCloseDevice(device);
  device = nullptr;
  return false;
}

// Sources go before buffers, and the context before its device, the order OpenAL needs. A second
// call finds no context and returns.
void OpenAlBackend::Impl::close() {
  if (!context) return;
  alcMakeContextCurrent(context);
  for (auto& [id, v] : voices) release(v);
  voices.clear();
  if (!spare.empty()) alDeleteSources(static_cast<ALsizei>(spare.size()), spare.data());
  spare.clear();
  for (auto& [id, b] : buffers) alDeleteBuffers(1, &b.buffer);
  buffers.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
}

// Returns 0 for a missing or empty clip or an AL error, and update then skips the voice. Failures
// are not cached, so the next update tries again.
ALuint OpenAlBackend::Impl::bufferFor(const ClipRef& clip) {
  if (!clip || clip->frames() == 0) return 0;
  if (auto it = buffers.find(clip->id()); it != buffers.end()) return it->second.buffer;
  std::vector<std::int16_t> pcm(clip->samples().size());
  std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(), [](float s) {
    // 0.5 becomes 16383. Clamping first keeps a sample beyond 1 from overflowing 16 bits.
    return static_cast<std::int16_t>(std::clamp(s, -1.f, 1.f) * 32767.f);
  });
  // Clears any earlier error, so the checks below speak for these calls.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])),
               clip->sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers[clip->id()] = {buffer, clip};
  return buffer;
}

ALuint OpenAlBackend::Impl::takeSource() {
  // Spare sources keep the flat placement set below, so it need not be set again.
  if (!spare.empty()) {
    const ALuint s = spare.back();
    spare.pop_back();
    return s;
  }
  alGetError();
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this voice stays silent
  // Flat, not placed in space: every source sounds at the listener.
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s, AL_POSITION, 0.f, 0.f, 0.f);
  alSourcef(s, AL_ROLLOFF_FACTOR, 0.f);
  return s;
}

void OpenAlBackend::Impl::release(Voice& voice) {
  if (!voice.source) return;
  alSourceStop(voice.source);
  // Detached after the stop, as AL rejects a buffer change on a playing source; the buffer can
  // then be deleted.
  alSourcei(voice.source, AL_BUFFER, 0);
  spare.push_back(voice.source);
  voice.source = 0;
}

void OpenAlBackend::Impl::apply(const AudioVoice& v, Voice& mine, ALuint buffer) {
  const ALuint s = mine.source;
  alSourcef(s, AL_GAIN, std::max(v.gain, 0.f));
  alSourcef(s, AL_PITCH, std::max(v.pitch, 1e-3f));  // AL refuses 0
  alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
  // A new entry holds generation 0 and clip id 0, while clip ids start at 1, so the first pass
  // always loads the buffer.
  const bool restart = mine.generation != v.generation || mine.clipId != v.clip->id();
  if (restart) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(v.position));
    if (!v.paused) alSourcePlay(s);
    mine.generation = v.generation;
    mine.clipId = v.clip->id();
  } else if (v.paused != mine.paused) {
    // The source may have reached its end on its own; playing a stopped source would sound the
    // clip from the start again.
    ALint state = AL_STOPPED;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (v.paused && state == AL_PLAYING) alSourcePause(s);
    if (!v.paused && state == AL_PAUSED) alSourcePlay(s);
  }
  mine.paused = v.paused;
}

void OpenAlBackend::Impl::sweepBuffers() {
  // A clip nobody holds has no voice either, so its buffer is bound to no source.
  for (auto it = buffers.begin(); it != buffers.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers.erase(it);
    } else {
      ++it;
    }
  }
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlBackend::OpenAlBackend(LogLine log) : impl_(std::make_unique<Impl>()) {
  impl_->log = std::move(log);
  impl_->device = alcOpenDevice(nullptr);
  if (!impl_->device || !impl_->makeContext(nullptr))
    impl_->say("audio: no sound device could be opened; playing silent");
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int sampleRate, LogLine log) {
  auto impl = std::make_unique<Impl>();
  impl->log = std::move(log);
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    impl->say("audio: no loopback device in this OpenAL");
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  impl->renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (open && supported && impl->renderSamples) impl->device = open(nullptr);
  // The support check runs only with a device, and a device is opened only when every entry point
  // was found.
  if (!impl->device || !supported(impl->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    if (impl->device) alcCloseDevice(impl->device);
    impl->say("audio: the loopback device cannot render stereo floats");
    return nullptr;
  }
  const ALCint attributes[] = {
      ALC_FREQUENCY,  sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
      ALC_FLOAT_SOFT, 0};
  if (!impl->makeContext(attributes)) {
    impl->say("audio: the loopback device would not start");
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

OpenAlBackend::~OpenAlBackend() {
  impl_->close();
}

bool OpenAlBackend::active() const {
  return impl_->context != nullptr;
}

int OpenAlBackend::sourceCount() const {
  return static_cast<int>(impl_->voices.size());
}

void OpenAlBackend::update(std::span<const AudioVoice> voices, float /*dt*/) {
  Impl& m = *impl_;
  if (!m.context) return;
  // The current context is shared by the process, and another backend may have changed it.
  alcMakeContextCurrent(m.context);
  ++m.frame;
  for (const AudioVoice& v : voices) {
    const ALuint buffer = m.bufferFor(v.clip);
    if (!buffer) continue;
    auto [it, fresh] = m.voices.try_emplace(v.id);
    Impl::Voice& mine = it->second;
    if (fresh) mine.source = m.takeSource();
    if (!mine.source) {
      // Dropped so the next update asks for a source again; the voice then joins at its current
      // position.
      m.voices.erase(it);
      continue;
    }
    mine.seen = m.frame;
    m.apply(v, mine, buffer);
  }
  // Voices not marked in this update are gone from the list, or have no buffer to play.
  for (auto it = m.voices.begin(); it != m.voices.end();) {
    if (it->second.seen == m.frame) {
      ++it;
      continue;
    }
    m.release(it->second);
    it = m.voices.erase(it);
  }
  m.sweepBuffers();
}

std::vector<float> OpenAlBackend::render(int frames) {
  Impl& m = *impl_;
  if (!m.context || !m.renderSamples || frames <= 0) return {};
  // Two floats a frame: 480 frames fill 960.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  m.renderSamples(m.device, out.data(), frames);
  return out;
}

}  // namespace engine
