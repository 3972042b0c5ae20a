/*
 * Builds objects from content data. The data is expanded first; then `Make` walks the tree, adds
 * the components and sets the objects' own properties, while the components' fields are put aside.
 * `Finish` fills those once the whole tree stands, so it must come last.
 */
#include "engine/content/builder.h"

#include <map>

#include "engine/content/templates.h"
#include "engine/engine.h"

namespace spruce {
namespace {

/// What an object hands down to its children.
struct Heritage {
  int order = 0;
  /// The art document of the nearest sprite above, and where in it the parent stands.
  std::string_view document;
  Vec2 place{};
};

Vec2 ReadAnchor(const Value& value) {
  static const std::map<std::string, Vec2> kSides = {
      {"top-left", {-1, 1}},     {"top", {0, 1}},     {"top-right", {1, 1}},
      {"left", {-1, 0}},         {"centre", {0, 0}},  {"right", {1, 0}},
      {"bottom-left", {-1, -1}}, {"bottom", {0, -1}}, {"bottom-right", {1, -1}}};
  const auto side = kSides.find(value.Text());
  if (side == kSides.end()) value.Fail("there is no anchor '" + value.Text() + "'");
  // The corner `top-right` gives `kScreen.max` itself, and `centre` gives zero.
  return side->second * kScreen.max;
}

SpriteRenderer& RendererOf(Object& object) {
  // A sprite, colour or alpha may be written on an object that names no renderer; the first of
  // them adds it and the others share it.
  const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
  return renderer ? *renderer : object.Add<SpriteRenderer>();
}

/// Makes all the objects first and sets the fields afterwards, so that a reference may point anywhere.
class Builder {
 public:
  // The heritage comes by value: what an object changes reaches its children, but not its
  // siblings.
  void Make(const Data& data, Object& object, Heritage heritage) {
    const Value whole{data, object};
    bool placed = false;
    // Components come before properties, or `sprite` would add a second renderer beside one that
    // is written out further down.
    for (const Value& entry : whole.Entries()) {
      if (const Catalogue::Type* type = Engine::Current().catalogue.Find(entry.data.key)) {
        fields_.emplace_back(object.Add(type->make()), entry);
      }
    }
    // A canvas starts its order afresh, yet an `order` of its own, read below, still counts.
    if (object.Get<Canvas>()) heritage.order = 0;
    for (const Value& entry : whole.Entries()) {
      SetProperty(entry, heritage);
      placed |= entry.data.key == "pos";
    }
    // Waits for all the properties, so that `order` holds wherever it is written among them.
    for (const auto& component : object.Components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->order = heritage.order;
    }
    Place(object, placed, heritage);
    for (const Data& child : data.Find("children")->items) Make(child, object.AddChild(child.key), heritage);
  }

  void Finish() {
    for (const auto& [component, fields] : fields_) Schema(*component).Fill(fields);
    // A second pass, so that `Loaded` runs only when the fields of every component are filled.
    for (const auto& [component, fields] : fields_) {
      try {
        component->Loaded();
      } catch (const std::logic_error& error) {
        fields.Fail(error.what());
      }
    }
  }

 private:
  static void SetProperty(const Value& value, Heritage& heritage) {
    Object& object = value.owner;
    const std::string& key = value.data.key;
    if (key == "pos") {
      object.SetLocalPosition(value.As<Vec3>());
    } else if (key == "rot") {
      object.SetLocalRotation(FromEuler(value.Angles()));
    } else if (key == "scale") {
      object.SetLocalScale(value.As(Vec3(1)));
    } else if (key == "anchor") {
      object.anchor = ReadAnchor(value);
    } else if (key == "active") {
      object.SetActive(value.As<bool>());
    } else if (key == "tag") {
      object.tag = value.Text();
    } else if (key == "order") {
      heritage.order = value.As<int>();
    } else if (key == "sprite") {
      Read(value, RendererOf(object).sprite);
    } else if (key == "color") {
      Read(value, RendererOf(object).color);
    } else if (key == "alpha") {
      Read(value, RendererOf(object).color.a);
    } else if (key != "children" && !Engine::Current().catalogue.Find(key)) {
      value.Fail("'" + key + "' is neither a property nor a component type");
    }
  }

  /// Stands an object that gives no position on its sprite's pivot.
  static void Place(Object& object, bool placed, Heritage& heritage) {
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) {
      // Without a sprite the parent's place moves along: from (2, 1), an object at (1, 0) hands
      // down (3, 1).
      heritage.place += Vec2(object.LocalPosition());
      return;
    }
    const SpriteAsset& sprite = *renderer->sprite;
    // The sprite `town/house/door` belongs to `town/house`; a name without a slash is its own
    // document.
    const std::string_view document = std::string_view(sprite.name).substr(0, sprite.name.rfind('/'));
    // A pivot at (5, 3) under a parent standing at (2, 1) in the same document gives (3, 2). From
    // another document the pivot is used whole.
    if (!placed)
      object.SetLocalPosition({sprite.pivot - (document == heritage.document ? heritage.place : Vec2()), 0});
    heritage.document = document;
    // This holds even if `pos` has moved the object, so children from the same document keep their
    // offsets from it as drawn.
    heritage.place = sprite.pivot;
  }

  std::vector<std::pair<Ref<Component>, Value>> fields_;
};

void Build(const Data& written, Object& object) {
  const Data expanded = ExpandObject(written);
  Builder builder;
  builder.Make(expanded, object, {});
  builder.Finish();
}

}  // namespace

void BuildScene(const Data& document, Object& root) {
  // The document becomes the `children` of a map made for the root, so a scene is built by the
  // same path as any object.
  Data scene{.kind = Data::Kind::kMap, .items = {document}, .file = document.file, .line = 1};
  scene.items.front().key = "children";
  Build(scene, root);
}

Object& BuildTemplate(std::string_view path, Object& parent) {
  const auto file = std::make_shared<std::string>(path);
  const Data name{.kind = Data::Kind::kText, .text = *file, .key = "template", .file = file, .line = 1};
  // The object takes the last part of the path, `door` for `house/door`, or the whole path if it
  // has no slash.
  Object& object = parent.AddChild(file->substr(file->rfind('/') + 1));
  Build({.kind = Data::Kind::kMap, .items = {name}, .key = object.name, .file = file, .line = 1}, object);
  return object;
}

}  // namespace spruce
