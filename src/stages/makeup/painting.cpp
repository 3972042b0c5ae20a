/*
 * Plays a painting stage from its table. Opening frames the camera, brings the tool in and only
 * then adds the drag and watches the cards. A press opens the cards' input and a release closes
 * it, while progress reports lead through MaskProgress to CompleteWork. Once the last card is
 * done, GridAct parks the tool and opens the grid, or goes straight to End if there is none.
 */
#include "stages/makeup/painting.h"

#include <algorithm>
#include <string>

namespace spruce {
namespace {

// A null member pointer stands for a kit that makes no sound at this point.
void PlayKitSound(Clip SoundManagerObj::*clip) {
  if (clip) Sounds().Play_ToolEffect(Sounds().*clip, 0.6f);
}

// The table comes by value, so blanking the second list leaves the caller's constant as it was.
Painting WithOneListOfVariants(Painting table) {
  table.kind.grid.variants[1] = {};
  return table;
}

}  // namespace

// A blank mask name in the second slot means one card: kRightCard alone gives 1, kBothCards gives
// 2. The size is fixed here, and CompleteWork counts up to it.
PaintingStage::PaintingStage(const Painting& table)
    : table_(table),
      camera_(table.framing),
      grid_(table.kind.grid, table.set.grid_y),
      HaveGrid(!table.kind.grid.canvas.empty()),
      cards_(table.set.cards[1].mask.empty() ? 1 : 2) {}

void PaintingStage::Describe(Schema& schema) {
  const PaintingKind& kind = table_.kind;
  Stage::Describe(schema);
  camera_.Describe(schema);
  for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i].Describe(schema, table_.set.cards[i]);
  DescribeSides(schema, kind.masks, masks_);
  DescribeSides(schema, table_.set.working, working_);
  schema.Field(kind.tool, tool_);
  schema.Field("DestPos", DestPos);
  if (!kind.kit.empty()) schema.Field(kind.kit, kit_);
  if (table_.arrival.kit) schema.Field(kind.kit_animator, kit_animator_);
  if (!table_.ending.event.empty()) schema.Field(table_.ending.event, done_);
  // Without a grid there is no Next button to bind, so anything described below this line exists
  // only for stages with a grid.
  if (kind.grid.canvas.empty()) return;
  grid_.Describe(schema);
  schema.Method("NextBtn", &PaintingStage::NextBtn);
}

Routine PaintingStage::Opening() {
  Frame();
  // The restores are started but not awaited, so they run while the tool is arriving.
  for (const Card& card : cards_) Run(card.RestoreTexture());
  co_await Arrive();

  AttachDrag({.name = table_.kind.tool_name,
              .on_press = [this](ToolDrag& drag) { Pressed(drag); },
              .on_release = [this](ToolDrag&) { Released(); }});
  cards_[0].Watch(this, &PaintingStage::RMaskProgress);
  if (cards_.size() > 1) cards_[1].Watch(this, &PaintingStage::LMaskProgress);
}

Routine PaintingStage::Arrive() {
  const Arrival& arrival = table_.arrival;
  if (arrival.kit) {
    co_await OpenKit(*arrival.kit);
  } else {
    Show(tool_);
    // With a pause of 0.5 the tool is ready after 1 s: 0.5 s waiting and 0.5 s for the jump and
    // turn, which run together.
    if (arrival.pause > 0) co_await Seconds(arrival.pause);
  }
  JumpLocal(tool_, arrival.place, Hop());
  if (arrival.angle) Turn(tool_, *arrival.angle, 0.5f);
  co_await Seconds(0.5f);
}

// The kit is taken by value because the routine reads it again after its waits.
Routine PaintingStage::OpenKit(Kit kit) {
  BringIn(kit_, kit.place, Hop());
  co_await Seconds(0.5f);
  PlayKitSound(kit.opening_sound);
  co_await PlayFor(kit_animator_, kit.opens_for);
  PlayKitSound(kit.opened_sound);
  // The tool has to leave the kit before the kit is parked, or it would be carried off with it.
  // From here on its local place is relative to the stage's object.
  tool_->SetParent(object());
  Park(kit_, DestPos, Hop());
}

void PaintingStage::TakeInput(bool enabled) const {
  for (const Card& card : cards_) card.mask->InputEnabled = enabled;
}

void PaintingStage::MaskProgress(const Card& card, float progress) {
  // The sound is handled before the check, so that the report which finishes the last card cannot
  // restart it after CompleteWork has stopped it.
  Rubbed();
  if (card.FinishPaintingOn(progress)) CompleteWork();
}

void PaintingStage::CompleteWork() {
  // With two cards the first makes the counter 1 and returns, and the second makes it 2 and goes
  // on. This relies on each card reporting its finish once.
  if (++FinalCounter != std::ssize(cards_)) return;
  Sounds().MassageSound->Stop();
  for (const Ref<Object>& mask : masks_) {
    if (mask) Hide(mask);
  }
  for (const auto& sprites : working_) std::ranges::for_each(sprites, Unmask);
  Painted();
  Run(GridAct());
}

Routine PaintingStage::GridAct() {
  co_await ParkTool();
  co_await Seconds(0.4f);
  if (kit_) Hide(kit_);
  Hide(tool_);
  HaveGrid ? grid_.Open() : End();
}

Routine PaintingStage::ParkTool() {
  RemoveDragAndCollider(tool_);
  co_await Seconds(0.1f);
  // The jump is only started here; the pause in GridAct gives it time before the tool is hidden.
  Park(tool_, DestPos, Hop());
}

// With a grid this is reached through NextBtn, otherwise directly from GridAct. Only the labelled
// ending passes the event on, and it hands the card objects to Finish rather than hiding them
// here.
void PaintingStage::End() {
  const Ending& ending = table_.ending;
  if (ending.label.empty()) {
    HideCards();
    return Destroy(object(), ending.linger);
  }
  std::vector<Ref<Object>> cards;
  for (const Card& card : cards_) cards.emplace_back(card.mask->object());
  Finish(std::string(ending.label), done_, AfterCallback(ending.linger), std::move(cards));
}

void PaintingStage::HideCards() const {
  for (const Card& card : cards_) Hide(card.mask);
}

void HintedPaintingStage::Describe(Schema& schema) {
  PaintingStage::Describe(schema);
  hints_.Describe(schema);
}

void HintedPaintingStage::Pressed(ToolDrag& drag) {
  PaintingStage::Pressed(drag);
  drag.Run(hints_.HintSps_work());
}

CloseUpPaintingStage::CloseUpPaintingStage(const Painting& table)
    : PaintingStage(WithOneListOfVariants(table)) {}

Routine CloseUpPaintingStage::ParkTool() {
  // The base returns as soon as the parking jump has begun, so the camera draws back while the
  // tool is still leaving.
  co_await PaintingStage::ParkTool();
  const WideShot shot = ShotIn(Scenes().ActiveName());
  Zoom(camera_._cam, 7.6f, shot.seconds);
  MoveLocal(camera_._cam->object(), {0, shot.y, -10}, shot.seconds);
}

}  // namespace spruce
