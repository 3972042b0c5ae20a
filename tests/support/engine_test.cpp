/*
 * Runs an engine for a test and drives it frame by frame with pointer input from the backend.
 * Launch replaces the engine and starts recording its log; TearDown drops the engine and fails the
 * test if errors were logged. Loading and pointer helpers each end with a step, so their effect
 * can be checked at once.
 */
#include "support/engine_test.h"

#include <cmath>

namespace spruce {

EngineOptions EngineTest::Options() {
  return {.content_dir = SPRUCE_CONTENT_DIR, .asset_dir = SPRUCE_ASSET_DIR, .seed = 1};
}

void EngineTest::Launch(Catalogue catalogue, const EngineOptions& options) {
  // The old engine goes first, so that two never exist at once.
  engine_.reset();
  engine_ = std::make_unique<Engine>(backend, std::move(catalogue), options);
  WatchLog();
}

void EngineTest::WatchLog() {
  Log().listener = [this](Logger::Level level, std::string_view text) {
    lines.emplace_back(text);
    if (level >= Logger::Level::kError) errors_.emplace_back(text);
  };
}

void EngineTest::TearDown() {
  engine_.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::Load(const std::string& yaml, const std::string& name) {
  Assets().AddDocument("scenes/" + name, yaml);
  Scenes().Load(name);
  Steps();
}

void EngineTest::Steps(int count) {
  while (count-- > 0) Engine::Current().Step();
}

// Rounds, because truncating would lose a frame when the quotient falls just below a whole number.
void EngineTest::Pass(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

void EngineTest::Call(const std::string& listener) {
  const Data data{.kind = Data::Kind::kText, .text = listener, .file = std::make_shared<std::string>("test")};
  Value{data, Scenes().Root()}.As<Event>().Raise();
}

void EngineTest::Press(Vec2 screen) {
  backend.Press(screen);
  Steps();
}

void EngineTest::MoveTo(Vec2 screen) {
  backend.Move(screen);
  Steps();
}

void EngineTest::Release() {
  backend.Release(Pointer().Position());
  Steps();
}

void EngineTest::Tap(Vec2 screen) {
  Press(screen);
  Release();
}

Vec2 EngineTest::OnScreen(Vec3 world) { return Apply(Camera::Main()->WorldToScreen(), world); }

}  // namespace spruce
