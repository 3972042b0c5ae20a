/*
 * Runs dress-up components in small staged scenes and checks which objects are shown, how the view
 * is framed and which flags are raised. A Rig holds a scene, a flow object and the component with
 * its parts and fields. Dress stages a rig, raises flags, plays a string of taps and lowers the
 * flags again; the tests then compare Shown() and View() with a table. A raised flag stands for an
 * offer already taken, which the component passes over on its way to the next panel or the Finish.
 * Later tests stage the options that raise those flags.
 */
#include "flows/eye_panels.h"
#include "flows/flows_test.h"

namespace spruce {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A dress-up component in its level.
struct Rig {
  std::string scene, flow;
  Piece subject;
};

/// Fields that list two pictures each.
std::string Pictures(std::initializer_list<std::string> lists) {
  std::string fields;
  // Each entry brings its own leading comma, so the result has to follow another field: for "Lens"
  // it is ", Lens: [effects/star, effects/heart]". With two pictures the valid choices are 0 and
  // 1.
  for (const std::string& list : lists) fields += ", " + list + ": [effects/star, effects/heart]";
  return fields;
}

// Ends in a comma so that further fields can be appended. These strings must stay above the rigs,
// which are built from them at start-up in order of definition.
const std::string kCam = "_cam: Camera, ";
// The leading space, here and in kEarings and kNose, lets the list be joined to the end of
// another.
const std::string kOptions = " DressLipCanvas DressLipGrid DressLipNextBtn";
const std::string kOffered = "DressLipCanvas DressLipNextBtn";
const std::string kEarings = " EaringsCanvas EaringsGrid EaringsNextBtn REaringsSp LEaringsSp";
const std::string kNose = " NoseCanvas NoseGrid NoseNextBtn";
const std::string kPearls =
    "LensCanvas RLensSp LLensSp StickersCanvas RStickerSp PearlsCanvas RPearlSp CanvasBtn";

// clang-format off
const Rig kWitch{"Witch2", "WitchObj", {"WitchOtherObj",
    "EyeLensCanvas EyeLensGrid EyeLensNextBtn REyeLensSp LEyeLensSp" + kOptions,
    kCam + "_WitchObj: Flow" + Pictures({"EyeLens"})}};
const Rig kLady{"LadyChar2Makeover", "LadyCharObj", {"LadyCharOtherObj",
    "NecklessCanvas NecklessGrid NecklessNextBtn NecklessSp EarringsCanvas EarringsGrid EarringsNextBtn "
    "REarringsSp UnderEyeCanvas UnderEyeGrid UnderEyeNextBtn RUnderEyeSp" + kOptions,
    kCam + "_LadyCharObj: Flow" + Pictures({"Neckless", "Earrings", "UnderEye"})}};
// Cam_y: 1 is why both kFat rows of the table expect the view at height 1.
const Rig kFat{"FatGirl2", "FatObj", {"FatGirlOtherObj",
    "BindiaCanvas BindiaGrid BindiaNextBtn" + kEarings + kOptions,
    kCam + "_FatObj: Flow, Cam_y: 1" + Pictures({"Earings"})}};
const Rig kRock{"RockStar2", "RockStarObj", {"RockstarOtherObj", "NoseSp" + kNose + kEarings + kOptions,
    kCam + "_RockStarObj: Flow" + Pictures({"NosePins", "Earings"})}};
const Rig kTribeGirl{"TribeGirl2", "TribeGirlObj", {"TribeGirlOtherObj",
    "NoseSp LensCanvas LensGrid LensNextBtn RLensSp DressCanvas DressGrid DressNextBtn RDressSp LepsCanvas2" +
        kNose + kEarings,
    kCam + "_TribeGirlObj: Flow" + Pictures({"NosePins", "Earings", "Lenses", "Dresses"})}};
const Rig kAlexa{"Alexa2", "MonaLisaObj", {"AlexaOtherObj", kPearls,
    kCam + "monaLisaObj: Flow" + Pictures({"Lens", "Stickers", "Pearls"})}};
const Rig kEyeLady{"LadyChar2", "Eye_LadyCharObj", {"Eye_LadyCharOtherObj", kPearls,
    kCam + "Eye_LadyCharObj: Flow" + Pictures({"Lens", "Stickers", "Pearls"})}};
const Rig kTribe{"Tribe2", "Eye_TribeGirlObj", {"TribeOtherObj",
    kPearls + " EyeWaxCanvas UppPearlsCanvas RUppPearlSp Eyewax EyeDrop",
    kCam + "_Eye_TribeGirlObj: Flow" + Pictures({"Lens", "Stickers", "Pearls", "UppPearls"})}};
const Rig kEyeRock{"E_RockStar2", "Eye_RockStarObj", {"Eye_RockStarOtherObj",
    "LensCanvas RLensSp TattooCanvas TattoopSp PearcingsCanvas PearcingSp LiceCanvas",
    kCam + "_Eye_RockStarObj: Flow" + Pictures({"Lens", "Tattoo", "Pearcings"})}};
const Rig kBoy{"2.ArmyChar", "ArmyChar1Obj", {"ArmyBoyOtherObj",
    "EaringCanvas EaringGrid NecklaceCanvas NecklaceGrid" + kOptions, kCam + "_ArmyChar1Obj: Flow"}};
const Rig kAva{"2.ArmyFemaleAva", "ArmyFemalObj", {"ArmyFemaleOtherObj",
    "EaringCanvas EaringGrid ShirtCanvas ShirtGrid CapCanvas CapsGrid EyeCanvas", kCam + "_ArmyChar1Obj: Flow"}};
const Rig kFemale2{"2.ArmyFemale2", "ArmyFemal2Obj", {"ArmyFemale2OtherObj",
    "LensCanvas LensGrid EaringCanvas EaringGrid ShirtCanvas ShirtGrid EyeCanvas", kCam + "_ArmyChar2Obj: Flow"}};
const Rig kSoviet{"2.SovietSoldier", "SovietCharObj", {"SovietOtherObj",
    "MustacheCanvas MustacheGrid ShirtCanvas ShirtGrid CollarPinCanvas CollarPinGrid BadgesCanvas BadgesGrid "
    "CapCanvas CapGrid NosePlater2 Lips", kCam + "_SovietCharObj: Flow"}};
// clang-format on

class DressUpTest : public FlowsTest {
 protected:
  /// The flags are raised once the flow object has started, as they are by the second scene's own offers.
  void Dress(const Rig& rig, const std::string& flags, const std::string& taps) {
    Stage(rig.scene, {rig.flow}, rig.subject);
    for (const std::string& flag : Words(flags)) RaiseFlag(flag);
    Play(taps);
    // Lowered before the caller checks anything, so that the next row starts with just its own
    // flags. The checks must therefore look at what is shown, not at the flags.
    for (const std::string& flag : Words(flags)) Prefs().SetInt(flag, 0);
  }
};

TEST_F(DressUpTest, EachPanelLeadsToTheFinishOrToWhatIsStillOnOffer) {
  const std::string lady = "NecklessNext_Click EarringsNext_Click UnderEyeNext_Click";
  const std::string rock = "NoseNext_Click EaringNext_Click", tribe_girl = rock + " LensNext_Click ";
  const std::string stickers = "LensNext_Click StickerNext_Click ", pearls = stickers + "PearlNext_Click ";
  const std::string piercings = "LensNext_Click TattooNext_Click PearcingNext_Click";
  const std::string ava = "EaringNextBtn_Click ShirtNextBtn_Click CapNextClick";
  const std::string earrings = "LensNextBtn EaringNextBtn_Click ";
  // Each row gives what is in view after its taps. With WNose alone, kWitch still offers the rest;
  // with WNose and WShirt nothing is left, so the same tap ends at Finish. In kFemale2, A2Eyes
  // makes ShirtNextBtn_Click skip EyeCanvas for Finish, while AFemale2Shirt sends the earrings
  // step straight to EyeCanvas. The army rows keep the canvases of earlier panels in the list, and
  // the last two kSoviet rows begin at the badges without playing the steps before them.
  const struct {
    const Rig& rig;
    std::string flags, taps, shown;
    float size, y;
  } cases[] = {
      {kWitch, "", "", "EyeLensCanvas", 5.62f, 0},
      {kWitch, "WNose", "EyeLensNext_Click", kOffered, 10, 0},
      {kWitch, "WNose WShirt", "EyeLensNext_Click", "Finish", 12, 0},
      {kLady, "", "NecklessNext_Click", "EarringsCanvas", 6.5f, 0},
      {kLady, "LCShirt", lady, kOffered, 10, 0},
      {kLady, "LCNose LCShirt", lady, "Finish", 12, 0},
      {kFat, "", "EaringsNext_Click", "BindiaCanvas BindiaNextBtn", 8.6f, 1},
      {kFat, "FatEyeBrow", "EaringsNext_Click BindiaNext_Click", "BindiaNextBtn " + kOffered, 10, 1},
      {kRock, "RLips", rock, kOffered, 8.52f, 0},
      {kRock, "RLips RDress", rock, "Finish", 12, 0},
      {kTribeGirl, "", tribe_girl + "DressNext_Click", "LepsCanvas2", 16, 0},
      {kTribeGirl, "TribeLips", tribe_girl + "DressNext_Click", "Finish", 12, 0},

      {kAlexa, "", pearls, "CanvasBtn", 7.6f, 0},
      {kAlexa, "HerEyeDrops", pearls, "Finish", 9.1f, 0},
      {kEyeLady, "", pearls, "CanvasBtn", 7.6f, 1},
      {kEyeLady, "HerEyeDrops", pearls, "Finish", 9.1f, 2},
      {kTribe, "", stickers, "EyeWaxCanvas", 7.6f, 1.8f},
      {kTribe, "HerEyeWax", pearls + "UppPearlNext_Click", "CanvasBtn", 7.6f, 1.8f},
      {kTribe, "HerEyeWax HerEyeDrops", pearls + "UppPearlNext_Click", "Finish", 7.6f, 2},
      {kEyeRock, "", piercings, "LiceCanvas", 7.6f, 1},
      {kEyeRock, "HerLice", piercings, "Finish", 9.1f, 1.01f},

      {kBoy, "", "EaringNextBtn_Click", "EaringCanvas NecklaceCanvas", 9.6f, -3.21f},
      {kBoy, "ALips", "NecklaceNextBtn_Click", "EaringCanvas " + kOffered, 17, 0},
      {kBoy, "ALips AShirts", "NecklaceNextBtn_Click", "EaringCanvas Finish", 12, 0},
      {kAva, "", ava, "EaringCanvas ShirtCanvas CapCanvas EyeCanvas", 13.6f, 0},
      {kAva, "AEyes", ava, "EaringCanvas ShirtCanvas CapCanvas Finish", 12, 0},
      {kFemale2, "A2Eyes", earrings, "LensCanvas EaringCanvas ShirtCanvas", 7.6f, 0},
      {kFemale2, "A2Eyes", earrings + "ShirtNextBtn_Click", "LensCanvas EaringCanvas Finish", 12, 0},
      {kFemale2, "AFemale2Shirt", earrings, "LensCanvas EaringCanvas EyeCanvas", 7.6f, 0},
      {kSoviet, "", "MustacheNextBtn_Click", "MustacheCanvas ShirtCanvas", 12.21f, 0},
      {kSoviet, "SovietShirt", "MustacheNextBtn_Click", "MustacheCanvas CollarPinCanvas", 12.21f, 0},
      {kSoviet, "", "BadgesNextBtn_Click CapNextBtn_Click", "MustacheCanvas CapCanvas NosePlater2", 10.14f,
       2.37f},
      {kSoviet, "NosePlaster", "BadgesNextBtn_Click CapNextBtn_Click", "MustacheCanvas CapCanvas Finish", 12,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rig.scene + " with " + c.flags + " after " + c.taps);
    Dress(c.rig, c.flags, c.taps);
    // Compared as one string, so a row must name the objects in the order of the rig's parts, with
    // Finish last.
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_THAT(View(), IsAt(c.size, c.y));
    // True for just the two rows that end at EyeCanvas: kAva without flags and kFemale2 with
    // AFemale2Shirt. The eye stage uses it to choose where it ends, as the last test here shows.
    EXPECT_EQ(GameManager::_instance->SecondTimeInj, c.shown.ends_with("EyeCanvas"));
  }
}

TEST_F(DressUpTest, AChoiceIsWornOnBothSidesAndAnIndexOutsideTheListChangesNothing) {
  // The list holds two pictures, so 2 is one past the end and -1 lies before the start. Each gives
  // one error, and neither brings up the Next button or the sprites.
  Dress(kWitch, "", "EyeLensPin_Click(2) EyeLensPin_Click(-1)");
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(Shown(), "EyeLensCanvas");
  EXPECT_THAT(At("EyeLensGrid")->LocalPosition(), IsAt(0, 186));

  // Index 0 puts on the star and 1 replaces it with the heart on both sides. Next appears only now
  // that a valid choice has been made.
  Play("EyeLensPin_Click(0) EyeLensPin_Click(1)");
  EXPECT_EQ(Shown(), "EyeLensCanvas EyeLensNextBtn REyeLensSp LEyeLensSp");
  for (const char* lens : {"REyeLensSp", "LEyeLensSp"})
    EXPECT_EQ(At<SpriteRenderer>(lens)->sprite->name, "effects/heart");
}

TEST_F(DressUpTest, TribeGirlsNextStepWaitsForTheHandOver) {
  Overlay().ADShow = true;
  Dress(kTribeGirl, "", "NoseNext_Click");
  EXPECT_EQ(Shown(), "");
  // Removing the component shows that the waiting step does not depend on it: EaringsCanvas still
  // opens once Next is tapped and the ad is closed.
  Destroy(At("Subject"));
  TapOn(Overlay().NextBtn);
  Pass(2);
  CloseAd();
  Pass(3);
  EXPECT_EQ(Shown(), "EaringsCanvas");
  EXPECT_THAT(Events(), ElementsAre(Pair("Her", "NosePins")));
}

TEST_F(DressUpTest, TheLiceStageEndsAtTheFinishOnlyOnceTheDressUpHasBegun) {
  const Piece flow{"Eye_RockStarObj", "_EyeBrowController Lice", "LiceCanvas: LiceCanvas"};
  Stage("E_RockStar2", flow, kEyeRock.subject);
  // Begins the dress-up, after which Lice2nd ends at Finish. The next part leaves this call out
  // and gets _EyeBrowController instead.
  Play();
  Call("Flow.Lice2nd");
  EXPECT_EQ(Shown(), "LensCanvas Finish");

  Stage("E_RockStar2", flow, kEyeRock.subject);
  // SecondTime is static, so this makes sure that nothing is carried over from the part above.
  EXPECT_FALSE(Eye_RockStarOtherObj::SecondTime);
  Call("Flow.Lice2nd");
  EXPECT_EQ(Shown(), "_EyeBrowController");

  Stage("E_RockStar2", flow, kEyeRock.subject, "HerLice");
  EXPECT_EQ(Shown(), "_EyeBrowController");
}

TEST_F(DressUpTest, APageWithdrawsWhatHasBeenTakenAndCentresTheOther) {
  // A withdrawn button can only be noticed if it was there to begin with, so the parts start out
  // active.
  parts_start_shown = true;
  const struct {
    std::string page, flag, taken, other;
  } cases[] = {
      {"LadyCharShirtAndNose", "LCNose", "NoseBtn", "DressBtn"},
      {"WitchNoseShirt", "WShirt", "DressBtn", "NoseBtn"},
      {"RockyLipsShirt", "RLips", "LipsBtn", "DressBtn"},
      {"_ArmyRockyLipsShirt", "RDress", "DressBtn", "LipsBtn"},
      {"ArmyBoyShitLipCheck", "AShirts", "Shirt", "Lips"},
      {"FatEyeBrowShirt", "FatEyeBrow", "EyeBrowBtn", "DressBtn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Stage("Page", {"WitchObj"}, {c.page, c.taken + " " + c.other}, c.flag);
    Play();
    EXPECT_EQ(Shown(), c.other);
    EXPECT_THAT(At(c.other)->LocalPosition(), IsAt(0, 6.0799f));
  }
}

TEST_F(DressUpTest, EachOptionOpensItsGridAndRaisesItsFlag) {
  const std::string dress = "Dress: effects/star", soviet = "Grid NoseNextBtn";
  // Nothing here lowers a flag again, so a flag used in two rows could already stand at 1 when the
  // second row checks for 0. Sizes 9 and 11 come from those rows' own OthroSize and OrhtroSize
  // fields.
  const struct {
    Piece option;
    std::string tap, flag;
    float grid_y, size;
  } cases[] = {
      {{"LadyCharNose", "NoseGrid NoseCanvas NoseNextBtn", kCam}, "NoseClick", "LCNose", 212, 7.6f},
      {{"WitchNoseObj", "NoseGrid NoseCanvas NoseNextBtn", kCam}, "NoseClick", "WNose", 186, 7.6f},
      {{"LadyCharShirt", "DressLipGrid DressSp", kCam + dress}, "DressClick", "LCShirt", 212, 10},
      {{"WitchShirt", "DressLipGrid DressSp", kCam + dress}, "DressClick", "WShirt", 186, 10},
      {{"FatShirt", "EyebrowGrid Eyebrow1 Eyebrow2", kCam}, "EyebrowClick", "FatEyeBrow", 186, 10},
      {{"LipsShirt", "DressLipGrid DressSp1 DressSp2", dress}, "LipsClick", "RLips", 186, 7.6f},
      {{"_ArmyLipsShirt", "DressLipGrid DressSp1 DressSp2", dress}, "DressClick", "RDress", 10, 7.6f},
      {{"ArmyBoyLipsObj", "NoseGrid NoseCanvas NoseNextBtn", kCam + "OthroSize: 9"},
       "NoseClick",
       "ALips",
       185,
       9},
      {{"ArmyFemale2Shirt", "EyesGrid EyesCanvas NextToAct", kCam + "OrhtroSize: 11"},
       "EyesClick",
       "AFemale2Shirt",
       182,
       11},
      {{"ArmyFemaleEyes", "NoseGrid NoseCanvas NoseNextBtn", kCam + "_ArmyChar1Obj: Flow"},
       "NoseClick",
       "AEyes",
       186,
       7.6f},
      {{"SovietShirt", soviet, kCam}, "PlasterClick", "SovietShirt", 186, 7.6f},
      {{"PlasterNose", soviet + " NosePlaster BadNose", kCam}, "PlasterClick", "NosePlaster", 186, 7.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option.type);
    Stage("Option", {"WitchObj"}, c.option);
    Play();
    EXPECT_EQ(Flag(c.flag), 0);
    Play(c.tap);
    EXPECT_EQ(Flag(c.flag), 1);
    // The grid has to be the first name in the row's parts.
    EXPECT_THAT(At(Words(c.option.parts)[0])->LocalPosition(), IsAt(0, c.grid_y));
    EXPECT_THAT(View(), IsAt(c.size, 0));
  }
}

TEST_F(DressUpTest, AnOffersNextPopsInASecondAfterItsButtons) {
  Stage("Tribe2", {"WitchObj"}, {"EyeWaxCanvasObj", "Btns NextBtn", "BtnsScale: 2, NextBtnScale: 3"});
  Play();
  EXPECT_EQ(At("Btns")->LocalScale().x, 2);
  // Times count from the end of Play: at 0.1 s NextBtn still has its scale of 1, and 0.3 s later
  // it has reached NextBtnScale.
  Pass(0.1f);
  EXPECT_EQ(At("NextBtn")->LocalScale().x, 1);
  Pass(0.3f);
  EXPECT_EQ(At("NextBtn")->LocalScale().x, 3);
}

TEST_F(DressUpTest, TheBandagedEyeEndsByItselfAndAtTheFinishWhenTheDressUpOfferedIt) {
  for (const bool from_dress_up : {false, true}) {
    Stage("2.ArmyFemale2", {"ArmyFemal2Obj"},
          {"ArmyFemale2Eyes", "EyesCanvas EyesGrid EyesNextBtn Bandage BadEye NextToAct",
           kCam + "_ArmyChar2Obj: Flow"});
    // Stands in for the dress-up, which sets this on its way to EyeCanvas.
    GameManager::_instance->SecondTimeInj = from_dress_up;
    // Shown beforehand so that the tap can be seen to hide the grid and the button while BadEye
    // stays.
    Show(At("EyesGrid"), At("EyesNextBtn"), At("BadEye"));
    Play("EyesClick");
    // No further tap is needed: between 2.9 and 3.2 s the bandage goes and the stage ends, at
    // Finish or at NextToAct.
    Pass(2.9f);
    EXPECT_EQ(Shown(), "EyesCanvas Bandage BadEye");
    Pass(0.3f);
    EXPECT_EQ(Shown(), from_dress_up ? "EyesCanvas Finish" : "EyesCanvas NextToAct");
    EXPECT_FALSE(At("Subject")->ActiveSelf());
  }
}

}  // namespace
}  // namespace spruce
