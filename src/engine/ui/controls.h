#pragma once

#include "engine/content/assets.h"
#include "engine/render/graphic.h"
#include "engine/signal.h"

namespace spruce {

/// A part of a canvas that takes presses before any object does. By itself it only keeps them from what lies
/// beneath, and scenes call it `Blocker`.
class Control : public Visual {
 public:
  /// Where it is on the screen: `size` about its object or, without one, its object's image.
  Rect Area() const;
  /// Whether a press there lands on it: inside its area and inside any list that it scrolls in.
  bool Covers(Vec2 screen) const;

  void Describe(Schema& schema) override;
  virtual void OnPress() {}
  virtual void OnRelease() {}

  Vec2 size{};
};

/// Clicks when it is released under the pointer that pressed it, and shrinks while it is held.
class Button : public Control {
 public:
  /// Gives the press up without a click.
  void Cancel() { held_ = false; }

  void Describe(Schema& schema) override;
  void OnPress() override { held_ = interactable; }
  void OnRelease() override;
  void OnDisable() override { Cancel(); }
  void Style(Pen& pen) const override;

  bool interactable = true;
  Event on_click;

 private:
  Clip sound_;
  bool held_ = false;
};

/// A window on content that scrolls up and down by drag and wheel, between local y 0 and `travel`.
class ScrollView : public Control {
 public:
  void Describe(Schema& schema) override;
  void Style(Pen& pen) const override { pen.clip = Area(); }
  /// A press that turns into a drag cancels the button that it began on.
  void Update() override;

  Ref<Object> content;
  float travel = 0;

 private:
  /// The control under the pointer, if it is this one or scrolls in it.
  Ref<Control> Pointed();
  void ScrollBy(float distance);

  Ref<Control> gripped_;
  float last_y_ = 0, velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace spruce
