// The automatic player, run on a data folder, plays by the folder's own remote settings with its ad delays
// laid over them, and leaves those files as it found them.

#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/storage/disk.h"
#include "support/temp_folder.h"

namespace spruce {
namespace {

TEST(PlayerFolderTest, PlaysByTheFoldersRemoteSettingsAndLeavesThemAsTheyWere) {
  const TempFolder folder;
  const std::string remote = R"({"AdsSettings": {"AdDelay": 600, "levelOrder": "Hand,Witch"}})";
  const std::string device = R"({"pingMs": 5})";
  folder.Write("remote.json", remote);
  folder.Write("device.json", device);
  const std::string command =
      SPRUCE_AUTOPLAY " --level Witch --unseen --data-dir " + folder.path + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  EXPECT_EQ(Disk::Real().Read(folder.path + "/remote.json"), remote);
  EXPECT_EQ(Disk::Real().Read(folder.path + "/device.json"), device);
  const auto prefs = nlohmann::json::parse(Disk::Real().Read(folder.path + "/prefs.json"));
  // The record that was served is kept for the next launch.
  const auto served = nlohmann::json::parse(prefs.at("RemoteValues").get<std::string>());
  EXPECT_EQ(served.at("levelOrder"), "Hand,Witch");
  EXPECT_EQ(served.at("AdDelay"), 100'000) << "the delays of --ads never";
}

}  // namespace
}  // namespace spruce
