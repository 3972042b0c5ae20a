/*
 * Turns a content folder into an output folder of sprites and sounds, redoing only what has
 * changed. Sources are planned into assets in parallel, those that the ledger shows to be current
 * are set aside, and the rest are installed from the cache or made. What is then in place decides
 * the ledger, the indexes and which old files are removed. Each parallel stage ends before the
 * next step begins, so the mutex is needed only within those stages.
 */
#include "assets/build.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "assets/files.h"
#include "assets/sound.h"
#include "assets/sprite.h"

namespace spruce::assets {
namespace {

using nlohmann::json;

/// Part of every hash. Raise it when the same source comes to give a different asset.
constexpr int kEdition = 2;

// The digest is compared with the ledger and also names the files in the cache, so assets with
// equal sources share one cached product.
std::string Hash(std::string_view source) {
  const std::string text = fmt::format("{} {}", kEdition, source);
  const std::unique_ptr<char, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)), g_free);
  return digest.get();
}

/// A discarded value if the file is missing or damaged.
json ReadJson(const fs::path& file) {
  return json::parse(fs::exists(file) ? ReadFile(file) : "", nullptr, false);
}

// The workers draw indexes from one counter until the items run out. Leaving the function joins
// them, and as `workers` is destroyed before `next`, the counter outlives its users. An exception
// that escaped `work` would end the program, so callers wrap it in `Try`.
template <class Item, class Work>
void InParallel(const std::vector<Item>& items, const Work& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned count = std::max(std::thread::hardware_concurrency(), 1u); count > 0; --count)
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < items.size(); index = next++) work(items[index]);
    });
}

/// One file of the output, and how to make it.
struct Asset {
  /// Names its source in an error.
  std::string origin;
  /// Within the output folder.
  fs::path file;
  std::string hash;
  // Runs only when the cache lacks the asset. It holds its own copy of the source, because the
  // text read while planning is gone by then.
  std::function<Product()> make;
};

/// One run of the build. The output's ledger records the hash and the entry of each file that is in place.
class Builder {
 public:
  explicit Builder(const Folders& folders) : folders_(folders), ledger_(ReadJson(LedgerFile())) {}

  Report Run() {
    InParallel(FilesBelow(folders_.content),
               [&](const fs::path& source) { Try(source, [&] { Plan(source); }); });
    // The test has a side effect: a current asset moves into `in_place_`, and what stays in
    // `assets_` has to be installed.
    std::erase_if(assets_, [&](const Asset& asset) { return KeepIfCurrent(asset); });
    // A run that is cut short must not leave the ledger vouching for files that it has replaced.
    WriteLedger();
    InParallel(assets_, [&](const Asset& asset) { Try(asset.origin, [&] { Install(asset); }); });
    WriteLedger();
    RemoveAllBut(WriteIndexes());
    // Threads finish in varying order, so sorting keeps the report the same from run to run.
    std::ranges::sort(report_.errors);
    return report_;
  }

 private:
  fs::path LedgerFile() const { return folders_.output / "ledger.json"; }

  // Turns an exception into an entry of the report. A failed asset never reaches `in_place_`, so
  // its old file is removed at the end and the next run tries it again.
  void Try(const std::string& origin, const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      const std::scoped_lock lock(mutex_);
      report_.errors.push_back(fmt::format("{}: {}", origin, error.what()));
    }
  }

  void Plan(const fs::path& source) {
    const fs::path name = source.lexically_relative(folders_.content).replace_extension();
    if (source.extension() == ".svg") {
      // The whole document is split before its first layer is added, so a fault in one layer holds
      // back all layers of that document.
      for (const Layer& layer : SplitIntoLayers(ReadFile(source)))
        Add({fmt::format("{}: layer '{}'", source.string(), layer.id), name / (layer.id + ".sprite"),
             Hash(layer.svg), [layer] { return MakeSprite(layer); }});
    } else if (source.extension() == ".sox") {
      const std::string recipe = ReadFile(source);
      Add({source, name.string() + ".wav", Hash(recipe), [recipe] { return MakeSound(recipe); }});
    }
  }

  void Add(Asset asset) {
    const std::scoped_lock lock(mutex_);
    assets_.push_back(std::move(asset));
  }

  bool KeepIfCurrent(const Asset& asset) {
    // A missing or damaged ledger was read as a discarded value, in which nothing is found, so
    // every asset is then installed again.
    const auto record = ledger_.find(asset.file.string());
    if (record == ledger_.end() || record->at("hash") != asset.hash ||
        !fs::exists(folders_.output / asset.file))
      return false;
    in_place_[asset.file] = *record;
    return true;
  }

  void Install(const Asset& asset) {
    const fs::path bytes_file = folders_.cache / (asset.hash + asset.file.extension().string());
    const fs::path entry_file = folders_.cache / (asset.hash + ".json");
    Product product{.entry = ReadJson(entry_file)};
    // Both files have to be there, so a run cut short between the two cache writes just leads to
    // the asset being made again.
    const bool cached = !product.entry.is_discarded() && fs::exists(bytes_file);
    if (cached) {
      product.bytes = ReadFile(bytes_file);
    } else {
      product = asset.make();
      WriteFile(bytes_file, product.bytes);
      WriteFile(entry_file, product.entry.dump());
    }
    WriteFile(folders_.output / asset.file, product.bytes);
    const std::scoped_lock lock(mutex_);
    report_.made += !cached;
    in_place_[asset.file] = {{"hash", asset.hash}, {"entry", product.entry}};
  }

  // Leaves a file with the same text untouched, so its modification time changes only with its
  // content.
  static void Update(const fs::path& file, const json& value) {
    const std::string text = value.dump();
    if (!fs::exists(file) || ReadFile(file) != text) WriteFile(file, text);
  }

  void WriteLedger() const { Update(LedgerFile(), in_place_); }

  /// Returns every file that belongs in the output.
  std::set<fs::path> WriteIndexes() const {
    std::set<fs::path> wanted;
    // The index of sounds is there from the start, so it is written even when there are no sounds.
    std::map<fs::path, json> indexes{{folders_.output / "sounds/index.json", json::object()}};
    for (const auto& [name, record] : in_place_) {
      const fs::path file = folders_.output / name;
      // The entry of `art/kit/doc/bar.sprite` goes under "bar" in `art/kit/doc/index.json`.
      indexes[file.parent_path() / "index.json"][file.stem().string()] = record.at("entry");
      wanted.insert(file);
    }
    for (const auto& [file, index] : indexes) {
      Update(file, index);
      wanted.insert(file);
    }
    return wanted;
  }

  void RemoveAllBut(const std::set<fs::path>& wanted) const {
    for (const char* kind : {"art", "sounds"}) {
      for (fs::path stale : FilesBelow(folders_.output / kind)) {
        if (wanted.contains(stale)) continue;
        // Removing the last file of a folder removes the folder too, and so on upwards. The climb
        // ends at the output folder at the latest, because the ledger lies there.
        do {
          fs::remove(stale);
          stale = stale.parent_path();
        } while (fs::is_empty(stale));
      }
    }
  }

  // Has to stay ahead of `ledger_`, whose initializer reads the path of the ledger from it.
  const Folders& folders_;
  const json ledger_;
  // Guards `assets_`, `in_place_` and `report_` while workers run.
  std::mutex mutex_;
  std::vector<Asset> assets_;
  std::map<std::string, json> in_place_;
  Report report_;
};

}  // namespace

Report Build(const Folders& folders) { return Builder(folders).Run(); }

}  // namespace spruce::assets
