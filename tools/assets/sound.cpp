/*
 * Makes a sound from a recipe by running sox once for each voice. Every line records a named voice
 * into a scratch folder, where later lines can mix it or add effects. The voice of the last line
 * is the result, which is converted to a 16-bit WAV and measured for its index entry. The scratch
 * folder goes with the studio.
 */
#include "assets/sound.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "assets/files.h"

namespace spruce::assets {
namespace {

using Words = std::vector<std::string>;

Words Split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

void Append(Words& words, const Words& more) { words.insert(words.end(), more.begin(), more.end()); }

/// Returns what sox prints. A warning is an error: it means that samples were clipped.
std::string Sox(Words arguments) {
  arguments.insert(arguments.begin(), "sox");
  // sox gets pointers into `arguments`, closed by a null, so the strings must not change until the
  // call is over.
  std::vector<char*> command;
  for (std::string& argument : arguments) command.push_back(argument.data());
  command.push_back(nullptr);
  char *output = nullptr, *complaints = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                    &complaints, &status, nullptr))
    throw std::runtime_error("sox cannot be started");
  // Takes over both buffers before anything below can throw.
  const std::unique_ptr<char, decltype(&g_free)> owned[] = {{output, g_free}, {complaints, g_free}};
  if (status != 0 || *complaints) throw std::runtime_error(g_strstrip(complaints));
  return output;
}

/// Makes the voices of one recipe, each into a file of its own.
class Studio {
 public:
  /// Takes `name = effects` or `name = voice + voice | effects`.
  void Record(const Words& line) {
    if (line.size() < 3 || line[1] != "=") throw std::runtime_error("expected 'name = ...'");
    if (fs::exists(FileOf(line[0]))) throw std::runtime_error(fmt::format("'{}' is used twice", line[0]));
    const auto bar = std::ranges::find(line, "|");
    // Without a bar the effects have nothing to work on but silence, so they must begin with
    // `synth`. A mix thus needs its bar: "high = low | pad 0.05" reads the file of `low`, writes
    // that of `high` and applies `pad 0.05`.
    const bool from_silence = bar == line.end();
    Words arguments{"-R"};  // The same noise on every run.
    Append(arguments, from_silence ? Split("-r 44100 -c 1 -n") : Mix({line.begin() + 2, bar}));
    // Voices are kept at 32 bits, and only the finished sound comes down to 16.
    Append(arguments, {"-b", "32", last_ = FileOf(line[0])});
    Append(arguments, {from_silence ? line.begin() + 2 : bar + 1, line.end()});
    if (from_silence && line[2] != "synth") throw std::runtime_error("a new voice starts with 'synth'");
    Sox(arguments);
  }

  Product Finish() const {
    if (last_.empty()) throw std::runtime_error("the recipe is empty");
    // Voice files end in ".wav", so this name cannot clash with one. Without an ending, sox has to
    // be told the type.
    const fs::path file = folder_ / "finished";
    Sox({"--no-dither", last_, "-b", "16", "-t", "wav", file});
    // sox prints the length in seconds, which becomes the index entry.
    return {ReadFile(file), std::stod(Sox({"--info", "-D", file}))};
  }

 private:
  fs::path FileOf(const std::string& voice) const { return folder_ / (voice + ".wav"); }

  Words Mix(Words voices) const {
    std::erase(voices, "+");
    // sox mixes two inputs or more, so a single voice is passed as a plain input.
    Words inputs = voices.size() > 1 ? Words{"--combine", "mix"} : Words{};
    for (const std::string& voice : voices) {
      if (!fs::exists(FileOf(voice))) throw std::runtime_error(fmt::format("there is no voice '{}'", voice));
      inputs.push_back(FileOf(voice));
    }
    return inputs;
  }

  ScratchFolder folder_;
  fs::path last_;
};

}  // namespace

Product MakeSound(const std::string& recipe) {
  Studio studio;
  std::istringstream lines(recipe);
  // Blank lines and comments are skipped but still counted, so an error gives the line as an
  // editor shows it.
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    const Words words = Split(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      studio.Record(words);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return studio.Finish();
}

}  // namespace spruce::assets
