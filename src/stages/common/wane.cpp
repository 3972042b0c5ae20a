/*
 * Lowers a sprite's alpha on each progress event without raising it: 0.8 with half unpainted
 * becomes 0.4.
 */
#include "stages/common/wane.h"

#include <algorithm>

namespace spruce {

void Wane::Start() {
  with_->OnProgress.Connect(this, [this](float unpainted) {
    Color& shade = object().Get<SpriteRenderer>()->color;
    if (full_ < 0) full_ = shade.a;
    shade.a = std::min(shade.a, full_ * unpainted);
  });
}

}  // namespace spruce
