#pragma once

#include "engine/engine.h"

namespace spruce {

/// Hides the button of an option that has been taken, and centres the other one at a height.
void Withdraw(Ref<Object> taken, Ref<Object> other, float y);

}  // namespace spruce
