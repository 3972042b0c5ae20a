#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace spruce {

/// The component types that scenes may name.
class Catalogue {
 public:
  struct Type {
    std::string name;
    const std::type_info* id;
    std::unique_ptr<Component> (*make)();
  };

  /// Holds the engine's own types.
  Catalogue();

  template <class T>
  void Add(std::string_view name) {
    Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T); });
  }
  /// Null for an unknown name.
  const Type* Find(std::string_view name) const;
  /// Empty for a component that only code adds.
  std::string_view NameOf(const Component& component) const;
  const std::vector<Type>& Types() const { return types_; }

 private:
  void Add(std::string_view name, const std::type_info& id, std::unique_ptr<Component> (*make)());

  std::vector<Type> types_;
};

}  // namespace spruce
