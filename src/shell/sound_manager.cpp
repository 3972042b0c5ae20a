/*
 * Plays tool sounds through one shared source, A_Source, so a new loop takes over from whatever it
 * was playing, and StopSound ends either kind. MassageSound is a separate source that none of
 * these methods touches.
 */
#include "shell/sound_manager.h"

#include "shell/vibration.h"

namespace spruce {

void SoundManagerObj::Describe(Schema& schema) {
  schema.Field("A_Source", A_Source);
  schema.Field("MassageSound", MassageSound);
  schema.Field("CystOpen", CystOpen);
  schema.Field("Dryer", Dryer);
  schema.Field("DryerCome", DryerCome);
  schema.Field("Larva", Larva);
  schema.Field("PopPimple", PopPimple);
  schema.Field("Razor", Razor);
  schema.Field("RazorCome", RazorCome);
  schema.Field("Scissor", Scissor);
  schema.Field("ShampooBubble", ShampooBubble);
  schema.Field("ShampooClick", ShampooClick);
  schema.Field("SplashCyst", SplashCyst);
  schema.Field("Tap", Tap);
  schema.Field("DropShampoo", DropShampoo);
  schema.Field("Mirror", Mirror);
  schema.Field("Shower", Shower);
  schema.Field("CapOpen", CapOpen);
  schema.Field("CreamOut", CreamOut);
}

void SoundManagerObj::Play_ToolEffect(const Clip& clip, float Volume) {
  A_Source->clip = clip;
  A_Source->SetVolume(Volume);
  // A tool may call this again and again while it works: the sound already playing goes on,
  // without a restart or a second copy over it.
  if (!A_Source->IsPlaying()) A_Source->PlayOneShot(clip);
}

void SoundManagerObj::Play_Loop(const Clip& clip, float Volume) {
  A_Source->clip = clip;
  A_Source->SetVolume(Volume);
  // Unlike Play_ToolEffect, this does not look whether the source is busy.
  A_Source->Play();
}

void SoundManagerObj::StopSound() { A_Source->Stop(); }

// Ten milliseconds, sent through Vibration so that the player's setting is respected.
void SoundManagerObj::tapTool() { Vibration::Vibrate(10); }

}  // namespace spruce
