#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "monetization/ads_manager.h"
#include "monetization/helpers.h"
#include "support/services_test.h"

namespace spruce {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The facade as the boot scene has it, and short ways to see what it has done.
class MonetizationTest : public ServicesTest {
 protected:
  void SetUp() override { Launch(); }

  static AdsManager& Ads() { return *AdsManager::Instance; }
  Trace& trace() { return services->trace; }

  /// Boots with the policy accepted, and these changes to the facade's object.
  void BootWith(const std::string& changes) {
    AdConstants::AcceptPolicy();
    Load("{M: {template: monetization, with: {onAccepted: S}, override: {Ads: {" + changes + "}}}, S: {}}");
    Steps();
  }
  void BootUntilReady() {
    BootAds();
    Pass(kAdsReadySeconds);
  }
  void LeaveAndReturn() {
    backend.Inject({MachineEvent::Kind::kBackground});
    Steps();
    backend.Inject({MachineEvent::Kind::kForeground});
    Steps();
  }

  /// The requests that begin with `start`.
  std::vector<std::string> Calls(const std::string& start) {
    std::vector<std::string> calls = trace().calls;
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(start); });
    return calls;
  }
  /// The units of the full-screen ads that have been shown.
  std::vector<std::string> Shown() {
    std::vector<std::string> units;
    for (const std::string& call : trace().calls) {
      if (call.find(" show ") != call.npos) units.push_back(call.substr(call.rfind(' ') + 1));
    }
    return units;
  }
  /// The parameters of the reports of that name.
  std::vector<std::string> Reported(const std::string& name) {
    std::vector<std::string> params;
    for (const Report& report : trace().reports) {
      if (report.name == name) params.push_back(report.params);
    }
    return params;
  }
  static auto BannersShowing() {
    return std::ranges::count_if(Scenes().Roots().back()->Children(), [](const auto& kept) {
      return kept->name == "banner" && kept->ActiveSelf();
    });
  }
};

}  // namespace spruce
