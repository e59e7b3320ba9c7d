/*
 * Unpacks each sound when it is first played and mixes it through SDL_mixer; stop() drops the
 * sounds and closes the device, which the next play() opens again.
 */
#include "platform/desktop/speaker.h"

#include <SDL.h>

#include "platform/stage/samples.h"

namespace parlow {

bool Speaker::open() {
  if (open_ || unavailable_) return open_;
  // No change of format is allowed, so the samples can be played as they are.
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
  // A failure is remembered, so the device is not tried again.
  unavailable_ = !open_;
  return open_;
}

void Speaker::play(std::string_view name, bool looped) {
  if (!open()) return;
  Sound& sound = sounds_[std::string(name)];
  if (!sound.chunk) {
    sound.samples = unpackSound(package_, name);
    if (sound.samples.empty()) return;
    sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                        static_cast<Uint32>(sound.samples.size() * sizeof(int16_t))));
  }
  Mix_PlayChannel(-1, sound.chunk.get(), looped ? -1 : 0);
}

void Speaker::stop() {
  if (!std::exchange(open_, false)) return;
  // Halting comes before clearing, because the chunks play straight from the samples that clear()
  // frees.
  Mix_HaltChannel(-1);
  sounds_.clear();
  Mix_CloseAudio();
}

}  // namespace parlow
