/*
 * Runs the local services on a temporary data folder and checks how they treat its files:
 * device.json for the facts of the device, remote.json for the remote settings, and events.jsonl
 * for the reports sent. A test writes or spoils a file, lets time pass or calls for a fetch, and
 * compares what the services then answer. Broken input has to leave the earlier answers standing,
 * and a report must not leave half a line.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "services/services.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace spruce {
namespace {

class DataFolderTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The folder has to be named before the launch, which starts the services on it.
    data_dir = folder.path;
    Launch();
  }

  TempFolder folder;
};

TEST_F(DataFolderTest, TheFactsFollowTheDeviceFileUnlessItIsBroken) {
  const Device& device = Outside().device;
  // The order of the rows matters, as each starts from the facts of the row before. Cut off text
  // and a member of the wrong type are both refused whole, so `reachable` stays false in the third
  // row. The last file is sound, and what it leaves out returns to its default.
  for (const auto& [text, reachable, language] :
       {std::tuple{R"({"reachable":false,"language":"Welsh"})", false, "Welsh"},
        {R"({"reachable":tr)", false, "Welsh"},
        {R"({"reachable":true,"memoryMb":"lots"})", false, "Welsh"},
        {R"({"pingMs":5})", true, "English"}}) {
    folder.Write("device.json", text);
    Pass(0.5f);
    EXPECT_EQ(device.Reachable(), reachable) << text;
    EXPECT_EQ(device.Language(), language) << text;
  }
}

TEST_F(DataFolderTest, AFileLongerThanAnyRealOneIsNotRead) {
  // The padding is 50 MiB of spaces after valid JSON, so it is the length alone that can have the
  // files refused.
  const std::string padding(50 << 20, ' ');
  folder.Write("device.json", R"({"reachable":false})" + padding);
  folder.Write("remote.json", R"({"AdsSettings": {"AdDelay": 3}})" + padding);
  Pass(0.5f);
  EXPECT_TRUE(Outside().device.Reachable());
  EXPECT_FALSE(services->FetchRemote());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("remote.json is longer")));
}

TEST_F(DataFolderTest, APipeOrADeviceIsRefusedWithoutWaitingForIt) {
  folder.Write("device.json", R"({"language":"Welsh"})");
  Pass(0.5f);
  // Opening a pipe to read can block until somebody writes to it, and /dev/zero has no end, so
  // reading either like a plain file could hang the game. Welsh, read beforehand, shows that the
  // refusal keeps the earlier facts.
  for (const auto& make : std::vector<std::function<void(const std::string&)>>{
           [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
           [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }}) {
    for (const char* name : {"device.json", "remote.json", "events.jsonl"}) {
      std::filesystem::remove(data_dir + "/" + name);
      make(data_dir + "/" + name);
    }
    Pass(0.5f);
    EXPECT_EQ(Outside().device.Language(), "Welsh");
    EXPECT_FALSE(services->FetchRemote());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("remote.json is not a regular file, and is refused"));
    Outside().app_metrics.ReportEvent("Lost", "{}");
    EXPECT_FALSE(std::filesystem::is_regular_file(data_dir + "/events.jsonl"));
  }
}

TEST_F(DataFolderTest, MembersLaidOverTheRemoteFileLeaveItAsItIs) {
  const std::string own = R"({"AdsSettings": {"AdDelay": 600, "levelOrder": "Hand,Witch"}, "Other": [1]})";
  // AdDelay replaces the file's 600, AdDelayAfterFour is added, and levelOrder is kept from the
  // file. The same must come out when the file holds AdsSettings as a string of JSON instead of an
  // object.
  services->remote_over = R"({"AdsSettings": {"AdDelay": 5, "AdDelayAfterFour": 5}})";
  for (const std::string& text :
       {own, std::string(
                 R"({"AdsSettings": "{\"AdDelay\": 600, \"levelOrder\": \"Hand,Witch\"}", "Other": [1]})")}) {
    folder.Write("remote.json", text);
    Outside().remote_config.Fetch({}, {});
    Pass(1);
    EXPECT_EQ(nlohmann::json::parse(Outside().remote_config.Json("AdsSettings", "{}")),
              nlohmann::json::parse(R"({"AdDelay": 5, "AdDelayAfterFour": 5, "levelOrder": "Hand,Witch"})"));
    EXPECT_EQ(Outside().remote_config.Json("Other", "{}"), "[1]");
    EXPECT_EQ(folder.Lines("remote.json"), std::vector{text});
  }
  std::filesystem::remove(data_dir + "/remote.json");
  Outside().remote_config.Fetch({}, {});
  Pass(1);
  EXPECT_EQ(Outside().remote_config.Json("AdsSettings", "{}"), R"({"AdDelay":5,"AdDelayAfterFour":5})");
  folder.Write("remote.json", R"({"AdsSettings": )");
  EXPECT_FALSE(services->FetchRemote()) << "a broken file fails as it would without them";
}

TEST_F(DataFolderTest, BothConfigurationsServeTheRemoteFile) {
  folder.Write("remote.json", R"({"AdsSettings": {"AdDelay": 3}})");
  Outside().remote_config.Fetch({}, {});
  Outside().analytics.FetchConfig(0, {});
  Pass(1);
  EXPECT_EQ(Outside().remote_config.Json("AdsSettings", "{}"), R"({"AdDelay":3})");
  EXPECT_EQ(Outside().remote_config.Json("Other", "{}"), "{}");
  // Fetched values do not reach the analytics configuration until they are activated, while the
  // remote one serves them straight after its fetch.
  EXPECT_EQ(Outside().analytics.ConfigString("AdsSettings"), "");
  Outside().analytics.ActivateConfig({});
  EXPECT_EQ(Outside().analytics.ConfigString("AdsSettings"), R"({"AdDelay":3})");
}

TEST_F(DataFolderTest, EachReportIsOneLineOfABoundedFile) {
  Outside().app_metrics.ReportEvent("Extras", R"({"A":"B"})");
  Outside().attribution.TrackAdRevenue({"source", 0.5, "EUR"});
  EXPECT_THAT(folder.Lines("events.jsonl"),
              testing::ElementsAre(R"({"service":"app-metrics","name":"Extras","params":"{\"A\":\"B\"}"})",
                                   R"({"service":"attribution","name":"ad_revenue",)"
                                   R"("params":{"source":"source","revenue":0.5,"currency":"EUR"}})"));

  // Thirty reports, each an eighth of the limit or more, come to over three times what the file
  // may hold, so it has to make room repeatedly. The newest report must survive that.
  for (int i = 0; i < 30; ++i) {
    Outside().app_metrics.ReportEvent(std::to_string(i), std::string(Surroundings::kMaxEventsBytes / 8, 'x'));
    EXPECT_LE(std::filesystem::file_size(data_dir + "/events.jsonl"), Surroundings::kMaxEventsBytes);
  }
  EXPECT_THAT(folder.Lines("events.jsonl").back(), testing::HasSubstr(R"("name":"29")"));
}

TEST_F(DataFolderTest, OnAFullDiskAReportIsFiledWholeOrNotAtAll) {
  const auto report = [](int number) {
    Outside().app_metrics.ReportEvent(std::to_string(number), std::string(300, 'x'));
  };
  report(0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The disk is full 100 bytes on.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the limit fails instead of killing the process. A
    // report of over 300 bytes can then get at most 100 onto the disk. The limit is set in a child
    // because it would hamper the rest of the tests.
    const rlim_t full = std::filesystem::file_size(data_dir + "/events.jsonl") + 100;
    const rlimit limit{full, full};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int number = 1; number <= 3; ++number) report(number);
    // Leaves without running destructors, so the child does not remove the folder that the parent
    // still uses.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  report(4);
  std::vector<std::string> names;
  for (const std::string& line : folder.Lines("events.jsonl")) {
    ASSERT_TRUE(nlohmann::json::accept(line)) << line;
    names.push_back(nlohmann::json::parse(line)["name"]);
  }
  // Had a piece of reports 1 to 3 stayed behind, report 4 would have been joined to it and its
  // line would not parse.
  EXPECT_THAT(names, testing::ElementsAre("0", "4"));
}

}  // namespace
}  // namespace spruce
