#include "services/local/surroundings.h"

#include <fmt/format.h>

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
  std::optional<std::string> text = ReadDataFile("device.json");
  if (text == facts_text_) return;
  facts_text_ = std::move(text);
  Facts read;
  const JsonFields fields{
      {"reachable", &read.reachable}, {"pingMs", &read.pingMs}, {"memoryMb", &read.memoryMb},
      {"language", &read.language},   {"eea", &read.eea},       {"fill", &read.fill}};
  // A file that is broken, caught half written or too long changes nothing.
  const std::string& given = facts_text_.value_or("{}");
  if (given.size() <= kMostRemoteBytes && ReadJson(given, fields)) facts = read;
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
  const std::string text = ReadDataFile("remote.json").value_or(remote);
  if (text.size() > kMostRemoteBytes) {
    Log().Error(fmt::format("remote.json is longer than {} bytes, and is refused", kMostRemoteBytes));
    return std::nullopt;
  }
  if (!facts.reachable || !IsShallowJson(text)) return std::nullopt;
  return text;
}

void Surroundings::Record(Report report, const std::string& logged_params) {
  if (!options.data_dir.empty()) {
    AppendEvent(fmt::format("{{\"service\":{},\"name\":{},\"params\":{}}}\n", JsonQuoted(report.service),
                            JsonQuoted(report.name), logged_params));
  }
  Note(&Trace::reports, std::move(report));
}

std::optional<std::string> Surroundings::ReadDataFile(std::string_view name) const {
  if (options.data_dir.empty()) return std::nullopt;
  std::ifstream file(fs::path(options.data_dir) / name, std::ios::binary);
  if (!file) return std::nullopt;
  // A byte past the bound tells a file that is too long, without reading the rest of it.
  std::string text(kMostRemoteBytes + 1, '\0');
  file.read(text.data(), std::ssize(text));
  text.resize(file.gcount());
  return text;
}

void Surroundings::AppendEvent(const std::string& line) const {
  // As with the real services, a report that cannot be filed is lost and the game goes on.
  std::error_code error;
  const fs::path folder = options.data_dir, path = folder / "events.jsonl";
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
