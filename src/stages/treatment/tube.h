#pragma once

// The steps of a tube of cream, which several stages use to heal what they have treated.

#include <vector>

#include "stages/common/stage.h"

namespace spruce {

namespace Makeover {

/// A blob of cream, which heals the wounds beneath it and then soaks in.
class CreamWork : public Component {
 public:
  void Describe(Schema& schema) override;

  /// To be run on this component, so that it ends if the blob goes away.
  Routine WoundHeal();

 private:
  std::vector<Ref<SpriteRenderer>> Wounds;
  Ref<SpriteRenderer> _Cream;
};

}  // namespace Makeover

/// How a tube comes in and loses its cap.
struct TubeEntry {
  Vec3 place{1.33f, -2.78f, 0};
  float power = 2;
  Vec3 cap_thrown_to{-16.47f, 9, 0};
  /// The tube is ready once a jump of this length is over, whether or not it had a cap to throw.
  Arc cap_arc{.power = 2, .seconds = 0.5f};
};

/// Brings a tube in as it stands, opens it, and ends when it is ready for its drag.
Routine OpenTube(Ref<Object> tube, Ref<Object> cap, TubeEntry entry);
/// The same, with the tube turning onto its side as it comes.
Routine LayOutTube(Ref<Object> tube, Ref<Object> cap, TubeEntry entry = {});
/// Tilts the tube over a blob, in 0.3 s.
Routine AimTube(Ref<Object> tube, Ref<Object> cream);
/// Swells a blob to `scale`, in 0.8 s.
Routine SqueezeOut(Ref<Object> cream, Vec3 scale);
/// Aims, squeezes and sets the blob healing, then starts the tube's hop off it: 1.4 s up to that hop.
Routine ApplyCream(Ref<Object> tube, Ref<Object> cream, Vec3 scale);
/// Jumps the tube, on its side again, to the world position of a parking spot, in 0.5 s.
Routine PutTubeAway(Ref<Object> tube, Ref<Object> spot);

}  // namespace spruce
