#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "autoplay/campaign.h"
#include "robustness/lasting_dice.h"
#include "shell/level_manager.h"
#include "support/temp_folder.h"

namespace spruce::autoplay {
namespace {

using WallClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Plays on from where the folder left off, and sends the time of each finish down the pipe.
[[noreturn]] void PlayAndTell(const std::string& folder, int pipe) noexcept {
  Phone phone({.data_dir = folder, .seed = 1});
  phone.on_progression.push_back([pipe](const std::string& /*name*/, const std::string& step) {
    const WallClock::time_point now = WallClock::now();
    if (step == "Completed" && write(pipe, &now, sizeof now) < 0) std::abort();
  });
  Player player(phone, {});
  Referee referee(phone);
  player.ReachMenu();
  PlayCampaign(player, referee);
  for (;;) pause();
}

/// Kills a campaign after that long, and counts the levels that it had finished more than a second before.
int KillAfter(WallClock::duration life, const std::string& folder) {
  int ends[2];
  const pid_t game = pipe(ends) == 0 ? fork() : -1;
  if (game < 0) throw std::system_error(errno, std::generic_category());
  if (game == 0) PlayAndTell(folder, ends[1]);
  close(ends[1]);

  std::this_thread::sleep_for(life);
  const WallClock::time_point death = WallClock::now();
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the campaign broke down by itself";

  int finished = 0;
  for (WallClock::time_point finish; read(ends[0], &finish, sizeof finish) > 0;)
    finished += death - finish > 1s;
  close(ends[0]);
  return finished;
}

// Each launch goes on from what the last one left.
TEST(KillTest, TheGameStartsAgainWithItsFinishedLevels) {
  const TempFolder folder;
  for (int kills = 0, kept = 0; kills < 5; ++kills) {
    const int due = kept + KillAfter(LastingDice().Index(3000) * 1ms, folder.path);
    Phone phone({.data_dir = folder.path});
    Player(phone, {}).ReachMenu();
    kept = Prefs().GetInt("levelNumber");
    ASSERT_GE(kept, due);
    const std::vector<std::string>& order = LevelManager::Instance->levelNames;
    for (int next = 1; next <= due && next < std::ssize(order); ++next)
      EXPECT_EQ(Prefs().GetInt(order[next]), 1) << order[next];
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/prefs.json.unreadable-1"));
    std::cout << "kept " << kept << " levels, of which " << due << " were due\n";
  }
}

}  // namespace
}  // namespace spruce::autoplay
