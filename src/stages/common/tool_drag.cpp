/*
 * Carries a tool with the pointer and calls the hooks of its job. Start records the tool's home
 * place, angle and sorting order, which the press, drag and release handlers rely on. A press
 * lifts the order and stores the grip, each drag frame moves the tool and then tries the targets,
 * and a release starts the jump home. Errand builds a job whose first hit ends the drag.
 */
#include "stages/common/tool_drag.h"

#include <cmath>

#include "shell/game_manager.h"
#include "shell/sound_manager.h"

namespace spruce {
namespace {

constexpr int kHeldOrder = 50;

}  // namespace

Targets TargetAt(Ref<Object> object) {
  return [object] { return std::vector{object->Position()}; };
}

Targets TargetsIn(const std::vector<Ref<Object>>& objects) {
  // The list is held by reference, so it must outlive the returned function. Positions are read
  // anew at each call.
  return [&objects] {
    std::vector<Vec3> places;
    for (const Ref<Object>& object : objects) places.push_back(object->Position());
    return places;
  };
}

ToolJob Errand(std::string_view name, Targets targets, float reach, std::function<void(std::size_t)> arrived,
               Restore restore) {
  const auto hit = [arrived = std::move(arrived), restore](ToolDrag& drag, std::size_t target) {
    drag.OnEnableFalse();
    if (restore == Restore::kOwn) drag.RestoreOrder();
    if (restore == Restore::kBoth) drag.RestoreOrders();
    // Runs last, so the stage's callback finds the jump home stopped and the chosen orders already
    // put back.
    arrived(target);
  };
  return {.name = name, .targets = std::move(targets), .reach = reach, .on_reach = hit};
}

ToolJob Errand(std::string_view name, Ref<Object> target, float reach, std::function<void()> arrived,
               Restore restore) {
  const auto any = [arrived = std::move(arrived)](std::size_t) { arrived(); };
  return Errand(name, TargetAt(target), reach, any, restore);
}

void ToolDrag::Describe(Schema& schema) { schema.Method("OnEnableFalse", &ToolDrag::OnEnableFalse); }

void ToolDrag::Start() {
  _cam = Camera::Main();
  Pos = object().LocalPosition();
  home_angle_ = object().LocalAngle();
  Curr_Sp = object().Get<SpriteRenderer>();
  Sort = Curr_Sp->order;
  if (style_.child_held && object().ChildCount() > 0) Child_Sp = object().Child(0)->Get<SpriteRenderer>();
}

void ToolDrag::OnPress() {
  held_ = true;
  // Caught on its way home, it stays in the hand rather than flying on, working where it passes.
  StopGoingHome();
  // Keeps the tool from snapping its centre to the pointer: a tool at x 2 pressed at 1.5 has
  // offset 0.5, so a pointer at 3 puts it at 3.5.
  offset = object().Position() - PointerInWorld();
  Curr_Sp->order = kHeldOrder;
  if (Child_Sp) Child_Sp->order = *style_.child_held;
  Tell(job_.on_press);
  if (style_.taps) SoundManagerObj::instance->tapTool();
  if (style_.sets_clicked) GameManager::Clicked = true;
}

void ToolDrag::OnDrag() {
  if (!Follows()) return;
  const Vec3 moved = object().LocalPosition() - Cpos;
  // Compares squared lengths, so a shift under 0.00001 units counts as still. This runs before the
  // tool is placed below, so it speaks of the previous frame's move.
  moving = dot(moved, moved) >= 1e-10f;
  if (moving) Cpos = object().LocalPosition();

  Vec3 place = PointerInWorld() + offset;
  if (style_.flat) place.z = 0;
  object().SetPosition(place);

  if (!Serves() || !job_.targets) return;
  const std::vector<Vec3> targets = job_.targets();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Leaves at once, since the hook may have ended this drag or changed the list of targets.
    if (InReach(targets[i])) return job_.on_reach(*this, i);
  }
}

void ToolDrag::OnRelease() {
  held_ = false;
  // The tool then stays where it was let go, still at its raised order, and on_release is not
  // told.
  if (job_.returns_if && !*job_.returns_if) return;
  GoHome();
  if (style_.sets_clicked) GameManager::Clicked = false;
  Tell(job_.on_release);
}

bool ToolDrag::AtHome() const {
  return distance(object().LocalPosition(), Pos) < 1e-3f &&
         std::abs(object().LocalAngle() - home_angle_) < 0.1f;
}

void ToolDrag::GoHome() {
  // Orders come back on landing rather than on release, so the tool passes above the scene for the
  // whole flight.
  home_jump_ = JumpLocal(object(), Pos, {.power = style_.home_power, .seconds = 0.3f}).Then(this, [this] {
    RestoreOrders();
    Tell(job_.on_home);
  });
  // A tool that its stage has turned at its work, and left to the player, goes home as it stood.
  if (object().LocalAngle() != home_angle_) home_turn_ = Turn(object(), home_angle_, 0.3f);
}

bool ToolDrag::InReach(Vec3 target) {
  Dis = distance(object().Position(), target);
  return Dis < job_.reach;
}

void ToolDrag::RestoreOrders() {
  RestoreOrder();
  // With the default child_home of -1, a tool of order 10 has its child at 9.
  if (Child_Sp) Child_Sp->order = Sort + style_.child_home;
}

void ToolDrag::OnEnableFalse() {
  // A tool caught again in mid-jump must not fly on home from its target.
  StopGoingHome();
  Destroy(this);
}

void ToolDrag::StopGoingHome() const {
  if (home_jump_) home_jump_->Kill();
  if (home_turn_) home_turn_->Kill();
}

void ToolDrag::Tell(const std::function<void(ToolDrag&)>& hook) {
  if (hook && Serves()) hook(*this);
}

void Strokes::Update() {
  const Vec3 place = object().Position();
  travelled_ += distance(std::exchange(last_, place), place);
  const Ref<CircleCollider> trigger = object().Get<CircleCollider>();
  // With a length of 1 and 0.4 travelled each frame, the sum reaches 1.2 on the third update and
  // the trigger goes off. The next update finds it off and switches it on again, so it can enter
  // the same patch anew.
  const bool lift = trigger->Enabled() && travelled_ >= length_;
  if (lift) travelled_ = 0;
  trigger->SetEnabled(!lift);
}

void RemoveDrag(Ref<Object> tool) {
  if (const Ref<ToolDrag> drag = tool->Get<ToolDrag>()) drag->OnEnableFalse();
}

void RemoveDragAndCollider(Ref<Object> tool) {
  RemoveDrag(tool);
  Destroy(tool->Get<BoxCollider>());
}

}  // namespace spruce
