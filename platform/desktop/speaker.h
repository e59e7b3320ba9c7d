#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/desktop/owned.h"
#include "platform/stage/package.h"

namespace parlow {

// The package's sounds through SDL2_mixer. Without an audio device it stays silent.
class Speaker {
 public:
  explicit Speaker(const Package& package) : package_(package) {}
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() { stop(); }

  void play(std::string_view name, bool looped);
  // Also closes the device, whose thread would otherwise go on mixing silence.
  void stop();

 private:
  struct Sound {
    std::vector<int16_t> samples;
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
  };

  bool open();

  const Package& package_;
  bool open_ = false;
  bool unavailable_ = false;
  std::map<std::string, Sound> sounds_;
};

}  // namespace parlow
