#pragma once

namespace spruce {

/// Counts the engines that this process has started.
int LaunchNumber();

/// A static that keeps its value across scenes and is new again at each launch. (A static `Ref` needs none.)
template <class T>
class Static {
 public:
  T& operator*() {
    if (launch_ != LaunchNumber()) {
      launch_ = LaunchNumber();
      value_ = T{};
    }
    return value_;
  }
  T* operator->() { return &**this; }
  operator T() { return **this; }
  void operator=(T value) { **this = static_cast<T&&>(value); }

 private:
  T value_{};
  int launch_ = 0;
};

}  // namespace spruce
