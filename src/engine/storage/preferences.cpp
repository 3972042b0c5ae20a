#include "engine/storage/preferences.h"

#include <algorithm>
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
#include <vector>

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

/// What a file held, and a line for each value of it that could not be read.
struct Contents {
  Values values;
  std::vector<std::string> complaints;
};

/// The part of the parser's message that tells what was wrong, and where. It quotes what it last read, which
/// may be long.
std::string Reason(const nlohmann::json::exception& error) {
  constexpr std::size_t kMostLength = 200;
  std::string_view text = error.what();
  if (const std::size_t start = text.find("] "); start != text.npos) text.remove_prefix(start + 2);
  return text.size() <= kMostLength ? std::string(text) : std::string(text.substr(0, kMostLength)) + "...";
}

/// Takes one member. A value that is neither an integer nor a string costs the player only itself.
void Take(Contents& contents, const std::string& key, const nlohmann::json& value) {
  if (value.is_string()) {
    contents.values.insert_or_assign(key, value.get<std::string>());
  } else if (FitsInt(value)) {
    contents.values.insert_or_assign(key, value.get<int>());
  } else {
    contents.values.erase(key);
    contents.complaints.push_back("the value of '" + key +
                                  "' is neither a whole number that fits nor a text");
  }
}

/// Reads an object member by member, so that a value that cannot be parsed, such as a number too large for
/// any type, costs only itself. Only the bounds of the members are found here: each key and value is parsed
/// whole by the JSON parser. Throws with `broken` if the object itself cannot be made out.
class MemberReader {
 public:
  MemberReader(std::string_view text, std::string broken) : text_(text), broken_(std::move(broken)) {}

  Contents Read() {
    Contents contents;
    if (text_.starts_with("\xef\xbb\xbf")) at_ = 3;
    Expect('{');
    if (!Next('}')) {
      do ReadMember(contents);
      while (Next(','));
      Expect('}');
    }
    Skip();
    if (at_ != text_.size()) Fail();
    return contents;
  }

 private:
  [[noreturn]] void Fail() const { throw std::runtime_error(broken_); }

  void ReadMember(Contents& contents) {
    Skip();
    const std::string key = ParseKey(Span(StringEnd()));
    Expect(':');
    Skip();
    const std::string_view value = Span(ValueEnd());
    try {
      Take(contents, key, nlohmann::json::parse(value));
    } catch (const nlohmann::json::exception& error) {
      contents.values.erase(key);
      contents.complaints.push_back("the value of '" + key + "' cannot be read (" + Reason(error) + ")");
    }
  }

  void Skip() {
    while (at_ < text_.size() && std::string_view(" \t\n\r").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }

  /// Takes the character if it comes next.
  bool Next(char wanted) {
    Skip();
    if (at_ == text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

  void Expect(char wanted) {
    if (!Next(wanted)) Fail();
  }

  /// Takes the text up to the end, which is past the last character.
  std::string_view Span(std::size_t end) {
    if (end == std::string_view::npos || end <= at_) Fail();
    const std::string_view span = text_.substr(at_, end - at_);
    at_ = end;
    return span;
  }

  std::string ParseKey(std::string_view quoted) const {
    try {
      return nlohmann::json::parse(quoted).get<std::string>();
    } catch (const nlohmann::json::exception&) {
      Fail();
    }
  }

  /// Past the closing quote of the string that begins here.
  std::size_t StringEnd(std::size_t from) const {
    if (from >= text_.size() || text_[from] != '"') return std::string_view::npos;
    for (std::size_t at = from + 1; at < text_.size(); ++at) {
      if (text_[at] == '\\') {
        ++at;
      } else if (text_[at] == '"') {
        return at + 1;
      }
    }
    return std::string_view::npos;
  }
  std::size_t StringEnd() const { return StringEnd(at_); }

  /// Past the value that begins here: a string, all that its brackets hold, or a word.
  std::size_t ValueEnd() const {
    if (at_ >= text_.size()) return std::string_view::npos;
    if (text_[at_] == '"') return StringEnd();
    if (text_[at_] != '{' && text_[at_] != '[')
      return std::min(text_.find_first_of(",}] \t\n\r", at_), text_.size());
    int depth = 0;
    for (std::size_t at = at_; at < text_.size(); ++at) {
      if (text_[at] == '"') {
        at = StringEnd(at);
        if (at == std::string_view::npos) break;
        --at;
      } else if (text_[at] == '{' || text_[at] == '[') {
        ++depth;
      } else if ((text_[at] == '}' || text_[at] == ']') && --depth == 0) {
        return at + 1;
      }
    }
    return std::string_view::npos;
  }

  std::string_view text_;
  std::string broken_;
  std::size_t at_ = 0;
};

Contents Parse(const std::string& text) {
  if (text.find_first_not_of(" \t\n\r") == std::string::npos) throw std::runtime_error("empty");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    return MemberReader(text, Reason(error)).Read();
  }
  if (!json.is_object()) throw std::runtime_error("not a JSON object");
  Contents contents;
  for (const auto& [key, value] : json.items()) Take(contents, key, value);
  return contents;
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
      if (!disk_.Exists(file_)) return;
      Contents contents = Parse(disk_.Read(file_));
      for (const std::string& complaint : contents.complaints)
        Tell("in " + file_ + ", " + complaint + "; it counts as missing");
      values_ = std::move(contents.values);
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
