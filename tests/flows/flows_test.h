#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "flows/catalogue.h"
#include "flows/flags.h"
#include "shell/shell_test.h"
#include "stages/common/catalogue.h"

namespace spruce {

/// A component for a test scene. Each word of `parts` is a field that gets a sprite of that name.
struct Piece {
  std::string type, parts, fields;
};

/// The real shell, and scenes with the real finish screen, a flow object `Flow` and a component `Subject`.
class FlowsTest : public ShellTest {
 protected:
  void SetUp() override {
    Catalogue catalogue;
    RegisterShell(catalogue);
    RegisterStageCommon(catalogue);
    RegisterFlows(catalogue);
    Launch(std::move(catalogue));
    Boot();
    Prefs().SetInt("RateUs", 1);
  }

  static std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
  }

  /// Loads and starts a scene whose character is "Her", with only these flags raised. The subject is left
  /// switched off.
  void Stage(const std::string& scene, Piece flow, const Piece& subject = {"Relay"},
             const std::string& flags = "") {
    for (const std::string& flag : raised_) Prefs().SetInt(flag, 0);
    raised_ = Words(flags);
    for (const std::string& flag : raised_) RaiseFlag(flag);

    const bool close_up = flow.type.starts_with("Eye_") || flow.type == "MonaLisaObj";
    flow.fields =
        "_cam: Camera, BeforeImg: BeforeImg, CompBtns: [CompBtns/*], RateUsPanel: RateUsPanel, " +
        std::string(close_up ? "BgCanvas: BgCanvas, " : "BgImg: Backdrop, FinalBg: rooms/witch/final, ") +
        flow.fields;
    std::string yaml = Chrome("Her") + "Finish: {template: ui/finish, with: {name: witch}}\n";
    yaml += fmt::format("Flow: {{{}}}\nSubject: {{active: false, {}}}\n", Written(flow), Written(subject));
    parts_ = Words(flow.parts + " " + subject.parts);
    for (const std::string& part : parts_)
      yaml += fmt::format("{}: {{active: {}, sprite: effects/dot}}\n", part, parts_start_shown);
    // A table of cases runs long enough for an ad to fall due.
    Overlay().timer = 0;
    Load(yaml, scene);
    Steps();
  }

  /// Switches the subject on, and calls its methods a second apart.
  void Play(const std::string& methods = "") {
    At("Subject")->SetActive(true);
    Pass(1);
    for (const std::string& method : Words(methods)) {
      Call("Subject." + method);
      Pass(1);
    }
  }

  /// The parts that are switched on, and "Finish" if the finish screen is.
  std::string Shown() const {
    std::string shown;
    for (const std::string& part : parts_) {
      if (At(part)->ActiveSelf()) shown += " " + part;
    }
    if (At("Finish/BeforeImg")->ActiveSelf()) shown += " Finish";
    return shown.erase(0, 1);
  }

  /// The camera's size and height.
  static Vec2 View() { return {Camera::Main()->size, Camera::Main()->object().LocalPosition().y}; }

  bool parts_start_shown = false;

 private:
  static std::string Written(const Piece& piece) {
    std::string text = piece.type + ": {";
    for (const std::string& part : Words(piece.parts)) text += fmt::format("{0}: {0}, ", part);
    return text + piece.fields + "}";
  }

  std::vector<std::string> parts_, raised_;
};

}  // namespace spruce
