/*
 * Keeps the list of what is playing and passes changes on to the speaker. Sources find their own
 * voices in the listener's list by comparing the source, and `Step` counts the voices down and
 * drops those that have run out.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/engine.h"

namespace spruce {

void Listener::SetVolume(float volume) {
  volume_ = volume;
  // Pause and suspension silence the speaker independently, so lifting one leaves it paused while
  // the other holds.
  speaker_.SetMaster(volume_, paused_ || suspended_);
}

void Listener::SetPaused(bool paused) {
  paused_ = paused;
  SetVolume(volume_);
}

std::vector<Clip> Listener::Playing() const {
  std::vector<Clip> clips;
  for (const Voice& voice : voices_) clips.push_back(voice.clip);
  return clips;
}

void Listener::Start(Ref<Component> source, const Clip& clip, float volume, bool loop) {
  // A clip of nobody's would only be heard late.
  if (!clip || (!source && (paused_ || suspended_))) return;
  voices_.push_back({++last_id_, source, clip, loop, clip->seconds});
  speaker_.Play(last_id_, clip, volume, loop);
}

void Listener::Step(bool suspended) {
  // The speaker is told only when the suspension changes, not at every step.
  if (std::exchange(suspended_, suspended) != suspended) SetVolume(volume_);
  if (paused_ || suspended_) return;
  for (Voice& voice : voices_) voice.left -= kStep;
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.left <= 0; });
}

void AudioSource::Describe(Schema& schema) {
  schema.Optional("clip", clip);
  schema.Field("loop", loop);
  schema.Field("volume", volume_);
  schema.Field("playOnEnable", play_on_enable_);
  schema.Method("Play", &AudioSource::Play);
  schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (play_on_enable_) Play();
}

void AudioSource::Play() {
  Stop();
  if (Running()) Audio().Start(this, clip, volume_, loop);
}

void AudioSource::PlayOneShot(const Clip& once) {
  if (Running()) Audio().Start(this, once, volume_, false);
}

// Voices are matched by source alone, so this ends one-shots too, and so does `Play`, which calls
// it first.
void AudioSource::Stop() {
  std::erase_if(Audio().voices_, [this](const Listener::Voice& voice) {
    if (voice.source != this) return false;
    Audio().speaker_.Stop(voice.id);
    return true;
  });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Audio().voices_,
                             [this](const auto& voice) { return voice.source.Get() == this; });
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  for (const Listener::Voice& voice : Audio().voices_) {
    if (voice.source == this) Audio().speaker_.SetVolume(voice.id, volume);
  }
}

}  // namespace spruce
