#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/data.h"

namespace spruce {

/// Finds scenes, templates, sprites and clips by name. A name is looked up in what the folders held at
/// launch, and never becomes a path.
class Library {
 public:
  /// `content` holds the authored files, and `assets` what the build made of the art and sounds.
  Library(const std::string& content, const std::string& assets);

  /// In build order: "Boot", then the others by name.
  std::vector<std::string> SceneNames() const;
  std::vector<std::string> TemplateNames() const;
  /// Null for an unknown name.
  const Data* FindScene(std::string_view name) { return Find("scenes/", name); }
  const Data* FindTemplate(std::string_view path) { return Find("templates/", path); }
  Sprite FindSprite(std::string_view name);
  Clip FindClip(std::string_view name) const;
  /// Adds a file that is not on the disk, such as "scenes/Fixture".
  void AddDocument(const std::string& name, const std::string& yaml);
  /// Whether anything has asked for the template.
  bool WasUsed(std::string_view path) const { return used_.contains("templates/" + std::string(path)); }

  /// The sprites that something still holds.
  std::vector<Sprite> SpritesInUse() const;
  /// The opacity of a sprite's pixels, read once and kept until the sprite is collected.
  const Plane& AlphaOf(const Sprite& sprite);
  /// Releases the pixels of the sprites that nothing holds.
  void CollectGarbage();

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  const Data* Find(std::string_view folder, std::string_view name);
  std::vector<std::string> Names(std::string_view folder) const;
  void ReadSpriteIndex(const std::string& document, const std::string& folder);

  ByName<std::string> files_, unread_art_;
  ByName<Data> documents_;
  std::set<std::string> used_;
  ByName<Sprite> sprites_;
  ByName<Clip> clips_;
  ByName<Plane> alphas_;
};

Library& Assets();

}  // namespace spruce
