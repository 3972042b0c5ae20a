#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace spruce {
namespace {

/// An open file or folder.
class Descriptor {
 public:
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
    for (;;) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
    }
  }

  std::string path_;
  int number_;
};

}  // namespace

Disk& Disk::Real() {
  static Disk disk;
  return disk;
}

bool Disk::Exists(const std::string& path) { return std::filesystem::exists(path); }

std::string Disk::Read(const std::string& file) {
  const Descriptor source(file, O_RDONLY);
  std::string bytes;
  std::array<char, 4096> block;
  while (const auto count = source.Call(read, block.data(), block.size())) bytes.append(block.data(), count);
  return bytes;
}

void Disk::MakeFolder(const std::string& folder) { std::filesystem::create_directories(folder); }

void Disk::Write(const std::string& file, std::string_view bytes) {
  const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) bytes.remove_prefix(target.Call(write, bytes.data(), bytes.size()));
}

void Disk::Sync(const std::string& path) { Descriptor(path, O_RDONLY).Call(fsync); }

void Disk::Rename(const std::string& from, const std::string& to) { std::filesystem::rename(from, to); }

void Disk::Replace(const std::string& file, std::string_view bytes) {
  const std::string folder = std::filesystem::absolute(file).parent_path();
  const std::string draft = file + ".new";
  MakeFolder(folder);
  Write(draft, bytes);
  Sync(draft);
  Rename(draft, file);
  Sync(folder);
}

std::string Disk::SetAside(const std::string& file) {
  for (int number = 1;; ++number) {
    const std::string name = file + ".unreadable-" + std::to_string(number);
    if (Exists(name)) continue;
    Rename(file, name);
    return name;
  }
}

}  // namespace spruce
