/*
 * Follows the consent step from the form to the ad networks, and checks what is stored, reported
 * and passed on. The tests set the region, the delays and the failures before the step begins,
 * then answer its form or let it time out. Flags reads the stored decision, while the trace shows
 * what the SDKs were told. Later tests reopen the choice through the privacy options of the
 * AdsTest scene.
 */
#include "monetization/monetization_test.h"

namespace spruce {
namespace {

class ConsentTest : public MonetizationTest {
 protected:
  /// In the EEA, and personalised.
  static std::pair<bool, bool> Flags() {
    return {AdmobConsentController::isEurArea(), AdmobConsentController::isPersonalized()};
  }
  // The region must be set before the boot. A second later the form is open and waits for an
  // answer.
  void BootToForm() {
    services->facts.eea = true;
    BootAds();
    Pass(1);
  }
  void OpenTestSceneWithConsent() {
    BootToForm();
    TapOn(Kept("consent-form/Agree"));
    Pass(kAdsReadySeconds);
    Scenes().Load("AdsTest");
    Steps(2);
  }
};

TEST_F(ConsentTest, ThePurposesDecideAndEverySdkIsTold) {
  struct Case {
    const char* purposes;
    int gdpr;
    bool personalized;
  };
  // Digits count from the left. Losing 5, 6 and 8 together costs nothing, but losing 1, 4, 7, 9 or
  // 10 alone ends personalisation, as does a string that is too short or empty.
  for (const Case& c : {Case{"1111111111", 1, true},
                        {"1111001011", 0, true},
                        {"1111110111", 1, false},
                        {"0111111111", 1, false},
                        {"1110111111", 2, false},
                        {"1111111101", 1, false},
                        {"1111111110", 1, false},
                        {"111111111", 1, false},
                        {"", 1, false}}) {
    SCOPED_TRACE(c.purposes);
    Launch();
    BootToForm();
    // The click stores the form's own answer, and this replaces it before the controller looks.
    Kept("consent-form/Agree")->Get<Button>()->on_click.Raise();
    Prefs().SetString(kTcfPurposeConsents, c.purposes);
    Prefs().SetInt(kTcfGdprApplies, c.gdpr);
    Pass(kAdsReadySeconds);

    // Only a stored 1 counts as the EEA; both 0 and 2 are reported as "0".
    const std::string eea = c.gdpr == 1 ? "1" : "0", shared = c.personalized ? "1" : "0";
    EXPECT_THAT(Reported("sharing"),
                ElementsAre(R"({"google_dma":{"eea":")" + eea + R"(","ad_personalization":")" + shared +
                            R"(","ad_user_data":")" + shared + R"("}})"));
    EXPECT_THAT(Reported("consent"), ElementsAre(Not(HasSubstr(c.personalized ? "denied" : "granted"))));
    EXPECT_THAT(Calls("mediation consent"), ElementsAre(HasSubstr(c.personalized ? "true" : "false")));
    EXPECT_THAT(Calls("ads load"), testing::Each(HasSubstr(c.personalized ? "npa=0" : "npa=1")));
  }
}

TEST_F(ConsentTest, EveryEndOfTheStepLetsTheStartUpGoOn) {
  struct Case {
    std::function<void()> arrange;
    // Seconds from Initialize_AdNetworks until the step ends, checked 0.1 s to either side.
    float ends_at;
    bool personalized;
    const char* logged;
  };
  // A failed update or form leaves ads personalised, but a time-out does not. The last case ends
  // at 10.3 s, which fits a ten-second wait after the 0.3 s that the information takes in the
  // first case.
  const Case cases[] = {
      {[] {}, 0.3f, true, "Consent is gathered with status : NotRequired"},
      {[&] { Ads().Invoke(0.1f, [&] { services->facts.reachable = false; }); }, 0.3f, true,
       "Consent UpdateError : "},
      {[&] { services->facts.eea = services->mishaps.consent_forms_fail = true; }, 0.6f, true,
       "Consent ShowError : "},
      {[&] { services->mishaps.consent_seconds = 99; }, 5, false,
       "Failed to get consent info within 5 seconds."},
      {[&] { services->facts.eea = true; }, 10.3f, false, "Failed to get consent info within 10 seconds."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    Launch();
    // The facade has to exist before `arrange` runs, since one case schedules its loss of network
    // on it, and the networks must not have started yet.
    BootIdleAds();
    c.arrange();
    Ads().Initialize_AdNetworks();
    Pass(c.ends_at - 0.1f);
    EXPECT_THAT(Reported("sharing"), IsEmpty());
    Pass(0.2f);
    EXPECT_EQ(Reported("sharing").size(), 1);
    EXPECT_TRUE(AdmobConsentController::CanInitializeAds());
    // The first flag stays false even where `eea` is set, as no form has been answered.
    EXPECT_EQ(Flags(), std::pair(false, c.personalized));
    EXPECT_THAT(trace().log, Contains(HasSubstr(c.logged)));
  }
}

TEST_F(ConsentTest, ALaterLaunchDoesNotWait) {
  Prefs().SetInt("UMP_initializeAds", 1);
  // With an answer 99 s away, the report right after the boot can come only from the stored
  // preference.
  services->mishaps.consent_seconds = 99;
  BootAds();
  EXPECT_EQ(Reported("sharing").size(), 1);
}

TEST_F(ConsentTest, AnAnswerAfterTheTimeOutIsStillStored) {
  BootToForm();
  // Twelve seconds in all, past the 10.3 s at which an unanswered form is given up. The form
  // itself stays open.
  Pass(11);
  EXPECT_EQ(Flags(), std::pair(false, false));
  TapOn(Kept("consent-form/Agree"));
  EXPECT_EQ(Flags(), std::pair(true, true));
}

TEST_F(ConsentTest, ThePrivacyOptionsChangeTheDecisionUnlessTheirFormFails) {
  OpenTestSceneWithConsent();
  services->mishaps.consent_forms_fail = true;
  TapOn(At("Tester/Buttons/Options"));
  EXPECT_TRUE(At("Tester/Waiting")->ActiveSelf());
  Pass(1);
  EXPECT_FALSE(At("Tester/Waiting")->ActiveSelf());
  EXPECT_THAT(trace().log, Contains(HasSubstr("Failed to show privacy options with error : ")));

  services->mishaps.consent_forms_fail = false;
  TapOn(At("Tester/Buttons/Options"));
  Pass(1);
  TapOn(Kept("privacy-options/Decline"));
  EXPECT_EQ(Flags(), std::pair(true, false));
  // The first report is from the start-up form and the second from Decline; the failed form
  // between them added none.
  EXPECT_THAT(Reported("consent"), ElementsAre(HasSubstr("granted"), HasSubstr("denied")));
}

TEST_F(ConsentTest, APrivacyChoiceAppliesAfterItsScreenHasGone) {
  OpenTestSceneWithConsent();
  TapOn(At("Tester/Buttons/Options"));
  // Replaces the scene that asked for the options before their form appears, so the answer must
  // not depend on it.
  Load("Level: {}", "Level");
  Pass(1);
  TapOn(Kept("privacy-options/Decline"));
  EXPECT_THAT(Reported("consent"), ElementsAre(HasSubstr("granted"), HasSubstr("denied")));
}

TEST_F(ConsentTest, ThePrivacyOptionsAreNotOfferedOutsideTheEea) {
  BootUntilReady();
  Scenes().Load("AdsTest");
  Steps(2);
  EXPECT_FALSE(At("Tester/Buttons/Options")->ActiveSelf());
}

}  // namespace
}  // namespace spruce
