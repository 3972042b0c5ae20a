/*
 * Ties each monetization component type to the text name by which a scene can ask for it.
 * Everything happens in one function, which only fills the catalogue it is given.
 */
#include "monetization/catalogue.h"

#include "monetization/ads_manager.h"
#include "monetization/event_system.h"
#include "monetization/policy_gate.h"
#include "monetization/test_ads.h"

namespace spruce {

void RegisterMonetization(Catalogue& catalogue) {
  // The string, not the C++ type, is what scenes refer to. A class can be renamed freely while its
  // string stays, but a changed string no longer matches the scenes that use it.
  catalogue.Add<AdsManager>("AdsManager");
  catalogue.Add<AdNetworkAdmob>("AdNetworkAdmob");
  catalogue.Add<AdNetworkAppLovin>("AdNetworkAppLovin");
  catalogue.Add<AdmobConsentController>("AdmobConsentController");
  catalogue.Add<ConsentPreferences>("ConsentPreferences");
  catalogue.Add<FetchAdsRemoteSettings>("FetchAdsRemoteSettings");
  catalogue.Add<InternetConnectivity>("InternetConnectivity");
  catalogue.Add<InternetPanelManager>("InternetPanelManager");
  catalogue.Add<NoInternetPanel>("NoInternetPanel");
  catalogue.Add<EventSystem>("EventSystem");
  catalogue.Add<StandaloneInputModule>("StandaloneInputModule");
  catalogue.Add<EventSystemEnabler>("EventSystemEnabler");
  catalogue.Add<SplashManager>("SplashManager");
  catalogue.Add<SplashLoadingDummy>("SplashLoadingDummy");
  catalogue.Add<SplashPolicyPanel>("SplashPolicyPanel");
  catalogue.Add<PrivacyPolicyBtn>("PrivacyPolicyBtn");
  catalogue.Add<AppOpenStandby>("AppOpenStandby");
  catalogue.Add<TestAds>("TestAds");
}

}  // namespace spruce
