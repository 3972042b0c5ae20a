/*
 * Helpers with which stages gate a tool's drag, bring in a clipper, and restack or restart its
 * pictures.
 */
#include "stages/treatment/tools.h"

namespace spruce {

ToolJob Gated(Static<bool>& gate, ToolJob job) {
  job.follows_if = job.returns_if = &gate;
  return job;
}

// Waits for the jump alone, so an arc under 0.5 s ends this while the clipper is still turning.
Routine BringClipperIn(Ref<Object> clipper, Ref<Object> hand, Vec3 place, Arc arc) {
  BringIn(clipper, place, arc);
  Turn(clipper, -62.026f, 0.5f);
  Turn(hand, -1.58f, 0.3f);
  co_await Seconds(arc.seconds);
}

void SortChild(Ref<Object> parent, int child, int order) {
  parent->Child(child)->Get<SpriteRenderer>()->order = order;
}

void Restart(Ref<Animator> animator) {
  animator->SetEnabled(true);
  animator->Rebind();
}

}  // namespace spruce
