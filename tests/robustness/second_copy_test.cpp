// A second copy of the game on a data folder that another holds leaves it alone, even when the first dies in
// the middle of a save.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/storage/preferences.h"
#include "support/temp_folder.h"

namespace spruce {
namespace {

/// Every file of a folder, with its contents.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    contents[entry.path().filename()] = Disk::Real().Read(entry.path());
  return contents;
}

/// A real disk that stops for good halfway through its second write, once it has said so down a pipe.
class StallingDisk : public Disk {
 public:
  explicit StallingDisk(int pipe) : pipe_(pipe) {}

  void Write(const std::string& file, std::string_view bytes) override {
    if (++writes_ < 2) return Disk::Write(file, bytes);
    Disk::Write(file, bytes.substr(0, bytes.size() / 2));
    if (write(pipe_, "!", 1) < 0) std::abort();
    for (;;) pause();
  }

 private:
  int pipe_, writes_ = 0;
};

/// Saves level 1, and is stuck in saving level 2.
[[noreturn]] void SaveAndStall(const std::string& folder, int pipe) noexcept {
  StallingDisk disk(pipe);
  Preferences prefs(folder, disk);
  prefs.SetInt("level", 1);
  prefs.Save();
  prefs.SetString("story", std::string(1 << 20, 'x'));
  prefs.SetInt("level", 2);
  prefs.Save();
  std::abort();
}

/// Holds the folder in another process until the process is killed.
pid_t HoldElsewhere(const std::string& folder) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  pid_t holder = fork();
  if (holder == 0) {
    const Preferences prefs(folder);
    if (write(ends[1], "!", 1) < 0) std::abort();
    for (;;) pause();
  }
  char signal;
  if (holder > 0 && read(ends[0], &signal, 1) != 1) holder = -1;
  close(ends[0]);
  close(ends[1]);
  return holder;
}

/// Runs the game on the folder, and gives its exit status and what it said.
std::pair<int, std::string> RunGame(const std::string& folder) {
  const std::string command = SPRUCE_GAME " --data-dir " + folder + " 2>&1";
  FILE* const output = popen(command.c_str(), "r");
  std::string said;
  for (int c; (c = std::fgetc(output)) != EOF;) said += static_cast<char>(c);
  const int status = pclose(output);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

TEST(SecondCopyTest, FindsTheFolderTakenAndTheFirstLosesNothingWhenKilledInASave) {
  const TempFolder folder;
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) SaveAndStall(folder.path, ends[1]);
  char signal;
  ASSERT_EQ(read(ends[0], &signal, 1), 1);
  close(ends[0]);
  close(ends[1]);

  const auto before = Contents(folder.path);
  const auto [status, said] = RunGame(folder.path);
  EXPECT_EQ(status, 1);
  EXPECT_THAT(said, testing::HasSubstr("the game is already running with the data folder"));
  EXPECT_THROW(Preferences{folder.path}, FolderTaken);
  EXPECT_EQ(Contents(folder.path), before);

  kill(first, SIGKILL);
  int death = 0;
  waitpid(first, &death, 0);
  ASSERT_TRUE(WIFSIGNALED(death));
  {
    Preferences prefs(folder.path);
    EXPECT_EQ(prefs.GetInt("level"), 1);
    EXPECT_FALSE(prefs.HasKey("story"));
    prefs.SetInt("level", 3);
  }
  EXPECT_EQ(Preferences(folder.path).GetInt("level"), 3);
  std::vector<std::string> names;
  for (const auto& [name, text] : Contents(folder.path)) names.push_back(name);
  EXPECT_THAT(names, testing::ElementsAre("prefs.json")) << "a draft was left behind";
}

TEST(SecondCopyTest, IsRefusedWhateverStandsWhereALockFileWouldBe) {
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> obstacles{
      {"a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
      {"a link into a missing folder",
       [](const std::string& lock) { std::filesystem::create_symlink(lock + "-missing/lock", lock); }},
      {"a file that none may open",
       [](const std::string& lock) {
         Disk::Real().Write(lock, "");
         std::filesystem::permissions(lock, std::filesystem::perms::none);
       }},
  };
  for (const auto& [obstacle, place] : obstacles) {
    const TempFolder folder;
    place(folder.path + "/lock");
    const pid_t first = HoldElsewhere(folder.path);
    ASSERT_GT(first, 0);
    const auto [status, said] = RunGame(folder.path);
    EXPECT_EQ(status, 1) << obstacle;
    EXPECT_THAT(said, testing::HasSubstr("the game is already running with the data folder")) << obstacle;
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
  }
}

}  // namespace
}  // namespace spruce
