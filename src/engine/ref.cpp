/*
 * Hands out slots for entities and reuses those of the dead, raising the generation so that old
 * references read as empty.
 */
#include "engine/ref.h"

namespace spruce {

Entity::Entity() {
  if (free_slots_.empty()) {
    free_slots_.push_back(generations_.size());
    generations_.push_back(1);
  }
  slot_ = free_slots_.back();
  free_slots_.pop_back();
}

Entity::~Entity() {
  ++generations_[slot_];
  free_slots_.push_back(slot_);
}

}  // namespace spruce
