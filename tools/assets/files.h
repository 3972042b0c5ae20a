#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace spruce::assets {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
/// Makes the file's folder too. A reader finds the old file or the new one, never a part of it.
void WriteFile(const fs::path& file, std::string_view bytes);
/// Every file below a folder, which need not exist, in the order of their names.
std::vector<fs::path> FilesBelow(const fs::path& folder);

/// A new, empty folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace spruce::assets
