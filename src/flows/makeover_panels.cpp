/*
 * Leads the player through the dress-up steps of five Makeover levels, one Next button at a time.
 * Each panel adds its steps from the name tables as its members are built, opens the first in
 * Start, and binds the Next methods that leave one step and bring on another. The last Next either
 * shows the finish screen or brings on something more to pick, and in four of the panels flags
 * decide which. The camera's size changes along the way to suit the step.
 */
#include <string>

#include "flows/dress_up.h"
#include "shell/loading_ad.h"

namespace spruce {
namespace Makeover {
namespace {

// A step's canvas, grid and Next; then its pictures, the layers that wear them and its tiles' method.
// clang-format off
constexpr StepNames kNeckless{"NecklessCanvas", "NecklessGrid", "NecklessNextBtn",
                              "Neckless", {"NecklessSp"}, "NecklessPin_Click"};
constexpr StepNames kEarrings{"EarringsCanvas", "EarringsGrid", "EarringsNextBtn",
                              "Earrings", {"REarringsSp", "LEarringsSp"}, "EarringsPin_Click"};
constexpr StepNames kUnderEye{"UnderEyeCanvas", "UnderEyeGrid", "UnderEyeNextBtn",
                              "UnderEye", {"RUnderEyeSp", "LUnderEyeSp"}, "UnderEye_Click"};
constexpr StepNames kNosePins{"NoseCanvas", "NoseGrid", "NoseNextBtn",
                              "NosePins", {"NoseSp"}, "NosePin_Click"};
constexpr StepNames kEyeLens {"EyeLensCanvas", "EyeLensGrid", "EyeLensNextBtn",
                              "EyeLens", {"REyeLensSp", "LEyeLensSp"}, "EyeLensPin_Click"};
constexpr StepNames kLenses  {"LensCanvas", "LensGrid", "LensNextBtn",
                              "Lenses", {"RLensSp", "LLensSp"}, "Lens_Click"};
constexpr StepNames kDresses {"DressCanvas", "DressGrid", "DressNextBtn",
                              "Dresses", {"RDressSp", "LDressSp"}, "Dress_Click"};
// Names no pictures, layers or tile method, so those members keep their defaults; the same goes
// for the options below.
constexpr StepNames kBindia  {"BindiaCanvas", "BindiaGrid", "BindiaNextBtn"};
constexpr StepNames kOptions {"DressLipCanvas", "DressLipGrid", "DressLipNextBtn"};
// clang-format on

constexpr StepNames Earings(std::string_view click) {
  // A function and not a constant because the tile method's name differs: EaringsPin_Click for
  // FatGirl, Earing_Click for the two piercings panels.
  return {"EaringsCanvas", "EaringsGrid", "EaringsNextBtn", "Earings", {"REaringsSp", "LEaringsSp"}, click};
}

/// A panel that ends by offering a new nose and a dress, unless both have been taken.
class NoseAndDressPanel : public DressUp {
 public:
  void Describe(Schema& schema) override {
    DressUp::Describe(schema);
    schema.Optional("Dress", Dress);
    schema.Optional("DressSp", DressSp);
    schema.Method("DressClick", &NoseAndDressPanel::DressClick);
  }

 protected:
  using DressUp::DressUp;

  // Leaves the last step in either case, then goes to the finish screen only if both flags are up.
  // With the nose taken and the dress not, the options still come on, and the camera goes to size
  // 10 for them.
  void Conclude(const Step& last, std::string_view nose_flag, std::string_view dress_flag) {
    Leave(last);
    if (Flag(nose_flag) && Flag(dress_flag)) return ShowFinish();
    options_.Offer();
    ZoomTo(10);
  }

 private:
  void DressClick() {
    DressSp->sprite = Dress;
    Buzz();
  }

  // Base classes are built before members, so Add is ready to be called here. For the same reason
  // the options are added before a derived panel's own steps, though they are shown last: the
  // order of adding is not the order of showing.
  Step& options_ = Add(kOptions);
  Sprite Dress;
  Layer DressSp;
};

/// LadyCharMakeover: a necklace, earrings and stickers under the eyes.
class LadyCharOtherObj : public NoseAndDressPanel {
 public:
  LadyCharOtherObj() : NoseAndDressPanel({.flow = "_LadyCharObj", .grid_y = 200}) {}

  void Describe(Schema& schema) override {
    NoseAndDressPanel::Describe(schema);
    schema.Method("NecklessNext_Click", [this] { Advance(necklace_, earrings_); });
    schema.Method("EarringsNext_Click", [this] { Advance(earrings_, stickers_); });
    // The flags must be spelled as LadyCharNose and LadyCharShirt raise them, or the panel would
    // go on offering what has been taken.
    schema.Method("UnderEyeNext_Click", [this] { Conclude(stickers_, "LCNose", "LCShirt"); });
  }

  void Start() override {
    ZoomTo(6.5f);
    necklace_.Open();
  }

 private:
  Step& necklace_ = Add(kNeckless);
  Step& earrings_ = Add(kEarrings);
  Step& stickers_ = Add(kUnderEye);
};

/// Witch: lenses.
class WitchOtherObj : public NoseAndDressPanel {
 public:
  WitchOtherObj() : NoseAndDressPanel({.flow = "_WitchObj"}) {}

  void Describe(Schema& schema) override {
    NoseAndDressPanel::Describe(schema);
    // The lenses are the only step before the options, so this first Next already concludes the
    // panel.
    schema.Method("EyeLensNext_Click", [this] { Conclude(lenses_, "WNose", "WShirt"); });
  }

  void Start() override {
    ZoomTo(5.62f);
    lenses_.Open();
  }

 private:
  Step& lenses_ = Add(kEyeLens);
};

/// FatGirl: earrings and a bindi, and then always the options.
class FatGirlOtherObj : public DressUp {
 public:
  FatGirlOtherObj() : DressUp({.flow = "_FatObj"}) {}

  void Describe(Schema& schema) override {
    DressUp::Describe(schema);
    schema.Field("Cam_y", Cam_y);
    schema.Field("OrthroSize", OrthroSize);
    schema.Method("EaringsNext_Click", &FatGirlOtherObj::EaringsNext_Click);
    schema.Method("BindiaNext_Click", &FatGirlOtherObj::BindiaNext_Click);
    // Reaches the finish screen without looking at a flag, since BindiaNext_Click brings on the
    // options every time and does not finish by itself.
    schema.Method("CompleteShow", [this] { ShowFinish(); });
  }

  void Start() override {
    ZoomTo(OrthroSize);
    MoveLocalY(_cam->object(), Cam_y, 0.5f);
    earrings_.Open();
  }

 private:
  void EaringsNext_Click() {
    Leave(earrings_);
    bindi_.Offer();
  }

  void BindiaNext_Click() {
    Leave(bindi_);
    options_.Offer();
    ZoomTo(10);
  }

  // These values hold unless the schema writes others, and Start reads them, so the fields have to
  // be bound before it runs.
  float Cam_y = 0, OrthroSize = 8.6f;
  Step& earrings_ = Add(Earings("EaringsPin_Click"));
  Step& bindi_ = Add(kBindia);
  Step& options_ = Add(kOptions);
};

/// A panel that begins with a nose pin and earrings.
class PiercingsPanel : public DressUp {
 public:
  void Start() override {
    ZoomTo(7.6f);
    nose_.Open();
  }

 protected:
  explicit PiercingsPanel(std::string_view flow) : DressUp({.flow = flow, .buzz_milliseconds = 9}) {}

  // Called from the earrings' Next, when the nose step has already been left. Close must therefore
  // put up with a step that is no longer open.
  void LeavePiercings() {
    nose_.Close();
    Leave(earrings_);
  }

  Step& nose_ = Add(kNosePins);
  Step& earrings_ = Add(Earings("Earing_Click"));
};

/// RockStar: the piercings, and then the options unless both have been taken.
class RockstarOtherObj : public PiercingsPanel {
 public:
  RockstarOtherObj() : PiercingsPanel("_RockStarObj") {}

  void Describe(Schema& schema) override {
    PiercingsPanel::Describe(schema);
    schema.Optional("Dress", Dress);
    schema.Optional("DressSp1", DressSp1);
    schema.Optional("DressSp2", DressSp2);
    schema.Method("NoseNext_Click", &RockstarOtherObj::NoseNext_Click);
    schema.Method("EaringNext_Click", &RockstarOtherObj::EaringNext_Click);
    schema.Method("DressClick", &RockstarOtherObj::DressClick);
  }

 private:
  void NoseNext_Click() {
    Advance(nose_, earrings_);
    // The nose pin is picked at size 7.6; the earrings get the wider view.
    ZoomTo(8.52f);
  }

  void EaringNext_Click() {
    LeavePiercings();
    // LipsShirt raises both flags. One alone is not enough: with RLips up and RDress down the
    // options are offered.
    Flag("RLips") && Flag("RDress") ? ShowFinish() : options_.Offer();
  }

  void DressClick() {
    DressSp1->sprite = DressSp2->sprite = Dress;
    Buzz();
  }

  Step& options_ = Add(kOptions);
  Sprite Dress;
  Layer DressSp1, DressSp2;
};

/// TribeGirl: the piercings, lenses and a dress, with a hand-over between each two.
class TribeGirlOtherObj : public PiercingsPanel {
 public:
  TribeGirlOtherObj() : PiercingsPanel("_TribeGirlObj") {}

  void Describe(Schema& schema) override {
    PiercingsPanel::Describe(schema);
    schema.Field("LepsCanvas2", LepsCanvas2);
    schema.Method("NoseNext_Click", &TribeGirlOtherObj::NoseNext_Click);
    schema.Method("EaringNext_Click", &TribeGirlOtherObj::EaringNext_Click);
    schema.Method("LensNext_Click", &TribeGirlOtherObj::LensNext_Click);
    schema.Method("DressNext_Click", &TribeGirlOtherObj::DressNext_Click);
    schema.Method("Final", [this] { ShowFinish(); });
  }

 private:
  void NoseNext_Click() {
    Leave(nose_);
    HandOverTo(earrings_, 8.52f, "NosePins");
  }

  void EaringNext_Click() {
    LeavePiercings();
    HandOverTo(lenses_, 8.52f, "Earings");
  }

  void LensNext_Click() {
    // LeavePiercings has already left the earrings by now, so this is a second close of the same
    // step.
    earrings_.Close();
    Leave(lenses_);
    HandOverTo(dresses_, 16, "Lens");
  }

  void DressNext_Click() {
    Leave(dresses_);
    // Without the lips flag the panel does not finish here but shows LepsCanvas2; the bound method
    // Final leads to the finish screen without asking for the flag.
    Flag("TribeLips") ? ShowFinish() : Show(LepsCanvas2);
  }

  // Opens the step and zooms from inside a hand-over. The label names the step being left, not the
  // one to come: going from the nose pin to the earrings passes "NosePins".
  void HandOverTo(const Step& step, float size, const std::string& label) {
    // Captures copies of the step, the size and the camera, and calls the free Zoom in place of
    // ZoomTo, so the callback needs neither this panel nor the reference parameter when it runs.
    const auto open = [step, size, camera = _cam] {
      step.Open();
      Zoom(camera, size, 0.4f);
    };
    HandOver(open, label);
  }

  Step& lenses_ = Add(kLenses);
  Step& dresses_ = Add(kDresses);
  Ref<Object> LepsCanvas2;
};

}  // namespace
}  // namespace Makeover

// The names differ in case from the flow objects' names: RockstarOtherObj here, RockStarObj there.
// A lookup must use the exact spelling.
void RegisterMakeoverPanels(Catalogue& catalogue) {
  catalogue.Add<Makeover::LadyCharOtherObj>("LadyCharOtherObj");
  catalogue.Add<Makeover::WitchOtherObj>("WitchOtherObj");
  catalogue.Add<Makeover::FatGirlOtherObj>("FatGirlOtherObj");
  catalogue.Add<Makeover::RockstarOtherObj>("RockstarOtherObj");
  catalogue.Add<Makeover::TribeGirlOtherObj>("TribeGirlOtherObj");
}

}  // namespace spruce
