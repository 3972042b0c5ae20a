#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace spruce {

/// Another process holds the folder.
class FolderTaken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps a folder for this process: while it is held, another process that asks for it is refused. It is an
/// advisory lock on the folder itself, which the system lets go when the process ends, however it ends, and
/// which no file in the folder can get in the way of. It needs no right to write.
class FolderLock {
 public:
  /// One lock for each folder, shared by all in this process who take it. Throws `FolderTaken` if another
  /// process holds the folder. A folder that cannot be opened, such as one that cannot be made, is held by
  /// none: whoever finds it so must not write there.
  static std::shared_ptr<const FolderLock> Take(const std::string& folder);

  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return number_ >= 0; }
  /// Why it is not held.
  const std::string& Trouble() const { return trouble_; }

 private:
  int number_;
  std::string trouble_;
};

/// A file that is there, but is no regular file or is too long to be one that was kept.
class Unreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file operations that a save is made of. Each throws `std::system_error` when it fails; tests override
/// them to fail each in turn.
class Disk {
 public:
  virtual ~Disk() = default;
  /// The machine's own.
  static Disk& Real();

  /// Far longer than any save. A file that passes it is refused whole.
  static constexpr std::size_t kMostBytes = 8 << 20;

  virtual bool Exists(const std::string& path);
  /// Reads a regular file of at most `kMostBytes`. Anything else, such as a pipe or a device, throws
  /// `Unreadable` without waiting for it.
  virtual std::string Read(const std::string& file);
  /// Makes the folder and those above it, unless they are there.
  virtual void MakeFolder(const std::string& folder);
  virtual void Write(const std::string& file, std::string_view bytes);
  /// Returns when the file, or the folder's list of names, would survive a power cut.
  virtual void Sync(const std::string& path);
  virtual void Rename(const std::string& from, const std::string& to);
  /// Keeps the folder for this process while the lock lives; see `FolderLock::Take`. Null for a disk that no
  /// other process can reach.
  virtual std::shared_ptr<const FolderLock> Hold(const std::string& folder);

  /// Gives a file new contents so that, wherever this is cut short, it holds the old ones or the new. The
  /// contents go first into a draft of a name that no other save uses.
  void Replace(const std::string& file, std::string_view bytes);
  /// Removes the drafts of the file that other processes' saves, cut short, left behind. Only for the holder
  /// of the folder.
  void ClearDrafts(const std::string& file);
  /// Renames a file to a name that is not taken, and returns that name.
  std::string SetAside(const std::string& file);
};

}  // namespace spruce
