/*
 * Indexes the content and asset folders once, in the constructor, and reads most of what they hold
 * on first request: YAML in Find, a folder's sprite index in FindSprite, pixel opacity in AlphaOf.
 * Names are map keys with forward slashes and no extension. Sprites are handed out as shared
 * pointers, and their use counts decide what CollectGarbage lets go.
 */
#include "engine/content/library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/engine.h"

namespace spruce {
namespace {

namespace fs = std::filesystem;

/// The files of one kind below a folder, as paths from it. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code ignored;
  // With an error code, a missing folder gives an end iterator instead of throwing, so the loop
  // does not run.
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(folder));
  }
  return files;
}

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty string, not an error.
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

Library::Library(const std::string& content, const std::string& assets) {
  for (const fs::path& file : FilesBelow(content, ".yaml")) {
    // `scenes/Boot.yaml` below the content folder gets the key `scenes/Boot`, which is the form
    // that Find builds.
    files_[fs::path(file).replace_extension().generic_string()] = content / file;
  }
  const fs::path art = fs::path(assets) / "art", sounds = fs::path(assets) / "sounds";
  for (const fs::path& index : FilesBelow(art, ".json")) {
    // The key is the folder that holds the index: `ui/hud/index.json` is stored as `ui/hud`.
    unread_art_[index.parent_path().generic_string()] = art / index.parent_path();
  }
  // Without a sound index there are no clips, and every FindClip gives null.
  if (!fs::exists(sounds / "index.json")) return;
  const auto lengths = nlohmann::json::parse(ReadFile(sounds / "index.json"));
  for (const auto& [name, seconds] : lengths.items()) {
    clips_[name] = std::make_shared<ClipAsset>(ClipAsset{name, sounds / (name + ".wav"), seconds});
  }
}

std::vector<std::string> Library::Names(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& [name, file] : files_) {
    if (name.starts_with(folder)) names.push_back(name.substr(folder.size()));
  }
  return names;
}

std::vector<std::string> Library::SceneNames() const {
  std::vector<std::string> names = Names("scenes/");
  // The map already yields sorted names, and a stable partition keeps that order behind "Boot".
  std::ranges::stable_partition(names, [](const std::string& name) { return name == "Boot"; });
  return names;
}

std::vector<std::string> Library::TemplateNames() const { return Names("templates/"); }

const Data* Library::Find(std::string_view folder, std::string_view name) {
  const std::string key = std::string(folder).append(name);
  const auto file = files_.find(key);
  if (file == files_.end()) return nullptr;
  // A document from AddDocument is already in `documents_`, so its empty path is not read. Map
  // nodes stay put, so the returned pointer survives later additions.
  if (!documents_.contains(key)) AddDocument(key, ReadFile(file->second));
  used_.insert(key);
  return &documents_.at(key);
}

void Library::AddDocument(const std::string& name, const std::string& yaml) {
  // The text is parsed before the map slot is made, so broken YAML leaves no empty document
  // behind.
  documents_[name] = Data::Parse(yaml, name + ".yaml");
  // Makes the name known to Find and Names. A path found on the disk is kept.
  files_.try_emplace(name);
}

void Library::ReadSpriteIndex(const std::string& document, const std::string& folder) {
  const auto layers = nlohmann::json::parse(ReadFile(folder + "/index.json"));
  for (const auto& [layer, facts] : layers.items()) {
    // Takes two neighbouring numbers: a `rect` of four is read as the pairs at 0 and 2. A list
    // that is too short throws.
    const auto point = [](const nlohmann::json& list, int first) {
      return Vec2(list.at(first).get<float>(), list.at(first + 1).get<float>());
    };
    const std::string name = document + "/" + layer;
    sprites_[name] = std::make_shared<SpriteAsset>(SpriteAsset{
        .name = name,
        .file = folder + "/" + layer + ".sprite",
        .rect = {point(facts.at("rect"), 0), point(facts.at("rect"), 2)},
        .pivot = point(facts.at("pivot"), 0),
        .width = facts.at("pixels").at(0),
        .height = facts.at("pixels").at(1),
    });
  }
}

Sprite Library::FindSprite(std::string_view name) {
  // `ui/hud/button` belongs to the document `ui/hud`. Extracting the entry means that each index
  // is read at most once.
  if (auto unread = unread_art_.extract(std::string(name.substr(0, name.rfind('/'))))) {
    ReadSpriteIndex(unread.key(), unread.mapped());
  }
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

Clip Library::FindClip(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

std::vector<Sprite> Library::SpritesInUse() const {
  std::vector<Sprite> held;
  for (const auto& [name, sprite] : sprites_) {
    // `sprites_` itself holds one reference, so only a count above 1 shows an outside holder.
    if (sprite.use_count() > 1) held.push_back(sprite);
  }
  return held;
}

const Plane& Library::AlphaOf(const Sprite& sprite) {
  if (!alphas_.contains(sprite->name)) alphas_[sprite->name] = Engine::Current().backend.ReadAlpha(*sprite);
  return alphas_.at(sprite->name);
}

void Library::CollectGarbage() {
  // Only the opacity goes. The sprite's entry stays in `sprites_`, so it can still be found by
  // name and its opacity read again.
  std::erase_if(alphas_, [this](const auto& entry) {
    const auto sprite = sprites_.find(entry.first);
    return sprite == sprites_.end() || sprite->second.use_count() == 1;
  });
  Engine::Current().backend.Keep(SpritesInUse());
}

}  // namespace spruce
