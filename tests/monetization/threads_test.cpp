/*
 * Checks that work handed over by other threads runs on the main thread, in order, and does not
 * outlive its launch. The test's own thread is the main one, and the queued actions run while it
 * calls Steps. Timing across real threads is not fixed, so tests either join the senders or step
 * until a condition holds.
 */
#include <array>
#include <chrono>
#include <thread>

#include "monetization/monetization_test.h"
#include "monetization/thread_dispatcher.h"

namespace spruce {
namespace {

class ThreadsTest : public MonetizationTest {
 protected:
  /// Steps, leaving the other threads room, until something holds; gives up only long after it should.
  bool Eventually(const std::function<bool()>& holds) {
    // At 100 microseconds or more a round, giving up takes at least ten seconds.
    for (int i = 0; i < 100000 && !holds(); ++i) {
      Steps();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return holds();
  }
};

TEST_F(ThreadsTest, EveryActionFromEveryThreadRunsOnTheMainOneInOrder) {
  constexpr int kEach = 500;
  ThreadDispatcher::Initialize();
  const auto main_thread = std::this_thread::get_id();
  std::array<int, 4> counts{};
  {
    // Leaving the block joins the senders, so everything has been queued before the last Steps
    // below.
    std::vector<std::jthread> senders;
    for (int& count : counts) {
      const auto arrive = OnMainThread(Scenes().Root(), [&](int number) {
        EXPECT_EQ(std::this_thread::get_id(), main_thread);
        // The order is checked for each sender by itself: its third action must carry 2. The
        // counts need no lock, as they are touched on the main thread only.
        EXPECT_EQ(number, count++);
      });
      senders.emplace_back([arrive] {
        for (int number = 0; number < kEach; ++number) arrive(number);
      });
    }
    Steps(100);
  }
  Steps();
  EXPECT_THAT(counts, testing::Each(kEach));
}

TEST_F(ThreadsTest, OnePassSurvivesAThrowAndRunsWhatIsEnqueuedMeanwhile) {
  ThreadDispatcher::Initialize();
  int runs = 0;
  const auto pass = [&] {
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("oops"); });
    ThreadDispatcher::Enqueue({});
    ThreadDispatcher::Enqueue([] { throw 7; });
    // The inner action must run in the same pass. If it waited for the next one, the second pass
    // would leave its own behind and `runs` would end at 1.
    ThreadDispatcher::Enqueue([&] { ThreadDispatcher::Enqueue([&] { ++runs; }); });
    Steps();
  };
  pass();
  AdConstants::EnableLogs();
  pass();
  EXPECT_EQ(runs, 2);
  EXPECT_THAT(Reported("error"),
              ElementsAre(R"({"text":"Dispatcher","exception":"oops"})",
                          R"({"text":"Dispatcher","exception":"a throw that is not a std::exception"})"));
  EXPECT_THAT(trace().log, Contains("Dispatcher : Message = oops").Times(1));
  EXPECT_THAT(trace().log, Contains("Dispatcher : Message = a throw that is not a std::exception").Times(1));
  TakeErrors();
}

TEST_F(ThreadsTest, TheThreadedServicesPayARewardLikeTheOthers) {
  threaded = true;
  Launch();
  BootAds();
  ASSERT_TRUE(Eventually([] { return Ads().HasRewarded(); }));
  bool paid = false;
  Ads().ShowRewarded([&] { paid = true; }, "Test");
  Pass(3);
  CloseAd();
  EXPECT_TRUE(Eventually([&] { return paid; }));
}

TEST_F(ThreadsTest, QuittingWithAnswersInFlightLeavesNothingForTheNextLaunch) {
  // Quits after 18, 38 and so on up to 258 steps, to catch the start-up at different stages.
  for (int steps = 18; steps < 260; steps += 20) {
    threaded = true;
    Launch();
    // Differs from the default of 30, so a late answer that reached the next launch would show
    // there.
    services->remote = R"({"AdsSettings":{"AdDelay":1}})";
    BootAds();
    Ads().ShowBanner();
    Steps(steps);
    Engine::Current().suspended = true;
    Steps(20);

    threaded = false;
    Launch();
    BootIdleAds();
    Steps(2);
    EXPECT_THAT(trace().calls, IsEmpty());
    EXPECT_THAT(trace().reports, IsEmpty());
    EXPECT_EQ(AdsManager::RemoteSettings().AdDelay, 30);
  }
}

}  // namespace
}  // namespace spruce
