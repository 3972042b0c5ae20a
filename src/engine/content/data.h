#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace spruce {

/// Broken content. The message names the file, the line and, where there is one, the object.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A piece of a content file, which remembers where it was written.
struct Data {
  enum class Kind { kNothing, kText, kList, kMap };

  Kind kind = Kind::kNothing;
  std::string text;
  /// The entries of a list or a map, as written.
  std::vector<Data> items;
  /// Its name in the map that holds it.
  std::string key;
  std::shared_ptr<const std::string> file;
  int line = 0;

  static Data Parse(const std::string& yaml, std::string file);

  /// The map's entry of that name, or null.
  const Data* Find(std::string_view name) const;
  Data* Find(std::string_view name);
  [[noreturn]] void Fail(std::string_view object, std::string_view problem) const;
};

}  // namespace spruce
