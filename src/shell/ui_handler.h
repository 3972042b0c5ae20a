#pragma once

#include <string>

#include "engine/engine.h"

namespace spruce::Makeover {

/// The settings, home, privacy and rate buttons. A scene draws its toggles as off, and may have either, both
/// or neither of them.
class UIHandler : public Component {
 public:
  void SoundClick();
  void VibClick();
  /// `Scene` names the level in the progression event.
  void HomeBtnClick(const std::string& Scene);
  void Policy();
  void RateUs();

  void Describe(Schema& schema) override;
  void Start() override;

  Sprite OnSp, OffSp;
  Ref<Image> VibBtn, SoundBtn;

 private:
  void Show(Ref<Image> toggle, bool on) const;
};

}  // namespace spruce::Makeover
