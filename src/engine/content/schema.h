#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/data.h"
#include "engine/scene/object.h"
#include "engine/signal.h"

namespace spruce {

/// A value in a scene, with the object from which the names in it are looked up.
struct Value {
  const Data& data;
  Object& owner;

  [[noreturn]] void Fail(std::string_view problem) const { data.Fail(owner.Path(), problem); }
  const std::string& Text() const;
  /// Read over `start`, which keeps whatever the value leaves out.
  template <class T>
  T As(T start = {}) const {
    Read(*this, start);
    return start;
  }
  /// Three angles, or one about z.
  Vec3 Angles() const;
  /// The entries of a list; a single value is a list of one.
  std::vector<Value> Items() const;
  /// The entries of a map, less those that are `~` or "" and so count as not given.
  std::vector<Value> Entries() const;
  /// The object at a path. Its first name is the nearest of that name below the owner or, failing that, below
  /// each ancestor in turn; "." is the owner itself.
  Object& Resolve(std::string_view path) const;
  /// The objects that a list of paths names; a `*` in a path stands for every child in turn.
  std::vector<Object*> Objects() const;
};

// How each type of field is written. Overload `Read` beside a type of your own to make it a field.
void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
/// [x, y], or one number for both.
void Read(const Value& value, Vec2& out);
/// [x, y, z], [x, y] with z left as it is, or one number for all three.
void Read(const Value& value, Vec3& out);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Value& value, Color& out);
void Read(const Value& value, Sprite& out);
void Read(const Value& value, Clip& out);
/// A list of listeners, each `Path.Method`, `Path.Method(argument)` or `Path:Type.Method(argument)`.
void Read(const Value& value, Event& out);

template <class T>
Ref<T> PartOf(Object& object, const Value& value) {
  if constexpr (std::is_same_v<T, Object>) {
    return object;
  } else {
    if (!object.Get<T>())
      value.Fail("'" + object.Path() + "' lacks the component that '" + value.data.key + "' needs");
    return object.Get<T>();
  }
}

template <class T>
void Read(const Value& value, Ref<T>& out) {
  out = PartOf<T>(value.Resolve(value.Text()), value);
}

template <class T>
void Read(const Value& value, std::vector<Ref<T>>& out) {
  out.clear();
  for (Object* object : value.Objects()) out.push_back(PartOf<T>(*object, value));
}

template <class T>
void Read(const Value& value, std::vector<T>& out) {
  out.clear();
  for (const Value& item : value.Items()) Read(item, out.emplace_back());
}

/// What a component shows to scenes: the fields that they set and the methods that they bind.
class Schema {
 public:
  /// Asks the component to describe itself.
  explicit Schema(Component& component);

  /// A reference, sprite or clip has to be given; any other field keeps its default.
  template <class T>
  void Field(std::string_view name, T& field) {
    AddField(name, &field, &ReadInto<T>, kMustBeGiven<T>);
  }
  template <class T>
  void Optional(std::string_view name, T& field) {
    AddField(name, &field, &ReadInto<T>, false);
  }
  /// An enum, written as one of `names`, which are in the order of its values from 0.
  template <class Enum>
  void Choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) {
    AddChoice(name, names, [&field](int index) { field = static_cast<Enum>(index); });
  }

  /// A method with at most one argument. One that returns a routine is run on the component.
  template <class Class, class Result>
  void Method(std::string_view name, Result (Class::*method)()) {
    Method(name, [self = Self<Class>(), method] { Call(self, method); });
  }
  template <class Class, class Result, class Argument>
  void Method(std::string_view name, Result (Class::*method)(Argument)) {
    Method<std::remove_cvref_t<Argument>>(
        name, [self = Self<Class>(), method](const auto& argument) { Call(self, method, argument); });
  }
  void Method(std::string_view name, std::function<void()> call);
  template <class Argument>
  void Method(std::string_view name, std::type_identity_t<std::function<void(const Argument&)>> call) {
    methods_.push_back({std::string(name), true, [call = std::move(call)](const Value& value) {
                          Argument argument{};
                          Read(value, argument);
                          return std::function<void()>([call, argument] { call(argument); });
                        }});
  }

  /// Sets the fields from a map of them.
  void Fill(const Value& fields) const;
  bool HasMethod(std::string_view name) const;
  /// A call of the method with the argument, which holds nothing for a method that takes none.
  std::function<void()> Bind(std::string_view name, const Value& argument) const;

 private:
  struct FieldEntry {
    std::string name;
    std::function<void(const Value&)> read;
    bool required;
  };
  struct MethodEntry {
    std::string name;
    bool takes_argument;
    std::function<std::function<void()>(const Value&)> bind;
  };

  template <class T>
  static constexpr bool kMustBeGiven = requires(T pointer) {
    pointer.operator->();
  };

  template <class T>
  static void ReadInto(const Value& value, void* field) {
    Read(value, *static_cast<T*>(field));
  }
  template <class Class>
  Class* Self() const {
    return static_cast<Class*>(&component_);
  }
  template <class Class, class Pointer, class... Arguments>
  static void Call(Class* self, Pointer method, const Arguments&... arguments) {
    if constexpr (std::is_same_v<decltype((self->*method)(arguments...)), Routine>) {
      self->Run((self->*method)(arguments...));
    } else {
      (self->*method)(arguments...);
    }
  }
  void AddField(std::string_view name, void* field, void (*read)(const Value&, void*), bool required);
  void AddChoice(std::string_view name, std::vector<std::string_view> names, std::function<void(int)> set);

  Component& component_;
  std::vector<FieldEntry> fields_;
  std::vector<MethodEntry> methods_;
};

}  // namespace spruce
