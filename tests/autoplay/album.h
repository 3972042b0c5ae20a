#pragma once

#include <filesystem>
#include <string>

#include "backend/sdl/contact_sheet.h"
#include "backend/sdl/photographer.h"

namespace spruce::autoplay {

/// Saves numbered pictures of the game in a folder, and a contact sheet of them all.
class Album {
 public:
  explicit Album(std::filesystem::path folder);

  void Shoot(const std::string& caption);
  void SaveSheet(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  Photographer photographer_;
  ContactSheet sheet_;
  int count_ = 0;
};

}  // namespace spruce::autoplay
