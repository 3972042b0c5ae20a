// The optional steps of the dress-ups. Each starts when the player picks it, and raises its flag when taken.

#include "flows/dress_up.h"
#include "shell/loading_ad.h"
#include "shell/vibration.h"

namespace spruce {
namespace {

// Not only for noses: ArmyBoyLipsObj uses the same three names for lips and a shirt, and
// ArmyFemaleEyes for an eye and a shirt.
constexpr StepNames kNose{"NoseCanvas", "NoseGrid", "NoseNextBtn"};

/// An option that is one step, for which the camera zooms as it opens.
class Option : public DressUp {
 public:
  void Start() override {
    // Read here and not fixed in the constructor, because FramedOption binds size_ as a field that
    // the scene can set before Start.
    ZoomTo(size_);
    step_.Open();
  }

 protected:
  // Adds the step while the members are built, which works because the DressUp base is complete by
  // then. An omitted manner means the defaults of Manner.
  Option(const StepNames& names, float size, Manner manner = {})
      : DressUp(manner), step_(Add(names)), size_(size) {}

  Step& step_;
  float size_;
};

/// A new nose, which the scene puts on.
class NoseOption : public Option {
 public:
  NoseOption(std::string_view flag, float grid_y) : Option(kNose, 7.6f, {.grid_y = grid_y}), flag_(flag) {}

  void Describe(Schema& schema) override {
    Option::Describe(schema);
    schema.Field("OnNextBtn", OnNextBtn);
    schema.Method("NoseClick", &NoseOption::NoseClick);
    schema.Method("NoseNext_Click", &NoseOption::NoseNext_Click);
  }

 private:
  // Picking a nose raises the flag and brings on Next; the nose itself changes later, through the
  // event that NoseNext_Click raises.
  void NoseClick() {
    Take(flag_);
    Show(step_.next);
  }

  void NoseNext_Click() {
    ZoomTo(8.52f);
    // Captures a copy of the event and not this option, so the callback does not depend on the
    // option when it runs.
    HandOver([done = OnNextBtn] { done.Raise(); }, "Nose");
  }

  // A view and not a copy, so the constructor needs a string that outlives the option, as the
  // literals passed by the derived classes do.
  std::string_view flag_;
  Event OnNextBtn;
};

/// A new dress.
class DressOption : public Option {
 public:
  // The step has a grid but no canvas or Next of its own. Size 10 is also what NoseAndDressPanel
  // zooms to when it offers the options.
  DressOption(std::string_view flag, float grid_y)
      : Option({.grid = "DressLipGrid"}, 10, {.grid_y = grid_y}), flag_(flag) {}

  void Describe(Schema& schema) override {
    Option::Describe(schema);
    schema.Field("Dress", Dress);
    schema.Field("DressSp", DressSp);
    schema.Method("DressClick", &DressOption::DressClick);
  }

 private:
  void DressClick() {
    DressSp->sprite = Dress;
    Take(flag_);
  }

  std::string_view flag_;
  Sprite Dress;
  Layer DressSp;
};

/// An option for which the scene gives the camera's size and position.
class FramedOption : public Option {
 public:
  void Describe(Schema& schema) override {
    Option::Describe(schema);
    // The name comes from the derived class because the scenes spell it differently: OthroSize for
    // ArmyBoyLipsObj, OrhtroSize for ArmyFemale2Shirt. It is bound to the base's size_, so the
    // constructor's 7.6 is just the starting value.
    schema.Field(size_field_, size_);
    schema.Field("camPos", camPos);
  }

  void Start() override {
    // The base's Start zooms to the bound size and opens the step; the move below then runs
    // alongside the zoom.
    Option::Start();
    MoveLocal(_cam->object(), camPos, 0.5f);
  }

 protected:
  FramedOption(const StepNames& names, std::string_view size_field, float grid_y)
      : Option(names, 7.6f, {.grid_y = grid_y}), size_field_(size_field) {}

 private:
  std::string_view size_field_;
  Vec3 camPos{0, 0, -10};
};

/// Goes on from an option to the level's next stage.
void MoveOn(Ref<Object> next, Ref<Camera> camera) {
  Show(next);
  Zoom(camera, 7.62f, 0.1f);
}

/// Switches an option off after a moment.
void FalseObj(Component& option, float seconds) {
  // The callback holds a reference, so the option must still exist when the delay ends. The delay
  // leaves time for what the caller has started: MoveOn's zoom takes 0.1 seconds.
  option.Invoke(seconds, [&option] { option.object().SetActive(false); });
}

/// An eye step, which ends at the finish screen when the dress-up has offered it.
class EyeOption : public Option {
 public:
  void Describe(Schema& schema) override {
    Option::Describe(schema);
    // Optional because Conclude uses it only on the path that does not end at the finish screen.
    schema.Optional("NextToAct", NextToAct);
  }

 protected:
  EyeOption(const StepNames& names, Manner manner) : Option(names, 7.6f, manner) {}

  // Ends the step in one of two ways and switches the option off 0.1 seconds later in both.
  // Derived classes bind it as their Next, and ArmyFemale2Eyes also calls it by itself once the
  // eye has healed.
  void Conclude() {
    GameManager::_instance->SecondTimeInj ? ShowFinish() : MoveOn(NextToAct, _cam);
    FalseObj(*this, 0.1f);
  }

 private:
  Ref<Object> NextToAct;
};

/// An option of SovietSoldier's, whose Next comes a while after its grid.
class SovietOption : public Option {
 public:
  SovietOption() : Option({.grid = "Grid", .next = "NoseNextBtn"}, 7.6f) {}

  // Replaces the base's Start without calling it, so Opening has to set the camera and open the
  // step itself.
  void Start() override { Run(Opening()); }

 private:
  Routine Opening() {
    Frame(_cam, {size_});
    step_.Open();
    // Next is held back for a second and a half after the step opens.
    co_await Seconds(1.5f);
    Show(step_.next);
  }
};

}  // namespace

namespace Makeover {

/// LadyCharMakeover's new nose.
struct LadyCharNose : NoseOption {
  // The same flag name appears in LadyCharOtherObj and LadyCharShirtAndNose, which read it; change
  // all three together.
  LadyCharNose() : NoseOption("LCNose", 212) {}
};

/// Witch's new nose.
struct WitchNoseObj : NoseOption {
  WitchNoseObj() : NoseOption("WNose", 186) {}
};

/// LadyCharMakeover's new dress.
struct LadyCharShirt : DressOption {
  LadyCharShirt() : DressOption("LCShirt", 212) {}
};

/// Witch's new dress.
struct WitchShirt : DressOption {
  WitchShirt() : DressOption("WShirt", 186) {}
};

/// FatGirl's new eyebrows.
class FatShirt : public Option {
 public:
  FatShirt() : Option({.grid = "EyebrowGrid"}, 10) {}

  void Describe(Schema& schema) override {
    Option::Describe(schema);
    schema.Field("Eyebrow1", Eyebrow1);
    schema.Field("Eyebrow2", Eyebrow2);
    schema.Method("EyebrowClick", &FatShirt::EyebrowClick);
  }

 private:
  // Shows both eyebrows now and raises the flag, by which FatObj shows its own at a later start
  // and FatEyeBrowShirt drops the button.
  void EyebrowClick() {
    Show(Eyebrow1, Eyebrow2);
    Take("FatEyeBrow");
  }

  Ref<Object> Eyebrow1, Eyebrow2;
};

/// RockStar's lips and dress, which leave the camera alone.
class LipsShirt : public Component {
 public:
  // The height the grid slides to: 186 for RockStar, while _ArmyLipsShirt passes 10.
  explicit LipsShirt(float grid_y = 186) : grid_y_(grid_y) {}

  void Describe(Schema& schema) override {
    schema.Field("DressLipGrid", DressLipGrid);
    schema.Field("DressSp1", DressSp1);
    schema.Field("DressSp2", DressSp2);
    schema.Field("Dress", Dress);
    schema.Method("Next_Click", &LipsShirt::Next_Click);
    schema.Method("DressClick", &LipsShirt::DressClick);
    // Only records the choice; RockStarObj hides the old lips when it next starts.
    schema.Method("LipsClick", [] { RaiseFlag("RLips"); });
  }

  // Start and the bound method share the slide, so a later Next_Click moves the grid to the same
  // height and buzzes again.
  void Start() override { Next_Click(); }

 private:
  void Next_Click() {
    MoveLocalY(DressLipGrid, grid_y_, 0.5f);
    Vibration::Vibrate(9);
  }

  // Puts one picture on both dress layers. Together with RLips, the flag raised here lets
  // RockstarOtherObj skip the options.
  void DressClick() {
    DressSp1->sprite = DressSp2->sprite = Dress;
    Vibration::Vibrate(9);
    RaiseFlag("RDress");
  }

  float grid_y_;
  Ref<Object> DressLipGrid;
  Layer DressSp1, DressSp2;
  Sprite Dress;
};

}  // namespace Makeover

/// ArmyChar's lips and shirt.
class ArmyBoyLipsObj : public FramedOption {
 public:
  ArmyBoyLipsObj() : FramedOption(kNose, "OthroSize", 185) {}

  void Describe(Schema& schema) override {
    FramedOption::Describe(schema);
    schema.Method("NoseClick", [this] { Take("ALips"); });
    schema.Method("ShirtClick", [this] { Take("AShirts"); });
    schema.Method("NoseNext_Click", &ArmyBoyLipsObj::NoseNext_Click);
  }

 private:
  // Closes the step and sets the camera to 8.52 from whatever size the scene gave, but leaves the
  // option's object switched on.
  void NoseNext_Click() {
    step_.Close();
    ZoomTo(8.52f);
  }
};

namespace Army {

/// Lips and a dress under RockStar's flags, on a lower grid.
struct _ArmyLipsShirt : Makeover::LipsShirt {
  _ArmyLipsShirt() : LipsShirt(10) {}
};

/// ArmyFemale2's shirt.
class ArmyFemale2Shirt : public FramedOption {
 public:
  ArmyFemale2Shirt() : FramedOption({"EyesCanvas", "EyesGrid"}, "OrhtroSize", 182) {}

  void Describe(Schema& schema) override {
    FramedOption::Describe(schema);
    // A required field here, unlike in EyeOption, because EyesNext_Click always moves on to it.
    schema.Field("NextToAct", NextToAct);
    schema.Method("EyesClick", [this] { Take("AFemale2Shirt"); });
    schema.Method("EyesNext_Click", &ArmyFemale2Shirt::EyesNext_Click);
  }

 private:
  void EyesNext_Click() {
    MoveOn(NextToAct, _cam);
    // Twice the length of MoveOn's zoom, so the zoom is over before the option goes.
    FalseObj(*this, 0.2f);
  }

  Ref<Object> NextToAct;
};

/// ArmyFemaleAva's eye and shirt.
class ArmyFemaleEyes : public EyeOption {
 public:
  ArmyFemaleEyes() : EyeOption(kNose, {.flow = "_ArmyChar1Obj"}) {}

  void Describe(Schema& schema) override {
    EyeOption::Describe(schema);
    schema.Method("NoseClick", [this] { Take("AEyes"); });
    schema.Method("ShirtClick", [this] { Take("AFeShirt"); });
    // Conclude is protected in EyeOption, so its address has to be taken through this class's
    // name.
    schema.Method("NoseNext_Click", &ArmyFemaleEyes::Conclude);
  }
};

/// ArmyFemale2's eye, which heals under a bandage.
class ArmyFemale2Eyes : public EyeOption {
 public:
  ArmyFemale2Eyes()
      : EyeOption({"EyesCanvas", "EyesGrid", "EyesNextBtn"}, {.flow = "_ArmyChar2Obj", .grid_y = 182}) {}

  void Describe(Schema& schema) override {
    EyeOption::Describe(schema);
    schema.Field("Bandage", Bandage);
    schema.Field("BadEye", BadEye);
    schema.Method("EyesClick", &ArmyFemale2Eyes::EyesClick);
    schema.Method("EyesNext_Click", &ArmyFemale2Eyes::Conclude);
  }

 private:
  // Runs the healing without Next: the bandage covers the eye for four seconds, then goes together
  // with the bad eye, and Conclude follows at once. EyesNext_Click leads to the same Conclude
  // without any healing.
  Routine EyesClick() {
    Take("A2Eyes");
    // Hidden before the wait, so that the player can neither pick again nor go on while the
    // bandage is on.
    Hide(step_.next, step_.grid);
    Show(Bandage);
    co_await Seconds(4);
    Hide(BadEye, Bandage);
    Conclude();
  }

  Ref<Object> Bandage, BadEye;
};

/// SovietSoldier's shirt.
class SovietShirt : public SovietOption {
 public:
  void Describe(Schema& schema) override {
    SovietOption::Describe(schema);
    // The scene calls the method PlasterClick here too, though it takes the shirt and no plaster
    // is involved.
    schema.Method("PlasterClick", [this] { Take("SovietShirt"); });
  }
};

/// SovietSoldier's nose, which heals under a plaster.
class PlasterNose : public SovietOption {
 public:
  void Describe(Schema& schema) override {
    SovietOption::Describe(schema);
    schema.Field("NosePlaster", NosePlaster);
    schema.Field("BadNose", BadNose);
    schema.Field("AfterPlaster_Work", AfterPlaster_Work);
    schema.Method("PlasterClick", &PlasterNose::PlasterClick);
  }

 private:
  // The plaster goes on at once, the bad nose fades from 1.5 to 1.8 seconds, and at 3 seconds both
  // are hidden. The event comes last, so what the scene binds to it finds the plaster already
  // gone.
  Routine PlasterClick() {
    RaiseFlag("NosePlaster");
    Show(NosePlaster);
    co_await Seconds(1.5f);
    Fade(BadNose, 0, 0.3f);
    co_await Seconds(1.5f);
    Hide(NosePlaster, BadNose);
    AfterPlaster_Work.Raise();
  }

  Ref<Object> NosePlaster;
  Layer BadNose;
  Event AfterPlaster_Work;
};

}  // namespace Army

// Enters the options that scenes can name; Option, NoseOption, DressOption, FramedOption,
// EyeOption and SovietOption are bases and stay out. The strings carry no namespace, so they must
// differ even between Makeover and Army.
void RegisterOptions(Catalogue& catalogue) {
  catalogue.Add<Makeover::LadyCharNose>("LadyCharNose");
  catalogue.Add<Makeover::WitchNoseObj>("WitchNoseObj");
  catalogue.Add<Makeover::LadyCharShirt>("LadyCharShirt");
  catalogue.Add<Makeover::WitchShirt>("WitchShirt");
  catalogue.Add<Makeover::FatShirt>("FatShirt");
  catalogue.Add<Makeover::LipsShirt>("LipsShirt");
  catalogue.Add<Army::_ArmyLipsShirt>("_ArmyLipsShirt");
  catalogue.Add<ArmyBoyLipsObj>("ArmyBoyLipsObj");
  catalogue.Add<Army::ArmyFemale2Shirt>("ArmyFemale2Shirt");
  catalogue.Add<Army::ArmyFemaleEyes>("ArmyFemaleEyes");
  catalogue.Add<Army::ArmyFemale2Eyes>("ArmyFemale2Eyes");
  catalogue.Add<Army::SovietShirt>("SovietShirt");
  catalogue.Add<Army::PlasterNose>("PlasterNose");
}

}  // namespace spruce
