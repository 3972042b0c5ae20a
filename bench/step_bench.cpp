// What a step of a busy scene costs against drawing it. `step/draw %` should be 5 at most.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "backend/headless/headless_backend.h"
#include "backend/sdl/photographer.h"

namespace spruce {
namespace {

constexpr int kSprites = 500, kColumns = 20, kTweens = 50, kRoutines = 20;

constexpr char kStage[] = R"(
Camera: {pos: [0, 0, -10], Camera: {size: 6.4}}
Room: {sprite: rooms/witch/room, order: -1}
)";

/// Turns its object from a routine that wakes on every step.
class Spinner : public Component {
 public:
  void Start() override { Run(Spin()); }

 private:
  Routine Spin() {
    for (;;) {
      object().SetLocalAngle(object().LocalAngle() + 3);
      // Gives control back until the next step; without it the loop would never end.
      co_await NextFrame();
    }
  }
};

void Populate(Object& root) {
  const Sprite sprite = Assets().FindSprite("characters/witch/nose");
  for (int i = 0; i < kSprites; ++i) {
    Object& object = root.AddChild("Sprite");
    object.Add<SpriteRenderer>().sprite = sprite;
    // Brings every sprite to a height of 0.5, whatever the size of its picture.
    object.SetLocalScale(Vec3(0.5f / sprite->rect.Size().y));
    // Fills rows of 20 from the bottom left by integer division: sprite 27 is column 7 of row 1,
    // at x -0.82 and y -5.32.
    object.SetLocalPosition({i % kColumns * 0.34f - 3.2f, i / kColumns * 0.48f - 5.8f, 0});
    // The tweens go to the first 50 sprites and the routines to the last 20, so no sprite has
    // both.
    if (i < kTweens) MoveLocalY(object, 0, 1).Yoyo(kForever);
    if (i >= kSprites - kRoutines) object.Add<Spinner>();
  }
}

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BusyScene(benchmark::State& state) {
  Photographer screen;
  HeadlessBackend backend;
  Game game(backend, {});
  Assets().AddDocument("scenes/Busy", kStage);
  Scenes().Load("Busy");
  // The scene has to be loaded by a step before its root can be filled.
  game.engine.Step();
  Populate(Scenes().Root());
  // Draws once outside the timing, so that the work of a first frame does not count. The
  // photographer draws because the headless backend does nothing on Draw.
  screen.Draw(ComposeFrame());

  double stepping = 0, drawing = 0;
  for (auto _ : state) {
    stepping += Milliseconds([&] { game.engine.Step(); });
    drawing += Milliseconds([&] { screen.Draw(ComposeFrame()); });
  }
  state.counters["step ms"] = {stepping, benchmark::Counter::kAvgIterations};
  state.counters["draw ms"] = {drawing, benchmark::Counter::kAvgIterations};
  // The ratio of the totals, so one odd iteration weighs little among the 600.
  state.counters["step/draw %"] = 100 * stepping / drawing;
  state.counters["coverage"] = screen.Coverage(ComposeFrame());
}
BENCHMARK(BusyScene)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spruce
