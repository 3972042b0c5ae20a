/*
 * Carries out the file work of a save with system calls and std::filesystem. Replace joins the
 * overridable steps into one save: write a draft, sync it, rename it over the file, sync the
 * folder. Descriptor turns failed calls into exceptions, so the steps need no checks of their own.
 * FolderLock keeps other processes out of the folder, which ClearDrafts relies on when it removes
 * their drafts.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace spruce {
namespace {

/// An open file or folder.
class Descriptor {
 public:
  // `path_` is declared before `number_` because Retry names it in the error if opening fails. The
  // mode 0644 counts only when O_CREAT makes the file.
  Descriptor(const std::string& path, int flags)
      : path_(path), number_(Retry([&] { return open(path.c_str(), flags | O_CLOEXEC, 0644); })) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  /// Makes a system call on the descriptor, and returns its result.
  auto Call(auto call, auto... args) const {
    return Retry([&] { return call(number_, args...); });
  }

 private:
  template <class SystemCall>
  std::invoke_result_t<SystemCall> Retry(SystemCall call) const {
    // A call broken off by a signal is made again; other failures throw. Callers therefore never
    // see a negative result.
    for (;;) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
    }
  }

  std::string path_;
  int number_;
};

namespace fs = std::filesystem;

/// How the drafts of a file begin, and how those of this process go on.
std::string DraftPrefix(const std::string& file) { return file + ".new"; }
// The third draft of "prefs.json" in process 41 is "prefs.json.new-41-3". The last dash keeps
// process 4 from taking it for its own.
std::string OwnDraftPrefix(const std::string& file) {
  return DraftPrefix(file) + "-" + std::to_string(getpid()) + "-";
}

}  // namespace

Disk& Disk::Real() {
  static Disk disk;
  return disk;
}

bool Disk::Exists(const std::string& path) { return std::filesystem::exists(path); }

std::string Disk::Read(const std::string& file) {
  // Opening a pipe would otherwise wait for a writer.
  const Descriptor source(file, O_RDONLY | O_NONBLOCK);
  struct stat facts {};
  // Asks about the open descriptor, not the path, so the file checked is the file read.
  source.Call([](int number, struct stat* into) { return fstat(number, into); }, &facts);
  if (!S_ISREG(facts.st_mode)) throw Unreadable("not a regular file");
  std::string bytes;
  std::array<char, 4096> block;
  while (const auto count = source.Call(read, block.data(), block.size())) {
    bytes.append(block.data(), count);
    // Checked after each block, so an endless file is given up at most 4096 bytes past the limit.
    if (bytes.size() > kMostBytes)
      throw Unreadable("longer than " + std::to_string(kMostBytes >> 20) + " MiB");
  }
  return bytes;
}

void Disk::MakeFolder(const std::string& folder) { std::filesystem::create_directories(folder); }

void Disk::Write(const std::string& file, std::string_view bytes) {
  // Opening empties the file at once, which is why Replace writes to a draft. A call may take only
  // part of the bytes: if 6 of 10 are taken, the loop goes on with the other 4.
  const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) bytes.remove_prefix(target.Call(write, bytes.data(), bytes.size()));
}

void Disk::Sync(const std::string& path) { Descriptor(path, O_RDONLY).Call(fsync); }

void Disk::Rename(const std::string& from, const std::string& to) { std::filesystem::rename(from, to); }

std::shared_ptr<const FolderLock> Disk::Hold(const std::string& folder) { return FolderLock::Take(folder); }

void Disk::Replace(const std::string& file, std::string_view bytes) {
  static std::atomic<int> drafts = 0;
  // A bare file name has no parent path; made absolute, it gives the current folder.
  const std::string folder = fs::absolute(file).parent_path();
  const std::string draft = OwnDraftPrefix(file) + std::to_string(++drafts);
  MakeFolder(folder);
  try {
    Write(draft, bytes);
    // Without this, a power cut after the rename could leave the file's name on contents that
    // never reached the disk.
    Sync(draft);
    Rename(draft, file);
  } catch (const std::system_error&) {
    // A full disk would otherwise keep a draft for every try.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  // This makes the rename itself last. It stands outside the `try` because the draft has become
  // the file and there is nothing to remove.
  Sync(folder);
}

void Disk::ClearDrafts(const std::string& file) {
  const fs::path path = fs::absolute(file);
  const std::string drafts = DraftPrefix(path.filename()), own = OwnDraftPrefix(path.filename());
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename();
    // This process's own drafts are spared, since one of its saves may be under way.
    if (name.starts_with(drafts) && !name.starts_with(own)) fs::remove(entry.path(), error);
  }
}

std::string Disk::SetAside(const std::string& file) {
  for (int number = 1;; ++number) {
    const std::string name = file + ".unreadable-" + std::to_string(number);
    // Renaming would replace a file of that name, so the first free number is sought: with 1
    // taken, the file gets 2.
    if (Exists(name)) continue;
    Rename(file, name);
    return name;
  }
}

std::shared_ptr<const FolderLock> FolderLock::Take(const std::string& folder) {
  static std::mutex mutex;
  // Weak pointers let a lock go with its last user. Sharing is needed because a second `flock`
  // through a new descriptor would be refused even within this process.
  static std::map<fs::path, std::weak_ptr<const FolderLock>> held;
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path key = fs::weakly_canonical(folder, error);
  const std::lock_guard lock(mutex);
  std::shared_ptr<const FolderLock> found = held[key].lock();
  if (!found) held[key] = found = std::make_shared<const FolderLock>(key);
  return found;
}

FolderLock::FolderLock(const std::string& folder)
    : number_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (number_ >= 0 && flock(number_, LOCK_EX | LOCK_NB) == 0) return;
  // Kept now, because `close` may change `errno`. The descriptor is closed before the throw, as
  // the destructor does not run for a constructor that throws.
  const int cause = errno;
  if (number_ >= 0) close(std::exchange(number_, -1));
  if (cause == EWOULDBLOCK) throw FolderTaken("the game is already running with the data folder " + folder);
  trouble_ = "cannot hold the data folder " + folder + " (" + std::generic_category().message(cause) + ")";
}

FolderLock::~FolderLock() {
  // Closing the descriptor also releases the lock.
  if (Held()) close(number_);
}

}  // namespace spruce
