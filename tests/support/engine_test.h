#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_backend.h"
#include "engine/engine.h"

namespace spruce {

/// A headless engine with the real content, to which a test adds scenes of its own. A fault or an error in
/// the log fails the test, unless the test takes it.
class EngineTest : public testing::Test {
 protected:
  static EngineOptions Options();

  /// Ends any earlier launch, and starts one with an empty scene.
  void Launch(Catalogue catalogue = {}, const EngineOptions& options = Options());
  /// Has the log of the running engine kept in `lines` and checked.
  void WatchLog();
  void TearDown() override;

  /// Loads a scene, which has woken but not yet started when this returns.
  void Load(const std::string& yaml, const std::string& name = "Fixture");
  void Steps(int count = 1);
  void Pass(float seconds);

  /// The object at a path from the top of the scene.
  static Ref<Object> At(std::string_view path) { return Scenes().Root().Find(path); }
  template <class T>
  static Ref<T> At(std::string_view path) {
    return At(path)->Get<T>();
  }
  /// Calls a method as a listener in the scene would: `Call("Stage.NextBtn")`.
  static void Call(const std::string& listener);

  // Each takes one step, and a tap two.
  void Press(Vec2 screen);
  void MoveTo(Vec2 screen);
  void Release();
  void Tap(Vec2 screen);
  /// Where a world point is on the screen.
  static Vec2 OnScreen(Vec3 world);

  /// The faults and errors so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  HeadlessBackend backend;
  std::vector<std::string> lines;

 private:
  std::vector<std::string> errors_;
  std::unique_ptr<Engine> engine_;
};

/// Matches a position within a thousandth.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

}  // namespace spruce
