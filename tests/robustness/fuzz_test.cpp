// Each test feeds a reader spoiled copies of good input. One run is always the same sample; every repeat goes
// on to new cases (see docs/robustness.md).

#include <unistd.h>

#include <iostream>

#include "app/catalogue.h"
#include "engine/content/builder.h"
#include "monetization/ads_manager.h"
#include "robustness/lasting_dice.h"
#include "robustness/mutator.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace spruce {
namespace {

// clang-format off
const std::vector<std::string> kJsonWords = {
    "0", "-1", "2147483647", "2147483648", "-2147483649", "18446744073709551616", "1e999", "0.5", "true", "null",
    "[", "]", "[]", "{", "}", "{}", R"({"a":)", R"("a":1,)", ",", "\"", R"("")", R"("7")", R"("\u0000")",
    R"("\ud800")", "\\", "\xff", "\xef\xbb\xbf", R"("AdsSettings")", R"("levelOrder")", R"("AdDelay")"};
const std::vector<std::string> kSceneWords = {
    "0", "-1", "2147483647", "1e38", "nan", "true", "~", R"("")", "[", "[]", "[[]]", "[0, 0]", "[1, 2, 3, 4]", "{", "{}",
    "{a: ~}", "? ", "- ", "&a ", "*a", "!", "'", "|", "---", ".", "..", "/", "^", "./*", "(", "()", "([", ".Destroy",
    "$", "\"${\"", "$self", "$item", "$index", "[$item, $item]", "children", "template", "params", "with", "override",
    "each", "enabled", "sprite", "active", "level", "ui/grid", "{template: ui/next}", "{each: [1, 2, 3]}",
    "{each: [children], $item: {A: ~}}"};
// clang-format on

/// A disk of one file that is never written, so that no case waits for the real one.
struct OneFile : Disk {
  explicit OneFile(std::string text) : text(std::move(text)) {}
  bool Exists(const std::string& path) override { return path.ends_with(".json"); }
  std::string Read(const std::string&) override { return text; }
  void MakeFolder(const std::string&) override {}
  void Write(const std::string&, std::string_view bytes) override { text = bytes; }
  void Sync(const std::string&) override {}
  void Rename(const std::string&, const std::string&) override {}
  std::shared_ptr<const FolderLock> Hold(const std::string&) override { return nullptr; }

  std::string text;
};

class FuzzTest : public ServicesTest {
 protected:
  /// Gives `read` a spoiled copy of the text. If that ends the process, the copy is left in the folder.
  void Try(Mutator& mutator, const std::string& text, const std::function<void(const std::string&)>& read) {
    constexpr unsigned kHangSeconds = 60;
    const std::string spoiled = mutator.Spoil(text);
    folder.Write("case", spoiled);
    alarm(kHangSeconds);
    EXPECT_NO_THROW(read(spoiled)) << spoiled;
    alarm(0);
  }

  TempFolder folder;
  Dice& dice = LastingDice();
};

TEST_F(FuzzTest, Preferences) {
  const std::string good = "{\n\"LevelNum\": 3,\n\"Witch\": 1,\n\"AppVersion\": \"1.0\",\n\"Vib\": 0\n}";
  Mutator mutator(dice, kJsonWords);
  std::cerr.setstate(std::ios::failbit);  // Most cases are complained of.
  for (int i = 0; i < 500; ++i) {
    Try(mutator, good, [](const std::string& text) {
      OneFile disk(text);
      Preferences prefs("data", disk);
      prefs.SetInt("Added", 7);
      prefs.Save();
      const Preferences again("data", disk);
      EXPECT_EQ(again.GetInt("Added"), 7) << text;
      EXPECT_EQ(again.GetInt("LevelNum"), prefs.GetInt("LevelNum")) << text;
      EXPECT_EQ(again.GetString("AppVersion"), prefs.GetString("AppVersion")) << text;
    });
  }
  std::cerr.clear();
}

TEST_F(FuzzTest, RemoteSettings) {
  Launch();
  const std::string record = AdsRemoteSettings().ToJson();
  Mutator mutator(dice, kJsonWords);
  for (int i = 0; i < 250; ++i) {
    Try(mutator, R"({"AdsSettings": )" + record + R"(, "Other": [1]})", [this](const std::string& text) {
      services->remote = text;
      Outside().remote_config.Fetch({}, {});
      Pass(0.5f);
      FetchAdsRemoteSettings::ParseData(Outside().remote_config.Json(kAdsSettingsKey, "{}"));
    });
    Try(mutator, record, FetchAdsRemoteSettings::ParseData);
    // What is in force is what the next launch will read.
    const std::string in_force = AdsManager::RemoteSettings().ToJson();
    EXPECT_EQ(AdsRemoteSettings::FromJson(Prefs().GetString("RemoteValues")).value().ToJson(), in_force);
  }
  // A spoiled copy may grow past what any real record is, and be refused for it.
  for (const std::string& error : TakeErrors()) {
    EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("is longer than"),
                                      testing::HasSubstr("more than any real record")));
  }
}

TEST_F(FuzzTest, Scenes) {
  EngineTest::Launch(GameCatalogue());
  const std::vector<std::string> scenes = Assets().SceneNames();
  const std::string scene = scenes[dice.Index(scenes.size())];
  const auto build = [&] {
    Object root(scene);
    BuildScene(*Assets().FindScene(scene), root);
  };
  build();

  std::vector<std::string> documents, words = kSceneWords;
  for (const std::string& path : Assets().TemplateNames()) {
    if (Assets().WasUsed(path)) documents.push_back("templates/" + path);
  }
  documents.resize(documents.size() * 3 / 2 + 1, "scenes/" + scene);
  for (int i = 0; i < 8; ++i) {
    const auto& types = Engine::Current().catalogue.Types();
    words.push_back(types[dice.Index(types.size())].name);
  }

  Mutator mutator(dice, words);
  for (int i = 0; i < 60; ++i) {
    const std::string& name = documents[dice.Index(documents.size())];
    const std::string good = Disk::Real().Read(Options().content_dir + "/" + name + ".yaml");
    Try(mutator, good, [&](const std::string& text) {
      try {
        Assets().AddDocument(name, text);
        build();
      } catch (const ContentError&) {
        // The one right way to fail.
      }
    });
    Assets().AddDocument(name, good);
  }
}

}  // namespace
}  // namespace spruce
