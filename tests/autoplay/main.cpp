// Plays the real game, headless, by pointer alone.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "autoplay/album.h"
#include "autoplay/campaign.h"
#include "autoplay/changes.h"
#include "autoplay/eyes.h"
#include "autoplay/monkey.h"
#include "autoplay/player.h"
#include "autoplay/referee.h"
#include "autoplay/skin.h"
#include "monetization/remote_settings.h"
#include "shell/level_manager.h"

namespace spruce::autoplay {
namespace {

namespace fs = std::filesystem;

/// The seconds between ads, by the words of `--ads`.
const std::map<std::string, int> kAdDelays{{"due", 0}, {"often", 15}, {"never", 100'000}};

struct Options {
  // The level and the scene are never both set, since the options allow one thing to play, so
  // joining them yields whichever there is: `scenes/Test.json` gives `Test`.
  std::string Title() const { return campaign ? "Campaign" : level + fs::path(scene).stem().string(); }

  std::string level, scene, ads = "never", data_dir, shots, order;
  bool campaign = false, unseen = false;
  float film = 0, monkey = 0;
  Habits habits;
};

/// The data folder as a player would have it who has opened every card. A campaign takes it as it is. The
/// folder's own remote settings are left alone: the ad delays are laid over them as they are served.
class DataFolder {
 public:
  explicit DataFolder(const Options& options) : path(options.data_dir), temporary_(path.empty()) {
    if (temporary_) {
      // `mkdtemp` writes the unique name over the six X's, in the string's own buffer.
      path = fs::temp_directory_path() / "spruce-autoplay-XXXXXX";
      if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a data folder");
    }
    fs::create_directories(path);
    // This comes before the return for campaigns, so a given order holds for them too.
    if (!options.order.empty()) {
      // Cached as an earlier launch leaves what it fetched; a launch takes the order that it has cached.
      AdsRemoteSettings remote;
      remote.levelOrder = options.order;
      Preferences(path).SetString("RemoteValues", remote.ToJson());
    }
    if (options.campaign) return;
    Preferences prefs(path);
    prefs.SetInt("PrivacyPolicy", 1);
    for (const LevelEntry& level : kLevels) prefs.SetInt(level.scene, 1);
  }
  // A folder named by `--data-dir` outlives the run, with whatever progress was saved in it.
  ~DataFolder() {
    if (temporary_) fs::remove_all(path);
  }

  std::string path;

 private:
  bool temporary_;
};

/// One run, with its printed events and its pictures.
class Run {
 public:
  // The hooks set here and in the members capture pointers to this object, so a `Run` has to stay
  // where it was made.
  explicit Run(const Options& options)
      : options_(options),
        folder_(options),
        phone_({.data_dir = folder_.path, .seed = options.habits.seed}),
        player_(phone_, options.habits),
        referee_(phone_) {
    if (!options.campaign) {
      // Doubled braces are literal ones to `fmt`, and both delays take the same number: `often`
      // gives 15 for each. The lookup cannot fail, as the option accepts no other words than the
      // map's keys.
      phone_.game.services.remote_over = fmt::format(
          R"({{"AdsSettings": {{"AdDelay": {0}, "AdDelayAfterFour": {0}}}}})", kAdDelays.at(options.ads));
    }
    // Pictures need a `Sight` even when nothing is checked. With `--unseen` and `--shots` it is
    // made for the album alone and not handed to the player.
    if (!options.unseen || !options.shots.empty()) sight_.emplace();
    if (!options.unseen) {
      player_.sight = &*sight_;
      changes_.emplace(phone_, *sight_);
      skin_.emplace(phone_, *sight_, options.habits.verbose);
    }
    // This runs inside `Phone::Step`, as soon as a progression event is found. The picture is
    // skipped at the menu, and also while no album is open or when filming, as `on_moment` is then
    // empty.
    phone_.on_progression.push_back([this](const std::string& name, const std::string& step) {
      fmt::print("Progression {} {}\n", name, step);
      if (player_.on_moment && !AtMenu()) player_.on_moment(step + "-done");
    });
  }

  // `Stuck` is an outcome of the run: it is reported with the state of the scene, and the album is
  // still finished with a last picture. Other exceptions pass through to `Main`. A run that gets
  // stuck before `OpenAlbum` has no album to save.
  bool Play() {
    bool played = true;
    try {
      player_.ReachMenu();
      if (options_.campaign) {
        OpenAlbum();
        PlayCampaign(player_, referee_);
      } else {
        options_.scene.empty() ? PlayLevel() : PlayScene(options_.Title());
      }
    } catch (const Stuck& stuck) {
      fmt::print(stderr, "Stuck after {:.0f} s: {}\n{}\n", phone_.Now(), stuck.what(), DescribeScene());
      played = false;
    }
    if (album_) {
      album_->Shoot(played ? "end" : "stuck", played);
      album_->SaveSheet(options_.Title());
    }
    return played;
  }

 private:
  // The card is opened before the album, so the pictures begin in the level and not on the way to
  // it.
  void PlayLevel() {
    player_.OpenCard(options_.level);
    OpenAlbum();
    if (options_.monkey > 0) monkey_.Play(options_.level, options_.monkey);
    // Counted after the monkey, whose loans may have finished the level several times. If they did
    // so twice, the count is 2, and `CheckOver` is given 3 after one more undisturbed finish.
    const int finished = referee_.TimesFinished(options_.level);
    player_.ReachMenu();
    // The monkey may have left off at the menu, or in another level.
    if (options_.monkey > 0 && referee_.TimesFinished(options_.level) == finished)
      player_.PlayLevel(options_.level);
    referee_.CheckOver(options_.level, finished + 1);
    player_.CheckRubbing();
  }

  // The file is registered under the name that `Load` then asks for, so a scene can be played from
  // outside the game's own assets.
  void PlayScene(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(options_.scene).rdbuf();
    Assets().AddDocument("scenes/" + name, text.str());
    Scenes().Load(name);
    phone_.Step();
    OpenAlbum();
    // The object is looked up anew at each poll, and counts as not done while it is missing or
    // switched off.
    player_.PlayUntil([] {
      const Ref<Object> done = Scenes().Root().Find("Done");
      return done && done->ActiveSelf();
    });
    phone_.Wait(1.5f);
  }

  void OpenAlbum() {
    if (options_.shots.empty()) return;
    // The constructor has made a `Sight` whenever `--shots` is given, so this dereference holds.
    album_.emplace(options_.shots, *sight_);
    if (options_.film <= 0) {
      player_.on_moment = [this](const std::string& caption) { album_->Shoot(caption); };
      return;
    }
    // The due time advances by the interval and not from the present, so delays do not add up:
    // with `--film 0.5` the captions run 0.0s, 0.5s, 1.0s. A step in which an earlier hook throws
    // takes no picture, and the next one makes up for it.
    phone_.on_step.push_back([this, start = phone_.Now(), due = phone_.Now()]() mutable {
      if (phone_.Now() < due) return;
      album_->Shoot(fmt::format("{:.1f}s", due - start));
      due += options_.film;
    });
  }

  const Options& options_;
  // Declared before the phone and so destroyed after it: a temporary folder is removed once the
  // game that uses it is gone.
  DataFolder folder_;
  Phone phone_;
  Player player_;
  Referee referee_;
  std::optional<Sight> sight_;
  std::optional<Changes> changes_;
  std::optional<Skin> skin_;
  // Made in every run, but its hook does nothing until `Play` lends the phone. It has to follow
  // the phone and the player, which it refers to.
  Monkey monkey_{phone_, player_};
  std::optional<Album> album_;
};

// Returns 0 if the run was played through, 1 if it got stuck or failed, and 2 for `--blind` with
// `--unseen`. For arguments it rejects, CLI11 supplies the code.
int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays Spruce Up by pointer alone, and says where it gets stuck.");
  CLI::Option_group& what = *app.add_option_group("What to play");
  CLI::Option* campaign = what.add_flag("--campaign", options.campaign,
                                        "Every level in turn, from where the data folder left off");
  CLI::Option* level = what.add_option("--level", options.level, "A level, from its card to the menu");
  what.add_option("--scene", options.scene, "A scene file, until its object Done is switched on")
      ->check(CLI::ExistingFile);
  // Exactly one of the three, which `Title` and `Play` rely on.
  what.require_option(1);
  app.add_option("--monkey", options.monkey, "Abuse the level for this many seconds before finishing it")
      ->needs(level);
  const std::map<std::string, Offers> offers{
      {"take", Offers::kTake}, {"skip", Offers::kSkip}, {"late", Offers::kLate}};
  app.add_option("--offers", options.habits.offers, "Take each offer at once, never, or at its last chance")
      ->transform(CLI::CheckedTransformer(offers));
  app.add_option("--ads", options.ads,
                 "Whether an ad is due at every hand-over, at some or at none, whatever the remote settings")
      ->check(CLI::IsMember(kAdDelays))
      ->excludes(campaign);
  app.add_option("--seed", options.habits.seed, "Seeds the game and the player");
  app.add_option("--data-dir", options.data_dir, "The data folder; a temporary one otherwise");
  app.add_option("--order", options.order, "A level order, such as Hand,Witch, cached as if fetched before");
  app.add_option("--shots", options.shots, "A folder for pictures of every step and their contact sheet");
  app.add_option("--film", options.film, "Take the pictures this many seconds apart instead");
  app.add_flag("--blind", options.habits.blind,
               "Aim only by what is seen, rub in plain strokes, and time them");
  app.add_flag("--unseen", options.unseen, "Draw no frames but those of --shots, and check none");
  app.add_flag("--verbose", options.habits.verbose, "Print each tap, and how long each tool is held");
  CLI11_PARSE(app, argc, argv);
  if (options.habits.blind && options.unseen) return std::puts("--blind has to see"), 2;
  if (options.ads == "due") options.habits.seconds_at_next = 6;
  // With a monkey about, a handle needs just its middle in view, and `Obstruction` is not asked,
  // since a snatched tool may be left in odd places.
  options.habits.tidy = options.monkey <= 0;
  // A run that is killed has still told of all that it did.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  try {
    // The `Run` is a temporary, so its folder is cleaned up before `Main` returns, also when
    // `Play` throws.
    return Run(options).Play() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace spruce::autoplay

int main(int argc, char** argv) { return spruce::autoplay::Main(argc, argv); }
