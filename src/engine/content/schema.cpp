/*
 * Turns scene data into typed fields and bound calls on components. A Schema gathers a component's
 * fields and methods through Describe; Fill then matches a map against the fields, and the Read
 * overloads convert each value straight into the component. Listeners are split by Call, matched
 * to objects by ResolveAll and to a component by Callee, then bound by Bind. Errors leave through
 * Value::Fail, which throws. A Value only refers to its data and owner, so both have to outlive
 * it.
 */
#include "engine/content/schema.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/engine.h"

namespace spruce {
namespace {

using enum Data::Kind;

// An empty list or map is not blank: `[]` counts as given, and clears a field that is a vector.
bool Blank(const Data& data) { return data.kind == kNothing || (data.kind == kText && data.text.empty()); }

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& out, Base... base) {
  // from_chars stops at the first character it cannot use, so the end is checked as well: `12px`
  // fails at the `p`. Empty and out-of-range text fail through `error`.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), out, base...);
  return error == std::errc() && end == text.end();
}

template <class Vector>
void ReadVector(const Value& value, Vector& out) {
  // A map comes back from Items as a single item, so the size test rejects it too. Axes beyond the
  // list are untouched: [1, 2] read over (5, 6, 7) gives (1, 2, 7).
  const std::vector<Value> items = value.Items();
  if (value.data.kind == kText) {
    out = Vector(value.As<float>());
  } else if (items.size() < 2 || std::ssize(items) > out.length()) {
    value.Fail(fmt::format("expected a list of {} numbers", out.length()));
  } else {
    for (int axis = 0; axis < std::ssize(items); ++axis) Read(items[axis], out[axis]);
  }
}

/// The single values of a list, with any lists inside it spliced in.
std::vector<Value> Leaves(const Value& value) {
  // [a, [b, ~], c] gives a, b, c: order is kept and blanks are dropped.
  std::vector<Value> leaves;
  for (const Value& item : value.Items()) {
    if (item.data.kind == kList) {
      for (const Value& leaf : Leaves(item)) leaves.push_back(leaf);
    } else if (!Blank(item.data)) {
      leaves.push_back(item);
    }
  }
  return leaves;
}

/// The objects of a name that lie nearest below `top`.
std::vector<Object*> Nearest(Object& top, std::string_view name) {
  std::vector<Object*> found;
  // Searches level by level and finishes a level even after a match, so that Resolve can see when
  // a name is ambiguous. `top` itself is not tested.
  for (std::vector<Object*> level{&top}; found.empty() && !level.empty();) {
    for (const Object* parent : std::exchange(level, {})) {
      for (const auto& child : parent->Children())
        (child->name == name ? found : level).push_back(child.get());
    }
  }
  return found;
}

/// A listener as written: `Path:Type.Method(argument)`.
struct Call {
  // `Door/Hinge:Motor.Spin(3)` gives the argument `3`, the path `Door/Hinge`, the type `Motor` and
  // the method `Spin`. The argument is cut off first because it may hold dots of its own, as in
  // `0.5`. Without a colon the path runs up to the dot and the type stays empty. The views point
  // into the value's text, so a Call must not outlive it.
  explicit Call(const Value& value) : argument{.file = value.data.file, .line = value.data.line} {
    std::string_view text = value.Text();
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
      SetArgument(std::string(text.substr(open + 1, text.size() - open - 2)));
      text = text.substr(0, open);
    }
    const std::size_t dot = text.rfind('.');
    if (dot == text.npos) value.Fail("expected Path.Method, not '" + value.Text() + "'");
    method = text.substr(dot + 1);
    path = text.substr(0, std::min(dot, text.find(':')));
    if (path.size() < dot) type = text.substr(path.size() + 1, dot - path.size() - 1);
  }

  void SetArgument(std::string text) {
    // A list is parsed as YAML under the name `file:line` of the listener, so an error inside it
    // still leads there. Empty brackets leave the kind at kNothing, which Bind takes as no
    // argument.
    if (text.starts_with('[')) {
      argument = Data::Parse(text, fmt::format("{}:{}", *argument.file, argument.line));
    } else if (!text.empty()) {
      argument.kind = kText;
      argument.text = std::move(text);
    }
  }

  std::string_view path, type, method;
  Data argument;
};

/// The one component of the object that the call can mean.
Component& Callee(const Object& object, const Call& call, const Value& value) {
  Component* callee = nullptr;
  for (const auto& component : object.Components()) {
    if (!call.type.empty() && Engine::Current().catalogue.NameOf(*component) != call.type) continue;
    if (!Schema(*component).HasMethod(call.method)) continue;
    // The loop goes on after the first match to catch a second, which would make the call
    // ambiguous.
    if (callee)
      value.Fail(fmt::format("two components of '{}' have '{}': name the type", object.Path(), call.method));
    callee = component.get();
  }
  if (!callee) value.Fail(fmt::format("'{}' has no method for '{}'", object.Path(), value.Text()));
  return *callee;
}

/// The objects that a path names: one, or one for each child that its `*` stands for.
std::vector<Object*> ResolveAll(const Value& value, std::string_view path) {
  const std::size_t star = path.find("/*");
  if (star == path.npos) return {&value.Resolve(path)};
  Object& parent = value.Resolve(path.substr(0, star));
  std::vector<Object*> objects;
  for (const auto& child : parent.Children()) {
    const Ref<Object> object = parent.Find(child->name + std::string(path.substr(star + 2)));
    if (!object) value.Fail(fmt::format("there is no object '{}' in '{}'", path, child->Path()));
    objects.push_back(object.Get());
  }
  return objects;
}

void AddListener(const Value& value, Event& event) {
  const Call call(value);
  // Refers to the local `call`, so the argument has to be read before this function returns; the
  // stored callbacks keep only the result.
  const Value argument{call.argument, value.owner};
  for (Object* object : ResolveAll(value, call.path)) {
    // SetActive and Destroy act on the object itself and are matched first, so a component's
    // method of either name is not reached from here.
    if (call.method == "SetActive") {
      event.Connect(*object, [object, active = argument.As<bool>()] { object->SetActive(active); });
    } else if (call.method == "Destroy") {
      event.Connect(*object, [object] { Destroy(*object); });
    } else {
      Component& callee = Callee(*object, call, value);
      event.Connect(callee, Schema(callee).Bind(call.method, argument));
    }
  }
}

}  // namespace

const std::string& Value::Text() const {
  if (data.kind != kText)
    Fail("expected a single value" + (data.key.empty() ? "" : " for '" + data.key + "'"));
  // Template expansion leaves unknown names in place, so a `$` that is still here matched no
  // parameter.
  if (data.text.find('$') != data.text.npos) Fail("'" + data.text + "' names an unknown parameter");
  return data.text;
}

// A single 90 means (0, 0, 90), whereas reading it as a Vec3 would fill all three axes. A list of
// two leaves z at 0.
Vec3 Value::Angles() const { return data.kind == kList ? As<Vec3>() : Vec3(0, 0, As<float>()); }

std::vector<Value> Value::Items() const {
  if (data.kind != kList) return {*this};
  std::vector<Value> items;
  for (const Data& item : data.items) items.push_back({item, owner});
  return items;
}

std::vector<Value> Value::Entries() const {
  if (data.kind != kMap) Fail("expected a map for '" + data.key + "'");
  std::vector<Value> entries;
  for (const Data& entry : data.items) {
    if (!Blank(entry)) entries.push_back({entry, owner});
  }
  return entries;
}

Object& Value::Resolve(std::string_view path) const {
  if (path.empty() || path == ".") return owner;
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Climbs from the owner to the root. A scope that has the first name but not the rest of the
  // path is passed over, while two equally near matches fail at once, even if only one has the
  // rest.
  for (Ref<Object> scope = owner; scope; scope = scope->Parent()) {
    // `^Door` names the scope itself, so it finds the owner or an ancestor called `Door`.
    const bool is_scope = first.starts_with('^') && first.substr(1) == scope->name;
    const std::vector<Object*> found = is_scope ? std::vector{scope.Get()} : Nearest(*scope, first);
    if (found.size() > 1)
      Fail(fmt::format("'{}' could be in '{}' or '{}'", path, found[0]->Path(), found[1]->Path()));
    if (found.empty()) continue;
    if (const Ref<Object> object = slash == path.npos ? found[0] : found[0]->Find(path.substr(slash + 1)))
      return *object;
  }
  Fail(fmt::format("there is no object '{}'", path));
}

std::vector<Object*> Value::Objects() const {
  std::vector<Object*> objects;
  for (const Value& item : Leaves(*this))
    std::ranges::copy(ResolveAll(item, item.Text()), std::back_inserter(objects));
  return objects;
}

void Read(const Value& value, bool& out) {
  out = value.Text() == "true";
  if (!out && value.Text() != "false") value.Fail("expected true or false, not '" + value.Text() + "'");
}

void Read(const Value& value, int& out) {
  if (!ParseWhole(value.Text(), out)) value.Fail("expected a whole number, not '" + value.Text() + "'");
}

void Read(const Value& value, float& out) {
  // from_chars accepts `inf` and `nan`, which the finite test turns away.
  if (!ParseWhole(value.Text(), out) || !std::isfinite(out))
    value.Fail("expected a number, not '" + value.Text() + "'");
}

void Read(const Value& value, std::string& out) { out = value.Text(); }
void Read(const Value& value, Vec2& out) { ReadVector(value, out); }
void Read(const Value& value, Vec3& out) { ReadVector(value, out); }

void Read(const Value& value, Color& out) {
  const std::string_view text = value.Text();
  std::uint32_t bits = 0;
  // The length is checked before parsing, so at most eight digits reach the 32 bits.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      !ParseWhole(text.substr(1), bits, 16)) {
    value.Fail("expected \"#rrggbb\" or \"#rrggbbaa\", not '" + value.Text() + "'");
  }
  const auto byte = [&](int index) {
    // Six digits give shifts of 16, 8 and 0, and eight give 24, 16, 8 and 0. For `#ff8000` the
    // bytes are 255, 128 and 0. Without alpha digits, `out` keeps its own alpha.
    return static_cast<float>(bits >> (4 * (text.size() - 3) - 8 * index) & 255) / 255;
  };
  out = {byte(0), byte(1), byte(2), text.size() == 9 ? byte(3) : out.a};
}

void Read(const Value& value, Sprite& out) {
  out = Assets().FindSprite(value.Text());
  if (!out) value.Fail("there is no sprite '" + value.Text() + "'");
}

void Read(const Value& value, Clip& out) {
  out = Assets().FindClip(value.Text());
  if (!out) value.Fail("there is no sound '" + value.Text() + "'");
}

void Read(const Value& value, Event& out) {
  // Adds to the event's listeners without clearing it first.
  for (const Value& listener : Leaves(value)) AddListener(listener, out);
}

Schema::Schema(Component& component) : component_(component) {
  // Registered before Describe runs. Lookups take the first match, so a component's own `enabled`
  // field would not be reached.
  fields_.push_back(
      {"enabled", [&component](const Value& value) { component.SetEnabled(value.As<bool>()); }, false});
  Method("SetEnabled", &Component::SetEnabled);
  component.Describe(*this);
}

void Schema::AddField(std::string_view name, void* field, void (*read)(const Value&, void*), bool required) {
  fields_.push_back({std::string(name), [field, read](const Value& value) { read(value, field); }, required});
}

void Schema::AddChoice(std::string_view name, std::vector<std::string_view> names,
                       std::function<void(int)> set) {
  const auto read = [names = std::move(names), set = std::move(set)](const Value& value) {
    // The position in `names` becomes the enum's value, so their order matters.
    const auto chosen = std::ranges::find(names, value.Text());
    if (chosen == names.end()) value.Fail("'" + value.Text() + "' is no choice for '" + value.data.key + "'");
    set(static_cast<int>(chosen - names.begin()));
  };
  fields_.push_back({std::string(name), read, false});
}

void Schema::Method(std::string_view name, std::function<void()> call) {
  // The closure owns its copy of the call and refers to nothing in the Schema, which is often a
  // temporary that is gone when an event fires.
  methods_.push_back({std::string(name), false, [call = std::move(call)](const Value&) { return call; }});
}

void Schema::Fill(const Value& fields) const {
  for (const Value& given : fields.Entries()) {
    const auto field = std::ranges::find(fields_, given.data.key, &FieldEntry::name);
    if (field == fields_.end()) given.Fail(fields.data.key + " has no field '" + given.data.key + "'");
    field->read(given);
  }
  // A second pass, since a missing field never comes up in the first. Find also returns blank
  // entries, so those are tested here. Fields set before a failure stay set.
  for (const FieldEntry& field : fields_) {
    const Data* given = fields.data.Find(field.name);
    if (field.required && (!given || Blank(*given)))
      fields.Fail(fields.data.key + " needs '" + field.name + "'");
  }
}

bool Schema::HasMethod(std::string_view name) const {
  return std::ranges::count(methods_, name, &MethodEntry::name) > 0;
}

std::function<void()> Schema::Bind(std::string_view name, const Value& argument) const {
  const auto method = std::ranges::find(methods_, name, &MethodEntry::name);
  if (method == methods_.end()) argument.Fail(fmt::format("there is no method '{}'", name));
  // The two are equal in both wrong cases: an argument is needed but blank, or given but not
  // taken.
  if (method->takes_argument == Blank(argument.data)) {
    argument.Fail(fmt::format("'{}' takes {} argument", name, method->takes_argument ? "one" : "no"));
  }
  // The argument is converted now, so a bad one fails while the scene is read and not when the
  // event fires.
  return method->bind(argument);
}

}  // namespace spruce
