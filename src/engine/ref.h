#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace spruce {

/// Anything that a `Ref` can name. Each holds a slot whose generation moves on when it dies. Main thread
/// only.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 private:
  template <class>
  friend class Ref;

  // Slot 0 belongs to nobody and is never at generation 0, so a default reference is empty.
  static inline std::vector<std::uint32_t> generations_{1};
  static inline std::vector<std::uint32_t> free_slots_;
  std::uint32_t slot_;
};

/// Thrown when an empty reference is used.
struct EmptyRef : std::logic_error {
  EmptyRef() : std::logic_error("used an empty reference") {}
};

/// A checked handle: it reads as empty once its target is gone, and throws if it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Entity*>(target)->slot_;
    generation_ = Entity::generations_[slot_];
  }
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return Entity::generations_[slot_] == generation_ ? target_ : nullptr; }
  T* operator->() const { return Get() ? target_ : throw EmptyRef(); }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace spruce
