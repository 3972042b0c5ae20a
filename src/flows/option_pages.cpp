#include "flows/option_pages.h"

#include <string_view>

#include "flows/flags.h"
#include "stages/common/scenery.h"

namespace spruce {
namespace {

/// One of a page's two options: the field of its button, and its flag if it has one.
struct PageOption {
  std::string_view field, flag;
  Ref<Object> button;

  bool Taken() const { return !flag.empty() && Flag(flag) == 1; }
};

/// A page of two options, which shows only those that have not been taken.
class OptionPage : public Component {
 public:
  OptionPage(PageOption first, PageOption second) : first_(first), second_(second) {}

  void Describe(Schema& schema) override {
    schema.Field(first_.field, first_.button);
    schema.Field(second_.field, second_.button);
  }

  void Start() override {
    constexpr float kAloneY = 6.0799f;
    if (first_.Taken()) Withdraw(first_.button, second_.button, kAloneY);
    if (second_.Taken()) Withdraw(second_.button, first_.button, kAloneY);
  }

 private:
  PageOption first_, second_;
};

}  // namespace

namespace Makeover {

/// LadyCharMakeover's nose and dress.
struct LadyCharShirtAndNose : OptionPage {
  LadyCharShirtAndNose() : OptionPage({"NoseBtn", "LCNose"}, {"DressBtn", "LCShirt"}) {}
};

/// Witch's nose and dress.
struct WitchNoseShirt : OptionPage {
  WitchNoseShirt() : OptionPage({"NoseBtn", "WNose"}, {"DressBtn", "WShirt"}) {}
};

/// RockStar's lips and dress.
struct RockyLipsShirt : OptionPage {
  RockyLipsShirt() : OptionPage({"LipsBtn", "RLips"}, {"DressBtn", "RDress"}) {}
};

/// FatGirl's eyebrows, and a dress that is always on offer.
struct FatEyeBrowShirt : OptionPage {
  FatEyeBrowShirt() : OptionPage({"EyeBrowBtn", "FatEyeBrow"}, {"DressBtn"}) {}
};

}  // namespace Makeover

namespace Army {

/// Lips and a dress, under RockStar's flags.
struct _ArmyRockyLipsShirt : Makeover::RockyLipsShirt {};

/// ArmyChar's lips and shirt.
struct ArmyBoyShitLipCheck : OptionPage {
  ArmyBoyShitLipCheck() : OptionPage({"Lips", "ALips"}, {"Shirt", "AShirts"}) {}
};

}  // namespace Army

void Withdraw(Ref<Object> taken, Ref<Object> other, float y) {
  Hide(taken);
  other->SetLocalPosition({0, y, 0});
}

void RegisterOptionPages(Catalogue& catalogue) {
  catalogue.Add<Makeover::LadyCharShirtAndNose>("LadyCharShirtAndNose");
  catalogue.Add<Makeover::WitchNoseShirt>("WitchNoseShirt");
  catalogue.Add<Makeover::RockyLipsShirt>("RockyLipsShirt");
  catalogue.Add<Army::_ArmyRockyLipsShirt>("_ArmyRockyLipsShirt");
  catalogue.Add<Army::ArmyBoyShitLipCheck>("ArmyBoyShitLipCheck");
  catalogue.Add<Makeover::FatEyeBrowShirt>("FatEyeBrowShirt");
}

}  // namespace spruce
