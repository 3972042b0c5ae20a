/*
 * Checks that settings survive restarts, failing disks and damaged files, on real files in a fresh
 * temporary folder. Most tests write a file, open `Preferences` on it, change a value and read the
 * result back through a second instance or the plain disk. `DyingDisk` and `GatedDisk` stand
 * between the store and the disk to fail or hold back its operations. Complaints are caught from
 * stderr and their lines counted, since a fault should be told once.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <semaphore>
#include <system_error>
#include <tuple>
#include <utility>

namespace spruce {
namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// A real disk that dies at one operation and stays dead. A write that fails leaves half of its bytes.
class DyingDisk : public Disk {
 public:
  void MakeFolder(const std::string& folder) override {
    Spend("folder");
    Disk::MakeFolder(folder);
  }
  void Write(const std::string& file, std::string_view bytes) override {
    // At exactly 0 this write is the one that fails, so half of the bytes land before `Spend`
    // throws. Later ones find `life` below 0 and write nothing.
    if (life == 0) Disk::Write(file, bytes.substr(0, bytes.size() / 2));
    Spend("write");
    Disk::Write(file, bytes);
  }
  // Counted but not carried out: the tests need its place in the order, not its effect.
  void Sync(const std::string&) override { Spend("sync"); }
  void Rename(const std::string& from, const std::string& to) override {
    Spend("rename");
    Disk::Rename(from, to);
  }

  /// How many more operations succeed.
  std::atomic<int> life = 1000;
  // Holds the operations that succeeded, in order. It has no lock of its own, so it is read after
  // the `Preferences` using it is gone.
  std::vector<std::string> done;

 private:
  void Spend(const std::string& operation) {
    if (life-- <= 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    done.push_back(operation);
  }
};

/// A real disk on which each write waits to be let through.
class GatedDisk : public Disk {
 public:
  // Signals `writing` before it waits at `gate`, so a test knows that a write is under way and can
  // hold it there. Each `gate` permit lets one write through.
  void Write(const std::string& file, std::string_view bytes) override {
    writing.release();
    gate.acquire();
    Disk::Write(file, bytes);
  }

  std::counting_semaphore<> writing{0}, gate{0};
};

class PreferencesTest : public testing::Test {
 protected:
  // `mkdtemp` fills in the X's of `folder_` itself, so `folder_` names the real folder from here
  // on.
  PreferencesTest() { file_ = mkdtemp(folder_.data()) + std::string("/prefs.json"); }
  ~PreferencesTest() override { std::filesystem::remove_all(folder_); }

  // Opens the folder anew, so the answer comes from the file and not from another instance's
  // memory; -1 means the key is absent.
  int Stored(std::string_view key) const { return Preferences(folder_).GetInt(key, -1); }

  std::string folder_ = testing::TempDir() + "spruce-prefs-XXXXXX", file_;
  Disk disk_;
};

TEST_F(PreferencesTest, OutlastTheLaunchInAFolderThatWasNotThere) {
  {
    Preferences prefs(folder_ + "/a/b");
    prefs.SetInt("level", -7);
    prefs.SetString("name", "Zoë \"1\"\n");
    // This byte isn't valid UTF-8. The key must survive the save, while the test leaves open what
    // the value reads as.
    prefs.SetString("bytes", "\xff");
  }
  const Preferences prefs(folder_ + "/a/b");
  EXPECT_EQ(prefs.GetInt("level"), -7);
  EXPECT_EQ(prefs.GetString("name"), "Zoë \"1\"\n");
  EXPECT_TRUE(prefs.HasKey("bytes"));
  EXPECT_FALSE(prefs.HasKey("other"));
}

TEST_F(PreferencesTest, AValueOfTheWrongKindReadsAsTheFallback) {
  disk_.Write(file_, R"({"good": 3, "text": "4", "real": 1.5, "list": [1], "huge": 18446744073709551615,
                         "low": -3000000000})");
  const Preferences prefs(folder_);
  EXPECT_EQ(prefs.GetInt("good"), 3);
  EXPECT_EQ(prefs.GetString("good", "none"), "none");
  // Nothing is converted or cut to fit: "4" stays a text, 1.5 isn't rounded, and the last two lie
  // outside the range of `int`.
  for (const char* key : {"text", "real", "list", "huge", "low"}) EXPECT_EQ(prefs.GetInt(key, 9), 9) << key;
}

TEST_F(PreferencesTest, ASaveCutShortAnywhereLeavesTheOldStateOrTheNew) {
  const std::vector<std::string> operations{"folder", "write", "sync", "rename", "sync"};
  // Each round lets one more operation succeed, from none to all five.
  for (int life = 0; life <= std::ssize(operations); ++life) {
    disk_.Write(file_, R"({"level": 1})");
    DyingDisk disk;
    disk.life = life;
    // The temporary is destroyed at the end of this statement, and that saves.
    Preferences(folder_, disk).SetInt("level", 2);
    EXPECT_THAT(disk.done, testing::ElementsAreArray(operations.data(), life));
    // The rename is what swaps the states. With a life of 3 the draft is complete but the file
    // still says 1; from 4 on it says 2, even if the last sync fails.
    EXPECT_EQ(Stored("level"), std::ranges::count(disk.done, "rename") ? 2 : 1) << life;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("prefs.json")) << "a draft was left, at " << life;
  }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTriedAgain) {
  DyingDisk disk;
  disk.life = 0;
  Preferences prefs(folder_, disk);
  CaptureStderr();
  for (int level : {1, 2, 3}) {
    prefs.SetInt("level", level);
    prefs.Save();
  }
  EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);

  disk.life = 1000;
  // No value was set since the failures, so the change must have been kept as unsaved.
  prefs.Save();
  EXPECT_EQ(Stored("level"), 3);
}

TEST_F(PreferencesTest, EveryUnreadableFileIsSetAside) {
  const std::vector<std::string> wrecks{R"({"level": 1)", "[1]", ""};
  for (const std::string& wreck : wrecks) {
    disk_.Write(file_, wreck);
    CaptureStderr();
    // Opening moves the wreck aside; the new value then goes into a fresh file.
    Preferences(folder_).SetInt("level", 2);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("prefs.json.unreadable-"));
    EXPECT_EQ(Stored("level"), 2);
  }
  // The numbers count up from 1, so a later wreck never replaces an earlier one.
  for (int number = 1; const std::string& wreck : wrecks) {
    EXPECT_EQ(disk_.Read(file_ + ".unreadable-" + std::to_string(number++)), wreck);
  }
}

TEST_F(PreferencesTest, WhatIsNoRegularFileOrTooLongIsSetAsideWithoutWaitingForIt) {
  namespace fs = std::filesystem;
  // Reading these plainly would go wrong: opening a pipe waits for a writer, and `/dev/zero` never
  // ends.
  const std::vector<std::tuple<std::string, std::function<void()>, fs::file_type>> wrecks{
      {"not a regular file", [&] { ASSERT_EQ(mkfifo(file_.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"not a regular file", [&] { fs::create_symlink("/dev/zero", file_); }, fs::file_type::character},
      {"not a regular file", [&] { fs::create_directory(file_); }, fs::file_type::directory},
      {"longer than 8 MiB",
       [&] {
         // Well-formed, but the filler alone is as long as the limit, so the whole is longer.
         disk_.Write(file_, R"({"level": 1, "story": ")" + std::string(Disk::kMostBytes, 'x') + R"("})");
       },
       fs::file_type::regular},
  };
  for (int number = 1; const auto& [reason, make, type] : wrecks) {
    // Clears the file that the round before has saved.
    fs::remove(file_);
    make();
    CaptureStderr();
    Preferences(folder_).SetInt("level", 2);
    const std::string said = GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("(" + reason + "); starting afresh"));
    const std::string aside = file_ + ".unreadable-" + std::to_string(number++);
    EXPECT_THAT(said, HasSubstr(aside));
    // `status` follows links, so a moved link to `/dev/zero` shows as a character device.
    EXPECT_EQ(fs::status(aside).type(), type) << reason;
    EXPECT_EQ(Stored("level"), 2) << reason;
  }
}

TEST_F(PreferencesTest, AValueThatCannotBeReadCostsOnlyItself) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("RateCounter": 1e999)",
       "the value of 'RateCounter' cannot be read (number overflow parsing '1e999')"},
      {R"("Deep": {"a": [1, -1e999]})", "the value of 'Deep' cannot be read (number overflow"},
      {"\"Name\": \"\xff\"", "the value of 'Name' cannot be read (parse error"},
      {R"("Vib": tru)", "the value of 'Vib' cannot be read (parse error"},
      {R"("Sound": 0.5)", "the value of 'Sound' is neither a whole number that fits nor a text"},
  };
  for (const auto& [entry, complaint] : cases) {
    // The bad entry stands between two good ones, so both what precedes and what follows it must
    // be saved from the loss.
    disk_.Write(file_, "{\n  \"LevelNum\": 9,\n  " + entry + ",\n  \"AppVersion\": \"1.0\"\n}\n");
    CaptureStderr();
    {
      const Preferences prefs(folder_);
      EXPECT_EQ(prefs.GetInt("LevelNum"), 9) << entry;
      EXPECT_EQ(prefs.GetString("AppVersion"), "1.0") << entry;
      // -3 means that each of the three fell back to -1; those not in this round's file are absent
      // anyway.
      EXPECT_EQ(prefs.GetInt("RateCounter", -1) + prefs.GetInt("Vib", -1) + prefs.GetInt("Sound", -1), -3);
      EXPECT_FALSE(prefs.HasKey("Deep") || prefs.HasKey("Name")) << entry;
    }
    const std::string said = GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_FALSE(std::filesystem::exists(file_ + ".unreadable-1")) << entry;
  }
  // What the object itself breaks cannot be read in part, and is said as it is.
  disk_.Write(file_, R"({"LevelNum": 9 "Vib": 1})");
  CaptureStderr();
  Preferences(folder_).SetInt("level", 2);
  EXPECT_THAT(GetCapturedStderr(),
              HasSubstr("parse error at line 1, column 20: syntax error while parsing object"));
  EXPECT_EQ(disk_.Read(file_ + ".unreadable-1"), R"({"LevelNum": 9 "Vib": 1})");
}

TEST_F(PreferencesTest, AFolderThatCannotBeHeldIsReadButNeverWritten) {
  disk_.Write(folder_ + "/file", "");
  CaptureStderr();
  {
    // A plain file stands where a folder is needed, so this folder can't be made. Values still
    // work in memory, and the set, the save and the closing together complain once.
    Preferences prefs(folder_ + "/file/data");
    prefs.SetInt("level", 2);
    prefs.Save();
    EXPECT_EQ(prefs.GetInt("level"), 2);
  }
  const std::string said = GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("progress will not be kept"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_EQ(disk_.Read(folder_ + "/file"), "");
}

TEST_F(PreferencesTest, AnUnreadableFileThatWouldNotMoveIsStillNotOverwritten) {
  disk_.Write(file_, "wreck");
  DyingDisk disk;
  disk.life = 0;
  // The disk is dead while the wreck is found, so it can't be moved aside yet.
  Preferences prefs(folder_, disk);
  disk.life = 1000;
  prefs.SetInt("level", 2);
  // Now that the disk works, the wreck has to be moved before the new file takes its place.
  prefs.Save();
  EXPECT_EQ(disk_.Read(file_ + ".unreadable-1"), "wreck");
}

TEST_F(PreferencesTest, ChangesAreWrittenUnaskedAndNeverWaitForTheDisk) {
  GatedDisk disk;
  Preferences prefs(folder_, disk);
  prefs.SetInt("level", 1);
  // Returns once the first write has begun, though nothing asked for a save. It is then stuck at
  // the gate while the lines below change and read values.
  disk.writing.acquire();

  prefs.SetInt("level", 2);
  prefs.SaveSoon();
  EXPECT_EQ(prefs.GetInt("level"), 2);

  disk.gate.release();
  // The second write can begin only when the first is through, so the file must hold 1 here.
  disk.writing.acquire();
  EXPECT_EQ(Stored("level"), 1);
  // The last permit: a third write, even on closing, would wait for ever.
  disk.gate.release();
  prefs.Save();
  EXPECT_EQ(Stored("level"), 2);
}

}  // namespace
}  // namespace spruce
