#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace spruce {

/// The menu. It shows the banner, forgets the optional steps of the last level, and after a finished level
/// opens the cards at the next one.
class MainSelection : public Component {
 public:
  /// Starts the level at the stored index, whatever its card says.
  void PlayClick();
  void SceneChange(const std::string& name) { Scenes().Load(name); }

  void Describe(Schema& schema) override;
  void Start() override;

  std::vector<std::string> SceneNames;
  /// The level panel, and what scrolls in it.
  Ref<Object> LevelSelection, Content;
  /// The content's local y that shows each position of the order.
  std::vector<float> Level_Content_pos;
  /// The scene that Play loaded last.
  std::string SceneName;
};

}  // namespace spruce
