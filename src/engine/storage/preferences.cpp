#include "engine/storage/preferences.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <variant>

namespace spruce {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// How long changes gather before they are written, and how long a failed write waits to be tried again.
constexpr std::chrono::milliseconds kGathering{400};

bool FitsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// An entry that is neither an integer nor a string is left out, so that it costs the player only itself.
Values Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw std::runtime_error("not a JSON object");
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) values.emplace(key, value.get<std::string>());
    if (FitsInt(value)) values.emplace(key, value.get<int>());
  }
  return values;
}

std::string Print(const Values& values) {
  auto json = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// Not through the log: the player must hear of this whatever its switch, and from either thread.
void Tell(const std::string& text) { std::cerr << "Spruce Up: " + text + '\n'; }

}  // namespace

/// The values, and the thread that writes them. Only the game's thread changes them, so it reads without a
/// lock.
class Preferences::State {
 public:
  State(const std::string& folder, Disk& disk) : disk_(disk) {
    if (folder.empty()) return;
    lock_ = disk_.Hold(folder);
    file_ = folder + "/prefs.json";
    // Whoever does not hold the folder leaves it as it is, for another process may.
    keeps_ = !lock_ || lock_->Held();
    if (!keeps_) Tell(lock_->Trouble() + "; progress will not be kept");
    if (lock_ && lock_->Held()) disk_.ClearDrafts(file_);
    Load();
    if (keeps_) writer_ = std::jthread([this](std::stop_token stop) { WriteChanges(stop); });
  }

  bool Has(std::string_view key) const { return values_.contains(key); }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    const std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_ = keeps_;
    wake_.notify_one();
  }

  void Hurry() {
    const std::lock_guard lock(mutex_);
    hurried_ = unsaved_;
    wake_.notify_one();
  }

  void Flush() {
    const std::lock_guard disk_lock(disk_mutex_);
    std::unique_lock lock(mutex_);
    hurried_ = false;
    if (!std::exchange(unsaved_, false)) return;
    const Values snapshot = values_;
    lock.unlock();
    if (Store(snapshot)) return;
    lock.lock();
    unsaved_ = true;
    wake_.notify_one();
  }

 private:
  void Load() {
    try {
      if (disk_.Exists(file_)) values_ = Parse(disk_.Read(file_));
    } catch (const std::runtime_error& error) {
      Tell("cannot read " + file_ + " (" + error.what() + "); starting afresh");
      unreadable_ = true;
      if (keeps_) Attempt([this] { ClearTheWay(); });
    }
  }

  void ClearTheWay() {
    if (unreadable_ && disk_.Exists(file_)) Tell("the unreadable file is kept as " + disk_.SetAside(file_));
    unreadable_ = false;
  }

  bool Store(const Values& values) {
    return Attempt([&] {
      ClearTheWay();
      disk_.Replace(file_, Print(values));
    });
  }

  template <class Work>
  bool Attempt(Work work) {
    try {
      work();
      return true;
    } catch (const std::system_error& error) {
      if (!std::exchange(complained_, true)) Tell(std::string("cannot save progress: ") + error.what());
      return false;
    }
  }

  void WriteChanges(std::stop_token stop) {
    while (AwaitChanges(stop)) Flush();
  }

  bool AwaitChanges(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, stop, [this] { return unsaved_; });
    wake_.wait_for(lock, stop, kGathering, [this] { return hurried_; });
    return !stop.stop_requested();
  }

  /// Goes last, after the final write.
  std::shared_ptr<const FolderLock> lock_;
  std::string file_;
  /// Changes go to the file.
  bool keeps_ = false;

  /// Held for a whole write, and taken before `mutex_`, so that snapshots reach the disk in order.
  std::mutex disk_mutex_;
  Disk& disk_;
  bool unreadable_ = false, complained_ = false;

  /// Never held while the disk works.
  std::mutex mutex_;
  Values values_;
  bool unsaved_ = false, hurried_ = false;

  std::condition_variable_any wake_;
  std::jthread writer_;
};

Preferences::Preferences(const std::string& folder, Disk& disk)
    : state_(std::make_unique<State>(folder, disk)) {}

Preferences::~Preferences() { Save(); }

bool Preferences::HasKey(std::string_view key) const { return state_->Has(key); }

int Preferences::GetInt(std::string_view key, int fallback) const { return state_->Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return state_->Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { state_->Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  state_->Set(key, std::string(value));
}

void Preferences::Increase(std::string_view key) {
  if (const int count = GetInt(key); count < std::numeric_limits<int>::max()) SetInt(key, count + 1);
}

void Preferences::Save() { state_->Flush(); }

void Preferences::SaveSoon() { state_->Hurry(); }

}  // namespace spruce
