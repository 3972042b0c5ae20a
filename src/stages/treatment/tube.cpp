/*
 * Takes a cream tube through its work: it comes in and loses its cap, tilts over a blob, squeezes
 * it out, hops off and is parked. Moves are started without being awaited, and the `Seconds` after
 * them set the pace, so those waits have to cover the moves. The blob heals in a routine of its
 * own, alongside the tube's.
 */
#include "stages/treatment/tube.h"

namespace spruce {
namespace {

constexpr float kOnItsSide = -90;

}  // namespace

namespace Makeover {

void CreamWork::Describe(Schema& schema) {
  schema.Field("Wounds", Wounds);
  schema.Field("_Cream", _Cream);
}

Routine CreamWork::WoundHeal() {
  co_await Seconds(1);
  // The wounds go while the cream still covers them, so the fade uncovers healed skin.
  for (const Ref<SpriteRenderer>& wound : Wounds) wound->SetEnabled(false);
  Fade(_Cream, 0, 1);
}

}  // namespace Makeover

namespace Army {

/// The Army set's name for the same blob.
class _ArmyCreamWork : public Makeover::CreamWork {};

}  // namespace Army

Routine OpenTube(Ref<Object> tube, Ref<Object> cap, TubeEntry entry) {
  BringIn(tube, entry.place, {.power = entry.power, .seconds = 0.5f});
  co_await OpenCap(cap, entry.cap_thrown_to, entry.cap_arc);
  co_await Seconds(entry.cap_arc.seconds);
  Hide(cap);
}

Routine LayOutTube(Ref<Object> tube, Ref<Object> cap, TubeEntry entry) {
  Turn(tube, kOnItsSide, 0.5f);
  co_await OpenTube(tube, cap, entry);
}

Routine AimTube(Ref<Object> tube, Ref<Object> cream) {
  Move(tube, cream->Position(), 0.3f);
  Turn(tube, 44, 0.3f);
  co_await Seconds(0.3f);
}

Routine SqueezeOut(Ref<Object> cream, Vec3 scale) {
  Scale(cream, scale, 0.6f);
  Sounds().Play_ToolEffect(Sounds().CreamOut, 0.2f);
  co_await Seconds(0.8f);
}

Routine ApplyCream(Ref<Object> tube, Ref<Object> cream, Vec3 scale) {
  co_await AimTube(tube, cream);
  co_await SqueezeOut(cream, scale);
  const Ref<Makeover::CreamWork> blob = cream->Get<Makeover::CreamWork>();
  // Not awaited: the tube hops off 0.3 s later, while the wounds go only after 1 s.
  blob->Run(blob->WoundHeal());
  co_await Seconds(0.3f);
  // This ends with the hop still under way, so a caller has to leave it 0.3 s before moving the
  // tube again.
  JumpLocal(tube, {Vec2(tube->LocalPosition()) + Vec2(0.3f, 0.4f), 0}, {.power = 1, .seconds = 0.3f});
  Vibration::Vibrate(10);
}

Routine PutTubeAway(Ref<Object> tube, Ref<Object> spot) {
  Jump(tube, spot->Position(), {.power = 2, .seconds = 0.5f});
  Turn(tube, kOnItsSide, 0.3f);
  co_await Seconds(0.5f);
}

void RegisterTube(Catalogue& catalogue) {
  catalogue.Add<Makeover::CreamWork>("CreamWork");
  catalogue.Add<Army::_ArmyCreamWork>("_ArmyCreamWork");
}

}  // namespace spruce
