/*
 * Plays a looping clip of one constant level and listens to the finished mix, so that a volume
 * change made too abruptly shows as a large step between samples. `Hear` runs on SDL's audio
 * thread and notes the last sample and the largest step under the mutex; `AwaitLevel` waits in the
 * test's thread until the wanted level arrives. The driver must be chosen before the `Mixer` is
 * made.
 */
#include "backend/sdl/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <span>
#include <utility>

namespace spruce::sdl {
namespace {

/// Listens to a mixer that plays a constant level, in which any click is a jump between samples.
class MixerTest : public testing::Test {
 protected:
  static constexpr Sint16 kLevel = 20000;

  ~MixerTest() override {
    SDL_Quit();
    std::remove(clip_->file.c_str());
  }

  static void UseDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }

  // `level_` outlives the call, so a jump between two buffers counts as well.
  static void Hear(void* self, Uint8* stream, int bytes) {
    MixerTest& test = *static_cast<MixerTest*>(self);
    const std::lock_guard lock(test.mutex_);
    for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
      test.largest_jump_ =
          std::max(test.largest_jump_, std::abs(sample - std::exchange(test.level_, sample)));
    }
    test.heard_.notify_one();
  }

  /// Returns the largest jump on the way.
  int AwaitLevel(int level) {
    std::unique_lock lock(mutex_);
    // Conversion to stereo may round a sound, but not silence.
    const auto reached = [&] { return std::abs(level_ - level) <= (level == 0 ? 0 : 2); };
    EXPECT_TRUE(heard_.wait_for(lock, std::chrono::seconds(30), reached)) << level_ << " is not " << level;
    // Starting again from 0 lets the next wait judge its own change alone.
    return std::exchange(largest_jump_, 0);
  }

  const Clip clip_ = WriteClip();

 private:
  static Clip WriteClip() {
    constexpr Uint32 kFrames = 4096;
    const std::string file = testing::TempDir() + "spruce-level-" + std::to_string(getpid()) + ".wav";
    const Owned<SDL_RWops, SDL_RWclose> out(SDL_RWFromFile(file.c_str(), "wb"));
    const auto chunk = [&](std::string_view tag, std::initializer_list<Uint32> words) {
      SDL_RWwrite(out.get(), tag.data(), 1, tag.size());
      for (const Uint32 word : words) SDL_WriteLE32(out.get(), word);
    };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format, 8 of data header and
    // 8192 of samples, 8228 in all.
    chunk("RIFF", {36 + 2 * kFrames});
    chunk("WAVEfmt ", {16, /*PCM, mono*/ 0x10001, 44100, 88200, /*2 bytes, 16 bits*/ 0x100002});
    chunk("data", {2 * kFrames});
    for (Uint32 i = 0; i < kFrames; ++i) SDL_WriteLE16(out.get(), kLevel);
    return std::make_shared<ClipAsset>(ClipAsset{.file = file});
  }

  std::mutex mutex_;
  std::condition_variable heard_;
  int level_ = 0, largest_jump_ = 0;
};

TEST_F(MixerTest, GlidesThroughVolumePauseAndStop) {
  constexpr int kInaudible = 20;
  UseDriver("dummy");
  Mixer mixer;
  Mix_SetPostMix(Hear, this);
  mixer.Play(1, clip_, 1, true);
  // The jump from silence to the first sample is not judged, merely cleared.
  AwaitLevel(kLevel);

  mixer.SetVolume(1, 0.5f);
  EXPECT_LT(AwaitLevel(kLevel / 2), kInaudible);
  mixer.SetMaster(1, true);
  EXPECT_LT(AwaitLevel(0), kInaudible);
  // The channel is paused by `Tend` once the glide has reached silence.
  mixer.Tend();
  EXPECT_TRUE(Mix_Paused(0));
  mixer.SetMaster(0.5f, false);
  // Half the sound's volume times half the master's: 20000 becomes 5000.
  EXPECT_LT(AwaitLevel(kLevel / 4), kInaudible);
  mixer.Stop(1);
  EXPECT_LT(AwaitLevel(0), kInaudible);
  mixer.Tend();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // The hook holds `this`, so it goes before the fixture does.
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(MixerTest, IsSilentWithoutADevice) {
  UseDriver("none");
  Mixer mixer;
  mixer.Play(1, clip_, 1, true);
  mixer.SetMaster(1, false);
  mixer.Stop(1);
  mixer.Tend();
  EXPECT_FALSE(Mix_QuerySpec(nullptr, nullptr, nullptr)) << "a device was opened after all";
}

}  // namespace
}  // namespace spruce::sdl
