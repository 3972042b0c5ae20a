// Plays the real levels through the real renderer, and prints what they cost. See docs/performance.md.

#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "game/rig.h"
#include "shell/level_manager.h"

namespace spruce::bench {
namespace {

std::vector<std::string> AllLevels() {
  std::vector<std::string> scenes;
  for (const LevelEntry& level : kLevels) scenes.emplace_back(level.scene);
  return scenes;
}

struct Options {
  std::vector<std::string> levels = AllLevels();
  Clock clock = Clock::kWall;
  int rounds = 3, period = 60;
};

struct Launches {
  Cost bare, game;
};

struct Memory {
  /// In MiB, for each level.
  std::vector<double> peaks;
  double second_against_first;
};

// Runs the two programs by turns, so that a machine that slows down between tries weighs on both
// alike. Each keeps its fastest run whole: the memory comes from that same run and need not be the
// smallest.
Launches Launch(const Options& options) {
  constexpr int kTries = 15;
  std::vector<Cost> bare, game;
  while (bare.size() < kTries) {
    bare.push_back(Run(SPRUCE_BARE_WINDOW, options.clock));
    game.push_back(Run(SPRUCE_FIRST_FRAME, options.clock));
  }
  return {std::ranges::min(bare, {}, &Cost::milliseconds), std::ranges::min(game, {}, &Cost::milliseconds)};
}

// Both campaigns run on one rig, so memory that the game does not give back shows as growth from
// the first to the second.
Memory PlayTwice(const Options& options, Photographer& screen) {
  constexpr int kPeriod = 600;
  Rig rig(screen, options.clock, kPeriod);
  std::vector<double> peaks(options.levels.size());
  const auto campaign = [&] {
    for (auto peak = peaks.begin(); const std::string& level : options.levels) {
      // Taking the peak also resets it, so each figure belongs to the level just played, and the
      // larger of the two campaigns stays. The very first one also covers what the process did
      // before it.
      rig.Play(level);
      *peak = std::max(*peak, TakePeak());
      ++peak;
    }
    // The free heap that the game keeps for its next frames varies by tens of MiB, and would hide a leak.
    malloc_trim(0);
    return Resident();
  };
  // Declarators are initialised from left to right, so the first campaign has ended before the
  // second begins.
  const double first = campaign(), second = campaign();
  return {peaks, second / first};
}

// Every round starts a new rig and plays the same levels in the same order, so that each record
// can be matched frame by frame with the best so far. KeepBest throws if the number of frames or
// loads differs.
std::vector<Record> PlayRounds(const Options& options, Photographer& screen) {
  std::vector<Record> best;
  for (int round = 0; round < options.rounds; ++round) {
    Rig rig(screen, options.clock, options.period);
    for (std::size_t i = 0; i < options.levels.size(); ++i) {
      const Record record = rig.Play(options.levels[i]);
      round == 0 ? best.push_back(record) : best[i].KeepBest(record);
    }
  }
  return best;
}

/// How many times faster than life the game plays when nothing is drawn.
double HeadlessSpeed(const Options& options) {
  // The clock starts before the rig is built, so the launch is counted too. Game seconds are
  // turned into milliseconds: 600 of them played in 3000 ms give 200, which is printed as 1/200.
  const double start = Now(options.clock);
  Rig rig;
  for (const std::string& level : options.levels) rig.Play(level);
  return 1000 * rig.GameSeconds() / (Now(options.clock) - start);
}

/// A figure, marked if it is over its limit.
std::string Judged(double figure, double limit, int decimals) {
  // The limit is held against the unrounded figure, so 5.04 against 5 prints as 5.0 with its mark.
  // A figure at the limit passes, and its space keeps the columns in line.
  return fmt::format("{:.{}f}{}", figure, decimals, figure > limit ? '!' : ' ');
}

void Measure(const Options& options) {
  const Launches launches = Launch(options);
  Photographer screen;
  const Memory memory = PlayTwice(options, screen);
  const std::vector<Record> records = PlayRounds(options, screen);

  static constexpr char kRow[] = "{:<17}{:>9}{:>10}{:>10}{:>12}{:>8}{:>10}{:>10}\n";
  fmt::print(kRow, "level", "frame ms ", "step % ", "coverage ", "p99/median ", "load ", "painting ",
             "peak MiB ");
  fmt::print(kRow, "at most", "", "5 ", "4 ", "2 ", "30 ", "1.15 ", "200 ");
  for (std::size_t i = 0; const Record& record : records) {
    // Zero means that no timed frame of the level painted a mask, and is printed as a dash.
    const double painting = record.PaintingAgainstRest();
    fmt::print(kRow, options.levels[i], fmt::format("{:.2f} ", record.MedianFrame()),
               Judged(100 * record.StepAgainstDraw(), 5, 1), Judged(record.coverage, 4, 2),
               Judged(record.SlowFrameAgainstMedian(), 2, 2), Judged(record.LongestLoadInFrames(), 30, 1),
               painting > 0 ? Judged(painting, 1.15, 2) : "- ",
               Judged(memory.peaks[i] - launches.bare.mebibytes, 200, 0));
    ++i;
  }
  fmt::print("\nlaunch against a bare window ({:.0f} ms, {:.0f} MiB), at most 2: {}\n",
             launches.bare.milliseconds, launches.bare.mebibytes,
             Judged(launches.game.milliseconds / launches.bare.milliseconds, 2, 2));
  fmt::print("memory after a second campaign against the first, at most 1.02: {}\n",
             Judged(memory.second_against_first, 1.02, 3));
  fmt::print("headless campaign against its game time, at most 1/100: 1/{:.0f}\n", HeadlessSpeed(options));
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays Spruce Up through its renderer, and prints what each level costs.");
  app.add_option("--level", options.levels, "The levels to play; all of them otherwise");
  app.add_option("--rounds", options.rounds, "Each time is the shortest of this many plays")
      ->check(CLI::PositiveNumber);
  app.add_option("--period", options.period, "Draws 4 frames in every so many; 4 draws them all")
      ->check(CLI::Range(Rig::kBurst, 600));
  app.add_flag_callback(
      "--cpu", [&] { options.clock = Clock::kCpu; }, "Count processor time, on a machine that is busy");
  CLI11_PARSE(app, argc, argv);
  // The launches are made on the same kind of surface as the frames.
  setenv("SDL_VIDEODRIVER", "offscreen", true);

  // A program that fails or a play that does not repeat throws, and ends here as a message and a
  // failed exit.
  try {
    Measure(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace spruce::bench

int main(int argc, char** argv) { return spruce::bench::Main(argc, argv); }
