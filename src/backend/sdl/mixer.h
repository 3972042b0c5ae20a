#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <string>

#include "backend/sdl/window.h"
#include "engine/backend.h"

namespace spruce::sdl {

/// The machine's speaker, silent if it has none. A sound is never cut off, which would click: its gain glides
/// to every new volume, and to nothing before it stops or pauses.
class Mixer : public Speaker {
 public:
  Mixer();
  ~Mixer() override;

  void Play(int voice, const Clip& clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  void SetMaster(float volume, bool paused) override;
  /// Stops or pauses the channels that have finished fading. Call it on every step.
  void Tend();

 private:
  struct Channel {
    /// Empty once it has been told to stop.
    std::optional<int> voice;
    float volume = 0;
    /// The audio thread moves `gain` towards `target`.
    std::atomic<float> gain = 0, target = 0;
  };
  static constexpr int kChannels = 32;

  static void Glide(int index, void* samples, int bytes, void* channel);
  Mix_Chunk* Load(const ClipAsset& clip);
  Channel* Find(int voice);
  void Aim(Channel& channel) const;

  bool open_ = false;
  std::array<Channel, kChannels> channels_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  float master_ = 1;
  bool paused_ = false;
};

}  // namespace spruce::sdl
