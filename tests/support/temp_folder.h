/*
 * Gives a test a folder on disk, made at construction and removed with its contents at
 * destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace spruce {

/// A new, empty folder that goes when this does.
class TempFolder {
 public:
  // mkdtemp needs a template ending in six X and writes the real name over them, so `path` is
  // final only from here on.
  TempFolder() { EXPECT_TRUE(mkdtemp(path.data())); }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path + "/" + name) << text;
  }

  /// None for a missing file.
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream file(path + "/" + name);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  std::string path = testing::TempDir() + "spruce-XXXXXX";
};

}  // namespace spruce
