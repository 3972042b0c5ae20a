/*
 * Plays clips on SDL_mixer channels, with a gain of its own for each. The game's calls only set a
 * target through Aim; Glide, on the audio thread, moves the gain towards it sample by sample. Tend
 * later halts or pauses the channels that have reached silence.
 */
#include "backend/sdl/mixer.h"

#include <algorithm>
#include <span>

#include "engine/log.h"

namespace spruce::sdl {
namespace {

constexpr int kRate = 44100, kStereo = 2, kBufferFrames = 1024;
/// From full volume to silence in 15 ms.
constexpr float kGlidePerSample = 1 / (0.015f * kRate * kStereo);

}  // namespace

Mixer::Mixer() {
  Quietly(
      [this] { open_ = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0; });
  if (open_) Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
  // The chunks must be freed while the mixer is still open.
  chunks_.clear();
  if (open_) Mix_CloseAudio();
}

void Mixer::Play(int voice, const Clip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = open_ ? Load(*clip) : nullptr;
  // With all channels busy this is -1, and the new sound is dropped.
  const int index = chunk ? Mix_GroupAvailable(-1) : -1;
  if (index < 0) return;
  Channel& channel = channels_[index];
  channel.voice = voice;
  channel.volume = volume;
  Aim(channel);
  // Starts at its volume without fading in. While paused, that is zero, and Tend soon pauses the
  // channel.
  channel.gain = channel.target.load();
  // SDL_mixer drops a channel's effects when it finishes, so each sound registers its own, before
  // its first samples are mixed.
  Mix_RegisterEffect(index, Glide, nullptr, &channel);
  Mix_PlayChannel(index, chunk, loop ? -1 : 0);
}

void Mixer::SetVolume(int voice, float volume) {
  if (Channel* channel = Find(voice)) {
    channel->volume = volume;
    Aim(*channel);
  }
}

void Mixer::Stop(int voice) {
  if (Channel* channel = Find(voice)) {
    // Find no longer sees the channel, but it stays busy until the fade is over and Tend halts it.
    channel->voice.reset();
    Aim(*channel);
  }
}

void Mixer::SetMaster(float volume, bool paused) {
  master_ = volume;
  paused_ = paused;
  for (Channel& channel : channels_) Aim(channel);
  if (open_ && !paused) Mix_Resume(-1);
}

void Mixer::Tend() {
  for (int index = 0; open_ && index < kChannels; ++index) {
    // A paused channel still counts as playing, so one that is stopped during a pause is halted
    // too.
    if (channels_[index].gain > 0 || !Mix_Playing(index)) continue;
    if (!channels_[index].voice) {
      Mix_HaltChannel(index);
    } else if (paused_) {
      Mix_Pause(index);
    }
  }
}

void Mixer::Glide(int, void* samples, int bytes, void* channel) {
  Channel& self = *static_cast<Channel*>(channel);
  const float target = self.target;
  float gain = self.gain;
  for (Sint16& sample : std::span(static_cast<Sint16*>(samples), bytes / sizeof(Sint16))) {
    // One step per sample, with left and right counted apart: a full fade takes 0.015 * 44100 * 2
    // = 1323 steps. The clamp lands exactly on the target, so Tend can rely on zero.
    gain = std::clamp(target, gain - kGlidePerSample, gain + kGlidePerSample);
    sample = static_cast<Sint16>(sample * gain);
  }
  self.gain = gain;
}

Mix_Chunk* Mixer::Load(const ClipAsset& clip) {
  // A file that fails to load keeps its empty entry, so it is neither tried nor logged again.
  const auto [entry, is_new] = chunks_.try_emplace(clip.file);
  if (is_new) {
    entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!entry->second) Log().Fault(clip.file + ": " + Mix_GetError());
  }
  return entry->second.get();
}

Mixer::Channel* Mixer::Find(int voice) {
  const auto found = std::ranges::find(channels_, std::optional(voice), &Channel::voice);
  return found == channels_.end() ? nullptr : &*found;
}

void Mixer::Aim(Channel& channel) const {
  // At most 1, so that Glide cannot push a sample out of the range of 16 bits.
  channel.target = channel.voice && !paused_ ? std::clamp(channel.volume * master_, 0.f, 1.f) : 0;
}

}  // namespace spruce::sdl
