#include "app/catalogue.h"
#include "engine/content/builder.h"
#include "support/engine_test.h"

namespace spruce {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, EverySceneAndTemplateBuilds) {
  Launch(GameCatalogue());
  for (const std::string& name : Assets().SceneNames()) {
    Object root(name);
    Guarded({}, [&] { BuildScene(*Assets().FindScene(name), root); });
  }
  // What no scene has placed is loaded by code, and so has to build by itself.
  for (const std::string& path : Assets().TemplateNames()) {
    Object root("");
    if (!Assets().WasUsed(path) && !Assets().FindTemplate(path)->Find("params"))
      Guarded({}, [&] { BuildTemplate(path, root); });
  }
}

}  // namespace
}  // namespace spruce
