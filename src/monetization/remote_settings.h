#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/remote_config.h"

namespace spruce {

/// The key under which both remote configurations hold the record.
inline const std::string kAdsSettingsKey = "AdsSettings";

/// What can be tuned without a new build. The members' names are the keys of its JSON form; delays are
/// seconds.
struct AdsRemoteSettings {
  bool ShowMediationOn2GB = true;
  bool ShowInternetPopup = true;
  bool UseInAppReviewSDK = true;
  bool ShowFakeRatingPanel = true;
  bool UseAdmobSDK = true;
  bool UseAdmobAppopen = true;
  bool UseAdmobCollapsible = true;
  int NextInterstitialDelay = 10;
  int BannerRefreshRate = 10;
  int MRecRefreshRate = 10;
  int AdDelay = 30;
  int AdDelayAfterFour = 30;
  std::string levelOrder =
      "Witch,RockStar,Alexa,Hand,FatGirl,Tribe,Eye,ArmyFemale2,Feet,LadyChar,LadyCharMakeover,ArmyChar,"
      "TribeGirl,E_RockStar,SovietSoldier,ArmyFemaleAva";

  /// A missing key keeps its default. Nothing if the text is not an object, or a value does not fit its
  /// member, or it is longer than any real record.
  static std::optional<AdsRemoteSettings> FromJson(std::string_view text);
  std::string ToJson() const;
};

/// Whether a fetched text can say more than the empty record does.
constexpr bool HoldsSettings(std::string_view text) { return text.size() > 2; }

/// Fetches the settings from the remote-configuration service.
class FetchAdsRemoteSettings : public Component {
 public:
  void Initialize();
  /// Makes a fetched text the settings in force, if it is a record.
  static void ParseData(std::string_view text);

  void OnDestroy() override;

 private:
  void OnFetchCompleted(RemoteConfigService::Status response);

  bool hasInitialized = false;
};

}  // namespace spruce
