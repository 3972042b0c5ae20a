#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/disk.h"

namespace spruce {

/// The player's stored integers and strings. A change reaches the disk within a second, off the main thread.
class Preferences {
 public:
  /// Keeps them in `prefs.json` in the folder, which it holds for this process; with no folder, only in
  /// memory. Throws `FolderTaken` if another process holds the folder.
  explicit Preferences(const std::string& folder, Disk& disk = Disk::Real());
  /// Saves.
  ~Preferences();

  bool HasKey(std::string_view key) const;
  /// A missing key, or one of the other type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  /// Adds one to a counter, which stops at the largest `int`.
  void Increase(std::string_view key);

  /// Returns when every change is on the disk.
  void Save();
  /// Starts writing now, without waiting for it.
  void SaveSoon();

 private:
  class State;
  std::unique_ptr<State> state_;
};

Preferences& Prefs();

}  // namespace spruce
