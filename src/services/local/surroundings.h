#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/data.h"

namespace spruce {

struct LocalOptions {
  /// Holds `services.yaml`.
  std::string content_dir;
  /// Holds `device.json`, `remote.json` and `events.jsonl`. Empty touches no file.
  std::string data_dir;
  /// For the player, answers come from threads. Otherwise they come on the game's clock, so that a run
  /// repeats, and a trace is kept.
  bool threaded = false;
};

/// What is true of the device and its network.
struct Facts {
  bool reachable = true;
  /// Below 0, a ping fails.
  int pingMs = 30;
  int memoryMb = 4096;
  std::string language = "English";
  bool eea = false;
  /// Ads are to be had.
  bool fill = true;
};

/// The rarer ways in which the outside fails, for tests to bring about.
struct Mishaps {
  std::set<std::string> unfilled_units;
  /// How long the consent SDK takes to answer an update.
  float consent_seconds = 0.3f;
  bool consent_forms_fail = false;
  bool analytics_unavailable = false;
  /// Toasts, the Wi-Fi picker, the vibrator and the advertising id all throw.
  bool system_calls_fail = false;
};

/// One report to a measurement service.
struct Report {
  std::string service, name;
  /// JSON text.
  std::string params;

  bool operator==(const Report&) const = default;
};

/// All that has left the game, oldest first.
struct Trace {
  std::vector<Report> reports;
  /// The length of each buzz, in milliseconds.
  std::vector<std::int64_t> vibrations;
  std::vector<std::string> opened_addresses;
  std::vector<std::string> toasts;
  /// The lines of the monetization log.
  std::vector<std::string> log;
  /// Every other request, such as "mediation load <unit>".
  std::vector<std::string> calls;

  /// The name and the step of each progression event.
  std::vector<std::pair<std::string, std::string>> Progression() const;
};

/// What the stand-ins share: the facts that they answer by, their settings, and the record of what they were
/// told. Main thread only.
class Surroundings {
 public:
  /// When the events file would pass this size it becomes `events.old.jsonl`, and a new one is begun.
  static constexpr std::uintmax_t kMaxEventsBytes = 512 * 1024;

  explicit Surroundings(LocalOptions options);

  /// Takes the facts from `device.json`, if that has changed.
  void RefreshFacts();
  bool HasFill(const std::string& unit) const;
  /// A value of `services.yaml`.
  const std::string& Setting(std::string_view name) const;
  /// The JSON text of the remote configuration; nothing if it cannot be fetched.
  std::optional<std::string> FetchRemote() const;

  /// Adds to one of the trace's lists, where a trace is kept.
  template <class T>
  void Note(std::vector<T> Trace::*list, std::type_identity_t<T> entry) {
    if (!options.threaded) (trace.*list).push_back(std::move(entry));
  }
  void NoteCall(std::string call) { Note(&Trace::calls, std::move(call)); }
  /// Files a report. `logged_params` is the JSON that stands for its parameters in the events file.
  void Record(Report report, const std::string& logged_params);

  const LocalOptions options;
  Facts facts;
  Mishaps mishaps;
  Trace trace;
  /// What the remote configurations serve when there is no `remote.json`.
  std::string remote = "{}";
  /// A JSON object of records, whose members are laid over those of the records of the same names in what is
  /// served, so that a test run can set a few of them and leave `remote.json` as it is. "{}" changes nothing.
  std::string remote_over = "{}";

 private:
  /// A file of the data folder, as read.
  struct DataText {
    /// Nothing if there is no such file.
    std::optional<std::string> text;
    /// Why the file is not to be used, such as "is not a regular file"; empty if it may be.
    std::string refusal;
  };

  DataText ReadDataFile(std::string_view name) const;
  void AppendEvent(const std::string& line) const;

  Data settings_;
  std::optional<std::string> facts_text_;
};

}  // namespace spruce
