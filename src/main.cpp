/*
 * Turns the command line into a GameOptions and runs the game on it until the player quits.
 * Describe binds each option to a field, and Play settles the data folder, takes its lock and
 * starts the backend and the game. Exceptions from parsing or playing end up in main, which turns
 * them into a message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <random>

#include "app/game.h"
#include "app/loop.h"
#include "backend/sdl/sdl_backend.h"
#include "engine/storage/disk.h"

namespace spruce {
namespace {

constexpr int kFailed = 1, kBadArgument = 2;

/// The parser by itself would wrap a negative seed round and clip a huge one.
std::string CheckSeed(const std::string& text) {
  std::uint64_t seed;
  // Parsing stops at the first character that is not a digit, so "12x" leaves end on the x and is
  // refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc() && *end == '\0' ? ""
                                              : "'" + text + "' is not a whole number from 0 to 2^64 - 1";
}

// A path that does not exist yet passes; only an empty one, or one that names an existing file, is
// refused.
std::string CheckFolder(const std::string& path) {
  return path.empty() || CLI::ExistingFile(path).empty() ? "'" + path + "' is not a folder" : "";
}

void Describe(CLI::App& command, GameOptions& options) {
  command.set_version_flag("--version", "Spruce Up " SPRUCE_VERSION);
  command
      .add_option("--data-dir", options.data_dir, "Where progress is kept (default: the user's data folder)")
      ->type_name("DIR")
      ->check(CheckFolder);
  command
      .add_option("--seed", options.seed, "Seeds the random numbers (default: a new seed on every launch)")
      ->type_name("N")
      ->check(CheckSeed);
  command.add_flag("--ads-test", options.ads_test, "Opens a scene that shows every ad format on request");
}

void Play(GameOptions options) {
  if (options.data_dir.empty()) options.data_dir = UserDataFolder();
  if (options.data_dir.empty())
    std::cerr << "spruce-up: cannot make a data folder; progress will not be kept\n";
  // Before the window, so that a second copy on the folder opens none.
  const auto folder = options.data_dir.empty() ? nullptr : FolderLock::Take(options.data_dir);
  // Locals are destroyed in reverse order, so the game goes first, then the backend, and the
  // folder's lock last.
  SdlBackend backend;
  Game game(backend, options);
  RunUntilQuit(game.engine);
}

}  // namespace
}  // namespace spruce

int main(int argc, char** argv) {
  CLI::App command("Spruce Up: a game of treatments and makeovers.", "spruce-up");
  spruce::GameOptions options{.seed = std::random_device()(), .threaded = true};
  spruce::Describe(command, options);
  try {
    command.parse(argc, argv);
    spruce::Play(options);
  } catch (const CLI::Success& request) {
    // Both --help and --version arrive here. Success derives from ParseError, so this handler has
    // to come first, or they would be reported as bad arguments.
    return command.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << "spruce-up: " << error.what() << " (see --help)\n";
    return spruce::kBadArgument;
  } catch (const std::exception& error) {
    std::cerr << "spruce-up: " << error.what() << '\n';
    return spruce::kFailed;
  }
}
