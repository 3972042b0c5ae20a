/*
 * Expands an authored object into plain data by unrolling `each` and replacing `template` with a
 * filled-in copy. Expand works from the inside out: children first, then the template, then its
 * overrides, and last the instance's own fields, so that later layers win. Objects are passed by
 * value and templates are copied before they are changed, so the library's documents stay as
 * parsed. One budget covers all the copies of an ExpandObject call.
 */
#include "engine/content/templates.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/content/budget.h"
#include "engine/content/library.h"

namespace spruce {
namespace {

using enum Data::Kind;

constexpr int kMaxDepth = 48;

/// Removes an entry from a map, and gives it.
std::optional<Data> Take(Data& map, std::string_view key) {
  Data* entry = map.Find(key);
  if (!entry) return std::nullopt;
  Data taken = std::move(*entry);
  // Erasing shifts the entries behind it, so pointers into the map from before this call are no
  // longer valid.
  map.items.erase(map.items.begin() + (entry - map.items.data()));
  return taken;
}

/// The same for an entry that has to be a map; an empty one if it is missing.
Data TakeMap(Data& map, std::string_view key) {
  // A missing entry borrows the map's file and line so that an error about it has a place to name.
  // A `~` passes as an empty map.
  Data entry = Take(map, key).value_or(Data{.key = std::string(key), .file = map.file, .line = map.line});
  if (entry.kind != kNothing && entry.kind != kMap)
    entry.Fail(map.key, "'" + entry.key + "' has to be a map");
  entry.kind = kMap;
  return entry;
}

void Put(Data& map, Data entry) {
  // A replaced entry keeps its position; a new one goes to the end.
  Data* old = map.Find(entry.key);
  (old ? *old : map.items.emplace_back()) = std::move(entry);
}

Data Named(std::string key, Data data) {
  data.key = std::move(key);
  return data;
}

void AddChild(Data& children, Data child) {
  // Names are unique among siblings, so a path in `override` leads to one object at most.
  if (children.Find(child.key)) child.Fail(child.key, "there is already an object of this name here");
  children.items.push_back(std::move(child));
}

/// Lays changes over an object. Both are expanded.
void Merge(Data& object, Data changes) {
  for (Data& change : changes.items) {
    // Children are added, two maps are joined field by field, and anything else is replaced whole.
    // `{size: 1, tint: red}` changed by `{size: 2}` becomes `{size: 2, tint: red}`, but a list is
    // not joined. `old` is not null for `children`, because Expand puts that entry in every
    // object.
    Data* old = object.Find(change.key);
    if (change.key == "children") {
      for (Data& child : change.items) AddChild(*old, std::move(child));
    } else if (old && old->kind == kMap && change.kind == kMap) {
      for (Data& field : change.items) Put(*old, std::move(field));
    } else {
      Put(object, std::move(change));
    }
  }
}

Data* FindBelow(Data& object, std::string_view path) {
  const std::size_t slash = path.find('/');
  // Relies on `children` being there, so the object has to be expanded already.
  Data* child = object.Find("children")->Find(path.substr(0, slash));
  return child && slash != path.npos ? FindBelow(*child, path.substr(slash + 1)) : child;
}

/// Expands one object, and charges every copy that it makes to one budget.
class Expander {
 public:
  /// The result is a map that always has `children`.
  Data Expand(Data object, int depth) {
    // Each level of children or templates adds one. Without the limit, a template that places
    // itself would recurse without end.
    if (depth > kMaxDepth) object.Fail(object.key, "a template holds itself");
    if (object.kind != kNothing && object.kind != kMap) object.Fail(object.key, "an object has to be a map");
    object.kind = kMap;

    Data children = TakeMap(object, "children");
    // The list is emptied first because one entry may return as several objects, or none.
    for (Data& entry : std::exchange(children.items, {})) {
      for (Data& child : Unroll(std::move(entry))) AddChild(children, Expand(std::move(child), depth + 1));
    }
    Put(object, std::move(children));

    const std::optional<Data> name = Take(object, "template");
    if (!name) return object;
    // `with` and `override` are taken out on the way, so that only real fields are left for the
    // last Merge.
    Data placed = Expand(Instantiate(*name, TakeMap(object, "with"), object.key), depth + 1);
    for (Data& changes : TakeMap(object, "override").items) {
      // Overrides apply in the order written, and their paths start below the template's root.
      Data* target = FindBelow(placed, changes.key);
      if (!target) changes.Fail(object.key, name->text + " has no '" + changes.key + "' to override");
      Merge(*target, Expand(std::move(changes), depth + 1));
    }
    Merge(placed, std::move(object));
    return placed;
  }

 private:
  /// Fills in each `$name` or `${name}` of `variables`. Other names are left for a later `each`.
  void Interpolate(std::string& text, const Data& holder, const Data& variables) {
    // With name `Lamp` and index 0, `${name}_$index` becomes `Lamp_$index`, then `Lamp_0`. The
    // braces are needed there, since `_` can be part of a name. Scans may run to the end of the
    // text because a std::string ends in a null character, which stops them.
    for (std::size_t start = 0; (start = text.find('$', start)) != text.npos;) {
      const bool braced = text[start + 1] == '{';
      const std::size_t first = start + 1 + braced;
      std::size_t end = first;
      while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
      const Data* variable = variables.Find(std::string_view(text).substr(first, end - first));
      if (variable && variable->kind == kText && (!braced || text[end] == '}')) {
        budget_.Spend(holder, text.size() + variable->text.size());
        text.replace(start, end + braced - start, variable->text);
        // Moves past the inserted text, so a `$` inside a value is not expanded in turn.
        start += variable->text.size();
      } else {
        start = end;
      }
    }
  }

  void Substitute(Data& data, const Data& variables) {
    Interpolate(data.key, data, variables);
    // Text that is nothing but `$name` takes over the variable's whole data, which may be a list
    // or a map. `${name}` misses this lookup and is filled in as text only.
    const Data* whole = data.text.starts_with('$') ? variables.Find(data.text.substr(1)) : nullptr;
    if (whole) {
      data = Named(data.key, budget_.Afford(*whole));
      return;
    }
    Interpolate(data.text, data, variables);
    // The counters inside an inner `each` are its own.
    const bool shadowed = variables.key == "each" && data.Find("each");
    // With an inner `each: $item`, the list still comes from the outer item, while `$item` in the
    // other fields is left for the inner Unroll.
    Data outer = shadowed ? budget_.Afford(variables) : Data{};
    for (const char* counter : {"item", "index", "number"}) Take(outer, counter);
    for (Data& item : data.items) {
      const bool renamed = item.key.find('$') != item.key.npos;
      Substitute(item, shadowed && item.key != "each" ? outer : variables);
      // Parse compared the keys as written, but `$a` and `$b` may both turn into the same name.
      if (renamed && std::ranges::count(data.items, item.key, &Data::key) > 1)
        item.Fail(data.key, "'" + item.key + "' is given twice");
    }
  }

  /// The objects that an entry of `children` stands for: itself, or one for each entry of its `each`.
  std::vector<Data> Unroll(Data object) {
    const std::optional<Data> each = Take(object, "each");
    if (!each) return {std::move(object)};
    if (each->kind != kList) each->Fail(object.key, "'each' has to be a list");
    std::vector<Data> copies;
    // An empty list gives no copies, so the object vanishes.
    for (const Data& item : each->items) {
      const auto count = [&](const char* key, std::size_t value) {
        return Data{
            .kind = kText, .text = std::to_string(value), .key = key, .file = item.file, .line = item.line};
      };
      Data variables{.kind = kMap, .key = "each", .file = item.file, .line = item.line};
      variables.items = {Named("item", item), count("index", copies.size()),
                         count("number", copies.size() + 1)};
      if (item.kind == kMap)
        variables.items.insert(variables.items.begin(), item.items.begin(), item.items.end());
      Substitute(copies.emplace_back(budget_.Afford(object)), variables);
      // The size now includes this copy, so `Lamp` yields `Lamp1`, `Lamp2` and so on, after any
      // `$name` in the key is filled in.
      copies.back().key += std::to_string(copies.size());
    }
    return copies;
  }

  /// The template that an instance names, with the instance's arguments filled in.
  Data Instantiate(const Data& name, Data arguments, const std::string& instance) {
    const Data* stored = Assets().FindTemplate(name.text);
    if (!stored) name.Fail(instance, "there is no template '" + name.text + "'");
    Data object = budget_.Afford(*stored);
    Data parameters = TakeMap(object, "params");
    for (Data& argument : arguments.items) {
      // Only names listed under `params` may be passed, so a misspelt argument fails here.
      if (!parameters.Find(argument.key))
        argument.Fail(instance, name.text + " has no parameter '" + argument.key + "'");
      Put(parameters, std::move(argument));
    }
    // A parameter that is still `~` is a required one that was not given. The shared file pointer
    // tells a default, written in the template, from an argument of another file. Defaults are
    // filled in from a copy, because the parameter being changed lies in the same map, and they
    // see earlier defaults already filled in.
    for (Data& parameter : parameters.items) {
      if (parameter.kind == kNothing)
        name.Fail(instance, name.text + " needs the parameter '" + parameter.key + "'");
      // A default may be made of the other parameters.
      if (parameter.file == stored->file) Substitute(parameter, Data(budget_.Afford(parameters)));
    }
    // `$self` becomes, say, `^Lamp2`, which Value::Resolve matches against the owner and its
    // ancestors. Unroll has numbered the instance by now.
    Put(parameters,
        {.kind = kText, .text = "^" + instance, .key = "self", .file = name.file, .line = name.line});
    Substitute(object, parameters);
    return Named(instance, std::move(object));
  }

  Budget budget_;
};

}  // namespace

// A new Expander for each call, so every object starts with its own budget.
Data ExpandObject(Data object) { return Expander().Expand(std::move(object), 0); }

}  // namespace spruce
