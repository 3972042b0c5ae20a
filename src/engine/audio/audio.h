#pragma once

#include <vector>

#include "engine/backend.h"
#include "engine/scene/component.h"

namespace spruce {

/// The listener: all that is playing, its volume and its pause. It counts the clips' time itself, so that a
/// silent run behaves like one that is heard.
class Listener {
 public:
  explicit Listener(Speaker& speaker) : speaker_(speaker) {}

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);
  /// Plays a clip that belongs to no source.
  void PlayOnce(const Clip& clip, float volume) { Start({}, clip, volume, false); }
  /// The clips that are playing now.
  std::vector<Clip> Playing() const;

 private:
  friend class AudioSource;
  friend class Engine;

  struct Voice {
    int id;
    Ref<Component> source;
    Clip clip;
    bool loop;
    float left;
  };
  void Start(Ref<Component> source, const Clip& clip, float volume, bool loop);
  void Step(bool suspended);

  Speaker& speaker_;
  std::vector<Voice> voices_;
  int last_id_ = 0;
  float volume_ = 1;
  bool paused_ = false, suspended_ = false;
};

Listener& Audio();

/// Plays clips while its object is active.
class AudioSource : public Component {
 public:
  /// Starts `clip`, in place of whatever was playing.
  void Play();
  /// Plays a clip once, over whatever is playing.
  void PlayOneShot(const Clip& once);
  void Stop();
  bool IsPlaying() const;
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void Describe(Schema& schema) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Clip clip;
  bool loop = false;

 private:
  float volume_ = 1;
  bool play_on_enable_ = false;
};

}  // namespace spruce
