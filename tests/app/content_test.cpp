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
  // What code loads has to build by itself. Every other template has been built by now, or is never placed.
  const std::vector<std::string> templates = Assets().TemplateNames();
  for (const std::string& path : templates) {
    Object root("");
    const bool loaded_by_code = path.starts_with("Prefabs/") || path.starts_with("device/");
    if (loaded_by_code && !Assets().FindTemplate(path)->Find("params"))
      Guarded({}, [&] { BuildTemplate(path, root); });
  }
  for (const std::string& path : templates) EXPECT_TRUE(Assets().WasUsed(path)) << path << " is never placed";
}

}  // namespace
}  // namespace spruce
