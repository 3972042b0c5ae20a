#include "flows/dress_up.h"

namespace spruce {
namespace Army {
namespace {

constexpr Shot kFace{7.6f};
constexpr StepNames kEarrings{"EaringCanvas", "EaringGrid"};
constexpr StepNames kShirt{"ShirtCanvas", "ShirtGrid"};

/// What the Army set's panels share: the scene binds their tiles, and a step leaves the one before it open.
class ArmyPanel : public DressUp {
 protected:
  using DressUp::DressUp;

  void Open(const Step& step, Shot shot) {
    step.Open();
    Frame(_cam, shot);
  }

  void FinishOnFace() {
    Frame(_cam, kFace);
    ShowFinish();
  }
};

/// ArmyChar: earrings and a necklace, and then the options unless both have been taken.
class ArmyBoyOtherObj : public ArmyPanel {
 public:
  ArmyBoyOtherObj() : ArmyPanel({.flow = "_ArmyChar1Obj"}) {}

  void Describe(Schema& schema) override {
    ArmyPanel::Describe(schema);
    schema.Method("EaringNextBtn_Click", [this] { Open(necklace_, {9.6f, -3.21f}); });
    schema.Method("NecklaceNextBtn_Click", &ArmyBoyOtherObj::NecklaceNextBtn_Click);
  }

  void Start() override { Open(earrings_, kFace); }

 private:
  void NecklaceNextBtn_Click() {
    if (Flag("ALips") && Flag("AShirts")) return FinishOnFace();
    options_.Offer();
    Frame(_cam, {17});
  }

  Step& earrings_ = Add(kEarrings);
  Step& necklace_ = Add({"NecklaceCanvas", "NecklaceGrid"});
  Step& options_ = Add({"DressLipCanvas", "DressLipGrid", "DressLipNextBtn"});
};

/// A panel that ends by offering the eye step, if that is still to be done.
class EyeStepPanel : public ArmyPanel {
 public:
  void Describe(Schema& schema) override {
    ArmyPanel::Describe(schema);
    schema.Field("EyeCanvas", EyeCanvas);
    schema.Method("NecklaceNextBtn_Click", [this] { Frame(_cam, kFace); });
  }

 protected:
  using ArmyPanel::ArmyPanel;

  void OfferEyes() {
    GameManager::_instance->SecondTimeInj = true;
    Show(EyeCanvas);
  }

  Step& earrings_ = Add(kEarrings);
  Step& shirt_ = Add(kShirt);

 private:
  Ref<Object> EyeCanvas;
};

/// ArmyFemaleAva: earrings, a shirt and a cap.
class ArmyFemaleOtherObj : public EyeStepPanel {
 public:
  ArmyFemaleOtherObj() : EyeStepPanel({.flow = "_ArmyChar1Obj"}) {}

  void Describe(Schema& schema) override {
    EyeStepPanel::Describe(schema);
    schema.Method("EaringNextBtn_Click", [this] { Open(shirt_, {16.6f}); });
    schema.Method("ShirtNextBtn_Click", [this] { Open(cap_, {13.6f}); });
    schema.Method("CapNextClick", [this] { Flag("AEyes") ? ShowFinish() : OfferEyes(); });
  }

  void Start() override { Open(earrings_, kFace); }

 private:
  Step& cap_ = Add({"CapCanvas", "CapsGrid"});
};

/// ArmyFemale2: lenses, earrings, and a shirt unless one has been chosen.
class ArmyFemale2OtherObj : public EyeStepPanel {
 public:
  ArmyFemale2OtherObj() : EyeStepPanel({.flow = "_ArmyChar2Obj", .grid_y = 182}) {}

  void Describe(Schema& schema) override {
    EyeStepPanel::Describe(schema);
    schema.Method("LensNextBtn", [this] { earrings_.Open(); });
    schema.Method("EaringNextBtn_Click", [this] { Flag("AFemale2Shirt") ? Conclude() : shirt_.Open(); });
    schema.Method("ShirtNextBtn_Click", &ArmyFemale2OtherObj::ShirtNextBtn_Click);
    // She has no cap.
    schema.Method("CapNextClick", [] {});
  }

  void Start() override { Open(lenses_, kFace); }

 private:
  void ShirtNextBtn_Click() {
    shirt_.Close();
    Conclude();
  }

  void Conclude() { Flag("A2Eyes") ? FinishOnFace() : OfferEyes(); }

  Step& lenses_ = Add({"LensCanvas", "LensGrid"});
};

/// SovietSoldier: a moustache, a shirt unless one has been chosen, a collar pin, badges and a cap, and then
/// the nose plaster unless it has been taken.
class SovietOtherObj : public ArmyPanel {
 public:
  SovietOtherObj() : ArmyPanel({.flow = "_SovietCharObj"}) {}

  void Describe(Schema& schema) override {
    ArmyPanel::Describe(schema);
    schema.Field("Lips", Lips);
    schema.Field("NosePlater2", NosePlater2);
    schema.Method("MustacheNextBtn_Click", [this] { Open(Flag("SovietShirt") ? pin_ : shirt_, {12.21f}); });
    schema.Method("ShirtNextBtn_Click", [this] { Open(pin_, {12.21f}); });
    schema.Method("CollarPinNextBtn_Click", [this] { Open(badges_, {10.74f, -2.14f}); });
    schema.Method("BadgesNextBtn_Click", [this] { Open(cap_, {10.14f, 2.37f}); });
    schema.Method("CapNextBtn_Click", [this] { Flag("NosePlaster") ? FinishOnFace() : Show(NosePlater2); });
    schema.Method("Final", [this] { ShowFinish(); });
  }

  void Start() override {
    Fade(Lips, 0, 0.5f);
    Open(moustache_, kFace);
  }

 private:
  Step& moustache_ = Add({"MustacheCanvas", "MustacheGrid"});
  Step& shirt_ = Add(kShirt);
  Step& pin_ = Add({"CollarPinCanvas", "CollarPinGrid"});
  Step& badges_ = Add({"BadgesCanvas", "BadgesGrid"});
  Step& cap_ = Add({"CapCanvas", "CapGrid"});
  Layer Lips;
  Ref<Object> NosePlater2;
};

}  // namespace
}  // namespace Army

void RegisterArmyPanels(Catalogue& catalogue) {
  catalogue.Add<Army::ArmyBoyOtherObj>("ArmyBoyOtherObj");
  catalogue.Add<Army::ArmyFemaleOtherObj>("ArmyFemaleOtherObj");
  catalogue.Add<Army::ArmyFemale2OtherObj>("ArmyFemale2OtherObj");
  catalogue.Add<Army::SovietOtherObj>("SovietOtherObj");
}

}  // namespace spruce
