/*
 * Checks the way from the boot scene to the menu, and what survives when that scene is loaded
 * twice in one launch.
 */
#include "shell/shell_test.h"

namespace spruce {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, TheSplashWaitsForThePolicyAndThenLeadsToTheMenu) {
  Prefs().SetInt("IsLevelComplete", 1);
  Open("Boot");
  Pass(20);
  ASSERT_EQ(Scenes().ActiveName(), "Boot");
  EXPECT_EQ(At<Image>("Splash/Bar/Fill")->fill_amount, 0);

  Touch("PolicyPanel (Landscape)/Accept");
  // The splash takes about 8 s from the accept, which is why Boot in the fixture passes 8.5 s.
  Pass(7.9f);
  ASSERT_EQ(Scenes().ActiveName(), "Boot");
  EXPECT_GT(At<Image>("Splash/Bar/Fill")->fill_amount, 0.99f);
  Pass(0.3f);
  EXPECT_EQ(Scenes().ActiveName(), "MainSelection");
  EXPECT_TRUE(AdsManager::Instance->BannerStatus);
  EXPECT_EQ(Prefs().GetInt("IsLevelComplete"), 0);
  EXPECT_EQ(Prefs().GetInt("VisibleLvlNum"), 1);
}

TEST_F(StartupTest, WhenTheBootSceneLoadsAgainItsLastingObjectsGiveWay) {
  BootWithOrder("Hand");
  const Ref<LoadingAd> overlay = LoadingAd::_instance;
  // No relaunch in between, so the first boot's objects are still there: they keep the order
  // "Hand" but must take the new scene's camera.
  BootWithOrder("Eye");
  EXPECT_THAT(Scenes().All<LoadingAd>(), testing::ElementsAre(overlay));
  EXPECT_EQ(overlay->object().Get<Canvas>()->camera, Camera::Main());
  EXPECT_THAT(LevelManager::Instance->levelNames, testing::ElementsAre("Hand"));
  EXPECT_EQ(std::ranges::count(services->trace.calls, "HangDrain start"), 1);
}

}  // namespace
}  // namespace spruce
