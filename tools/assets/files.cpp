/*
 * Holds the file access of the asset tools: whole-file reads and writes, sorted listings and a
 * scratch folder. Failures to read, write or make the folder are thrown, for the callers to
 * report.
 */
#include "assets/files.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace spruce::assets {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const auto flags =
      GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
  if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), flags, 0666, nullptr))
    throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directories are listed in no set order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "spruce-assets-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code the removal reports failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace spruce::assets
