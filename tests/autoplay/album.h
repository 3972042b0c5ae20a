#pragma once

#include <filesystem>
#include <string>

#include "autoplay/sight.h"
#include "backend/sdl/contact_sheet.h"

namespace spruce::autoplay {

/// Saves numbered pictures of the game in a folder, and a contact sheet of them all.
class Album {
 public:
  Album(std::filesystem::path folder, Sight& sight);

  /// Unless `checked` is false, throws `Stuck` after saving a picture that shows the void.
  void Shoot(const std::string& caption, bool checked = true);
  void SaveSheet(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  Sight& sight_;
  ContactSheet sheet_;
  int count_ = 0;
};

}  // namespace spruce::autoplay
