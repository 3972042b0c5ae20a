#pragma once

#include <string>
#include <string_view>

namespace spruce {

/// The file operations that a save is made of. Each throws `std::system_error` when it fails; tests override
/// them to fail each in turn.
class Disk {
 public:
  virtual ~Disk() = default;
  /// The machine's own.
  static Disk& Real();

  virtual bool Exists(const std::string& path);
  virtual std::string Read(const std::string& file);
  /// Makes the folder and those above it, unless they are there.
  virtual void MakeFolder(const std::string& folder);
  virtual void Write(const std::string& file, std::string_view bytes);
  /// Returns when the file, or the folder's list of names, would survive a power cut.
  virtual void Sync(const std::string& path);
  virtual void Rename(const std::string& from, const std::string& to);

  /// Gives a file new contents so that, wherever this is cut short, it holds the old ones or the new.
  void Replace(const std::string& file, std::string_view bytes);
  /// Renames a file to a name that is not taken, and returns that name.
  std::string SetAside(const std::string& file);
};

}  // namespace spruce
