#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "stages/common/card.h"
#include "stages/common/stage.h"
#include "stages/makeup/colour_grid.h"

namespace spruce {

/// What one kind of painting stage calls its things, in every level set. A thing that the kind does not have
/// is left without a name.
struct PaintingKind {
  std::string_view tool;
  /// The name that the tool's object has to have.
  std::string_view tool_name = "Brush";
  std::string_view kit, kit_animator;
  /// What is only shown while there is painting to do.
  Sides masks{"Mask1", "Mask2"};
  ColourGrid::Fields grid;
};

inline constexpr Card::Fields kRightCard{"R_Rubmask", "R_Rubmask_Erase"};
inline constexpr std::array kBothCards{kRightCard, Card::Fields{"L_Rubmask", "L_Rubmask_Erase"}};

/// What the painting stages of one level set have in common.
struct PaintingSet {
  std::array<Card::Fields, 2> cards{kRightCard};
  /// The sprites that are drawn through the cards' masks. Each field takes one or a list.
  Sides working{"WorkingSps1"};
  /// Of every jump that a kit or a tool makes.
  float power = 3;
  std::optional<float> grid_y;
};

inline constexpr PaintingSet kMakeoverOneCard{.grid_y = 186};
inline constexpr PaintingSet kMakeoverTwoCards{
    .cards = kBothCards, .working = {"WorkingSps1", "WorkingSps2"}, .grid_y = 186};
inline constexpr PaintingSet kArmyOneCard{.working = {"WorkingSps"}, .grid_y = 182};
inline constexpr PaintingSet kArmyTwoCards{.cards = kBothCards, .working = {"WorkingSps"}, .grid_y = 182};
inline constexpr PaintingSet kEyeSet{.power = 1};

inline constexpr Framing kMakeoverFraming{.size = 6.4f, .size_field = "OrthroSize", .y_field = "Ypos"};
inline constexpr Framing kArmyFraming{.size = 6.4f, .position_field = "camPos"};
inline constexpr Framing kEyeFraming{.size_field = "orthoSize", .position_field = "CamPos"};

/// A kit that jumps in with the tool inside it, and opens.
struct Kit {
  Vec3 place{};
  float opens_for = 0;
  Clip SoundManagerObj::*opening_sound = nullptr;
  Clip SoundManagerObj::*opened_sound = nullptr;
};

/// How the tool comes to its resting place.
struct Arrival {
  /// Without a kit it comes by itself, after `pause`.
  std::optional<Kit> kit;
  float pause = 0;
  Vec3 place{};
  /// What it turns to on the way.
  std::optional<float> angle = 0;
};

/// How the stage ends.
struct Ending {
  /// Without a label there is no hand-over: what comes next is wired to the grid's Next button.
  std::string_view label;
  std::string_view event = "OnNextBtn";
  /// How long the stage's object outlives it.
  float linger = 0.2f;
};

inline constexpr Ending kSilentEnding{.event = "", .linger = 0.1f};

/// One level set's member of a kind of painting stage.
struct Painting {
  PaintingKind kind;
  PaintingSet set;
  Framing framing;
  DragStyle drag;
  Arrival arrival;
  Ending ending;
};

/// A tool arrives, the player paints one or two cards with it, the tool leaves, and a grid offers variants of
/// what was painted.
class PaintingStage : public Stage {
 public:
  explicit PaintingStage(const Painting& table);

  void Describe(Schema& schema) override;
  void Start() override { Run(Opening()); }

 protected:
  // The steps, in their order.
  virtual void Frame() { camera_.Frame(); }
  virtual Routine Arrive();
  virtual void AttachDrag(ToolJob job) { AddDrag(tool_, table_.drag, std::move(job)); }
  virtual void Pressed(ToolDrag& /*drag*/) { TakeInput(true); }
  virtual void Released() { TakeInput(false); }
  /// On every report of a card that is still to be done.
  virtual void Rubbed() { PlayWhileHeld(Sounds().MassageSound); }
  /// When the last card is done.
  virtual void Painted() {}
  virtual Routine GridAct();
  virtual Routine ParkTool();
  virtual void NextBtn() { End(); }
  virtual void End();

  void HideCards() const;

  const Painting table_;
  StageCamera camera_;
  ColourGrid grid_;
  Ref<Object> tool_;
  bool HaveGrid;
  Event done_;

 private:
  Routine Opening();
  Routine OpenKit(Kit kit);
  void TakeInput(bool enabled) const;
  void RMaskProgress(float progress) { MaskProgress(cards_[0], progress); }
  void LMaskProgress(float progress) { MaskProgress(cards_[1], progress); }
  void MaskProgress(const Card& card, float progress);
  void CompleteWork();
  Arc Hop() const { return {.power = table_.set.power, .seconds = 0.5f}; }

  std::vector<Card> cards_;
  Ref<Object> DestPos, kit_;
  Ref<Animator> kit_animator_;
  std::array<Ref<Object>, 2> masks_;
  std::array<std::vector<Ref<SpriteRenderer>>, 2> working_;
  int FinalCounter = 0;
};

/// A painting stage whose first press blinks the places to be painted.
class HintedPaintingStage : public PaintingStage {
 public:
  using PaintingStage::PaintingStage;

  void Describe(Schema& schema) override;

 protected:
  void Pressed(ToolDrag& drag) override;

 private:
  HintBlink hints_;
};

/// A painting stage of the Eye set. Only the right side is painted, close up; the left one then follows suit,
/// and the camera draws back to show both.
class CloseUpPaintingStage : public PaintingStage {
 public:
  explicit CloseUpPaintingStage(const Painting& table);

 protected:
  /// The height to which the camera draws back, and how long that takes.
  struct WideShot {
    float y;
    float seconds = 0.5f;
  };

  virtual WideShot ShotIn(std::string_view scene) const = 0;
  void Painted() override { grid_.MatchLeft(); }
  Routine ParkTool() override;
};

}  // namespace spruce
