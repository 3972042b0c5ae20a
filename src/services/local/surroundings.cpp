#include "services/local/surroundings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"
#include "services/json.h"

namespace spruce {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The configuration with the members of each record of `over` laid over its own. A record may be a JSON
/// object or the text of one; one that is neither, or missing, is taken as empty.
std::string LaidOver(const std::string& configuration, const std::string& over) {
  const auto records = nlohmann::json::parse(over);
  auto served = nlohmann::json::parse(configuration);
  if (records.empty() || !served.is_object()) return configuration;
  for (const auto& [name, members] : records.items()) {
    nlohmann::json& record = served[name];
    if (record.is_string() && IsShallowJson(record.get<std::string>()))
      record = nlohmann::json::parse(record.get<std::string>());
    if (!record.is_object()) record = nlohmann::json::object();
    record.update(members);
  }
  return served.dump();
}

Data ReadSettings(const fs::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw ContentError("cannot read " + path.string());
  return Data::Parse(*text, path);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Trace::Progression() const {
  std::vector<std::pair<std::string, std::string>> events;
  for (const Report& report : reports) {
    if (report.name != "GameData") continue;
    const auto params = nlohmann::json::parse(report.params);
    if (!params.contains("Progression")) continue;
    for (const auto& [name, step] : params["Progression"].items()) events.emplace_back(name, step);
  }
  return events;
}

Surroundings::Surroundings(LocalOptions given)
    : options(std::move(given)), settings_(ReadSettings(fs::path(options.content_dir) / "services.yaml")) {
  RefreshFacts();
}

void Surroundings::RefreshFacts() {
  DataText file = ReadDataFile("device.json");
  // A file that is refused, broken or caught half written changes nothing.
  if (!file.refusal.empty() || file.text == facts_text_) return;
  facts_text_ = std::move(file.text);
  Facts read;
  const JsonFields fields{
      {"reachable", &read.reachable}, {"pingMs", &read.pingMs}, {"memoryMb", &read.memoryMb},
      {"language", &read.language},   {"eea", &read.eea},       {"fill", &read.fill}};
  const std::string& given = facts_text_.value_or("{}");
  if (ReadJson(given, fields)) facts = read;
}

bool Surroundings::HasFill(const std::string& unit) const {
  return facts.reachable && facts.fill && !unit.empty() && !mishaps.unfilled_units.contains(unit);
}

const std::string& Surroundings::Setting(std::string_view name) const {
  const Data* setting = settings_.Find(name);
  if (!setting) settings_.Fail("services", fmt::format("the setting '{}' is missing", name));
  return setting->text;
}

std::optional<std::string> Surroundings::FetchRemote() const {
  DataText read = ReadDataFile("remote.json");
  const std::string text = read.text.value_or(remote);
  if (read.refusal.empty() && text.size() > kMostRemoteBytes)
    read.refusal = fmt::format("is longer than {} bytes", kMostRemoteBytes);
  if (!read.refusal.empty()) {
    Log().Error(fmt::format("remote.json {}, and is refused", read.refusal));
    return std::nullopt;
  }
  if (!facts.reachable || !IsShallowJson(text)) return std::nullopt;
  return LaidOver(text, remote_over);
}

void Surroundings::Record(Report report, const std::string& logged_params) {
  if (!options.data_dir.empty()) {
    AppendEvent(fmt::format("{{\"service\":{},\"name\":{},\"params\":{}}}\n", JsonQuoted(report.service),
                            JsonQuoted(report.name), logged_params));
  }
  Note(&Trace::reports, std::move(report));
}

Surroundings::DataText Surroundings::ReadDataFile(std::string_view name) const {
  if (options.data_dir.empty()) return {};
  // Without waiting, for a pipe would keep the open until someone writes to it.
  const std::string path = fs::path(options.data_dir) / name;
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {};
  DataText read;
  struct stat facts {};
  if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    read.refusal = "is not a regular file";
  } else {
    // A byte past the bound tells a file that is too long, without reading the rest of it.
    std::string text(kMostRemoteBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
      const ssize_t count = ::read(file, text.data() + size, text.size() - size);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) read.refusal = "cannot be read";
      if (count <= 0) break;
      size += count;
    }
    text.resize(size);
    if (size > kMostRemoteBytes) read.refusal = fmt::format("is longer than {} bytes", kMostRemoteBytes);
    read.text = std::move(text);
  }
  close(file);
  return read;
}

void Surroundings::AppendEvent(const std::string& line) const {
  // As with the real services, a report that cannot be filed is lost and the game goes on.
  std::error_code error;
  const fs::path folder = options.data_dir, path = folder / "events.jsonl";
  // Only a regular file is written: a pipe would keep the game waiting for a reader.
  if (const fs::file_status status = fs::status(path, error);
      fs::exists(status) && !fs::is_regular_file(status))
    return;
  std::uintmax_t size = fs::file_size(path, error);
  if (error) {
    size = 0;
    fs::create_directories(folder, error);
  } else if (size + line.size() > kMaxEventsBytes) {
    fs::rename(path, folder / "events.old.jsonl", error);
    if (error) return;
    size = 0;
  }
  // On a full disk a line may go down in part. It is taken back, so that the file holds only whole lines.
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (file << line << std::flush) return;
  file.close();
  fs::resize_file(path, size, error);
}

}  // namespace spruce
