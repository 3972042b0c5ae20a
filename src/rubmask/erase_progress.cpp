#include <cstdint>

#include "rubmask/rubmask.h"

namespace spruce::RubmaskAsset {
namespace {

float RubbedOffShare(const Plane& mask, const Plane& counted) {
  std::uint64_t sum = 0, count = 0;
  for (std::size_t i = 0; i < mask.texels.size(); ++i) {
    sum += mask.texels[i] * counted.texels[i];
    count += counted.texels[i];
  }
  return static_cast<float>((sum + count / 2) / count) / 255;
}

}  // namespace

void EraseProgress::Describe(Schema& schema) {
  schema.Field("Card", Card);
  schema.Method("ResetProgress", &EraseProgress::ResetProgress);
}

void EraseProgress::Update() {
  if (!Card || !Card->Running()) return;
  // The card goes first wherever the two stand in the scene, so a report is always of this frame's stamps.
  Card->Update();
  if (Card->Mode() != scratchMode) {
    scratchMode = Card->Mode();
    isCompleted = false;
  }
  if (!Card->IsScratched() || isCompleted) return;

  currentProgress = RubbedOffShare(Card->RenderTexture(), Card->CountedTexels());
  OnProgress.Raise(currentProgress);
  const float goal = scratchMode == ScratchMode::Erase ? 1 : 0;
  if (OnCompleted.HasListeners() && currentProgress == goal) {
    OnCompleted.Raise(currentProgress);
    isCompleted = true;
  }
}

}  // namespace spruce::RubmaskAsset
