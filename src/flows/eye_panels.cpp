/*
 * Leads the player through the eye dress-ups one canvas at a time, starting with lenses.
 * Construction adds a panel's steps, Describe binds them together with the methods of their Next
 * buttons, and Start frames the face and opens the lenses. Each Next closes its step and opens
 * another, and after the last one the character's stored flags choose between the finish screen
 * and an offer of the treatments still to be done. A separate component animates the buttons of a
 * canvas.
 */
#include "flows/eye_panels.h"

#include <string>
#include <vector>

#include "flows/option_pages.h"

namespace spruce {
namespace {

// Leaves the grid and Next without names, so opening such a step only shows its canvas and
// choosing a tile reveals no Next.
constexpr StepNames Choice(std::string_view canvas, std::string_view items,
                           std::array<std::string_view, 2> worn, std::string_view click) {
  return {.canvas = canvas, .items = items, .worn = worn, .click = click};
}

constexpr StepNames kLenses{.canvas = "LensCanvas",
                            .items = "Lens",
                            .worn = {"RLensSp", "LLensSp"},
                            .click = "Lens_Click",
                            .already_worn = true};
constexpr auto kStickers =
    Choice("StickersCanvas", "Stickers", {"RStickerSp", "LStickerSp"}, "Sticker_Click");
constexpr auto kPearls = Choice("PearlsCanvas", "Pearls", {"RPearlSp", "LPearlSp"}, "Pearl_Click");
constexpr auto kUppPearls =
    Choice("UppPearlsCanvas", "UppPearls", {"RUppPearlSp", "LUppPearlSp"}, "UppPearl_Click");
// One layer is enough here: the second name stays empty, so it is not bound and Wear passes over
// it.
constexpr auto kTattoo = Choice("TattooCanvas", "Tattoo", {"TattoopSp"}, "Tattoo_Click");
constexpr auto kPearcings = Choice("PearcingsCanvas", "Pearcings", {"PearcingSp"}, "Pearcing_Click");

/// A panel of lenses, stickers and pearls, which ends by offering the eye drops unless they have been taken.
class PearlsPanel : public EyePanel {
 public:
  void Describe(Schema& schema) override {
    EyePanel::Describe(schema);
    schema.Field("CanvasBtn", CanvasBtn);
    schema.Method("LensNext_Click", [this] { Advance(lenses_, stickers_); });
    // These three methods are virtual, so binding them by member pointer here still reaches a
    // derived panel's override, and Tribe can change the route without binding the names again.
    schema.Method("StickerNext_Click", &PearlsPanel::StickerNext_Click);
    schema.Method("PearlNext_Click", &PearlsPanel::PearlNext_Click);
    schema.Method("LastTimeCheck", &PearlsPanel::LastTimeCheck);
  }

 protected:
  using EyePanel::EyePanel;

  virtual void StickerNext_Click() { Advance(stickers_, pearls_); }
  virtual void PearlNext_Click() { Conclude(pearls_); }
  virtual void LastTimeCheck() { FinishOrOffer(EyeFlag("EyeDrops") == 1); }

  void Conclude(const Step& last) {
    Leave(last);
    LastTimeCheck();
  }

  // While a treatment is outstanding the finish waits and CanvasBtn stays on. LastTimeCheck is
  // bound for the scene as well, so the decision can be made again after a treatment.
  void FinishOrOffer(bool all_taken) {
    if (all_taken) ShowFinish();
    CanvasBtn->SetActive(!all_taken);
  }

  // The base constructor has already added the lenses. Later additions by a derived panel do not
  // disturb these references, since the steps live in a deque.
  Step& stickers_ = Add(kStickers);
  Step& pearls_ = Add(kPearls);

 private:
  Ref<Object> CanvasBtn;
};

/// Alexa's panel.
struct AlexaOtherObj : PearlsPanel {
  AlexaOtherObj() : PearlsPanel("monaLisaObj") {}

  void Start() override { Begin(0, 0.4f); }
};

/// LadyChar's panel.
struct Eye_LadyCharOtherObj : PearlsPanel {
  Eye_LadyCharOtherObj() : PearlsPanel("Eye_LadyCharObj") {}

  void Start() override {
    const std::string& scene = Scenes().ActiveName();
    // LadyChar2, for example, is framed at height 1 and LadyChar at 0, both over half a second.
    Begin(scene == "LadyChar2" || scene == "RockStar2" || scene == "Tribe2" ? 1 : 0, 0.5f);
  }
};

/// Tribe's panel, which also offers the wax stage and has pearls for the upper lids.
class TribeOtherObj : public PearlsPanel {
 public:
  TribeOtherObj() : PearlsPanel("_Eye_TribeGirlObj") {}

  void Describe(Schema& schema) override {
    PearlsPanel::Describe(schema);
    schema.Field("Eyewax", Eyewax);
    schema.Field("EyeDrop", EyeDrop);
    schema.Method("UppPearlNext_Click", [this] { Conclude(upper_pearls_); });
  }

  void Start() override { Scenes().ActiveName() == "Tribe2" ? Begin(1.8f, 0.5f) : Begin(0, 0.4f); }

 private:
  // The wax is offered between the stickers and the pearls, and skipped if its flag is already
  // raised.
  void StickerNext_Click() override { Advance(stickers_, EyeFlag("EyeWax") ? pearls_ : wax_offer_); }
  // Pearls are not the last step here, so the flags are left until the upper pearls are done.
  void PearlNext_Click() override { Advance(pearls_, upper_pearls_); }

  void LastTimeCheck() override {
    // With drops at 1 and wax at 0, Withdraw gets the drops first and the wax second, and
    // CanvasBtn stays on. With neither taken, both offers are left as they are; with both taken,
    // the finish screen opens.
    const bool drops = EyeFlag("EyeDrops") == 1, wax = EyeFlag("EyeWax") == 1;
    if (drops && !wax) Withdraw(EyeDrop, Eyewax, 0);
    if (wax && !drops) Withdraw(Eyewax, EyeDrop, 0);
    FinishOrOffer(drops && wax);
  }

  Step& wax_offer_ = Add({.canvas = "EyeWaxCanvas"});
  Step& upper_pearls_ = Add(kUppPearls);
  Ref<Object> Eyewax, EyeDrop;
};

/// Pops a canvas's buttons in one by one, and its Next a while after them.
class EyeWaxCanvasObj : public Component {
 public:
  void Describe(Schema& schema) override {
    schema.Field("Btns", Btns);
    schema.Field("NextBtn", NextBtn);
    schema.Field("BtnsScale", BtnsScale);
    schema.Field("NextBtnScale", NextBtnScale);
  }

  void Start() override { Run(PopAllIn()); }

 private:
  static void PopIn(Ref<Object> button, Vec3 scale, float seconds) {
    button->SetLocalScale({});
    Scale(button, scale, seconds);
  }

  // The buttons start 0.15 seconds apart but take 0.3 to grow, so neighbours overlap. With three
  // of them, Next starts at 3 x 0.15 + 1 = 1.45 seconds; with none, at 1.
  Routine PopAllIn() {
    for (const Ref<Object>& button : Btns) {
      PopIn(button, BtnsScale, 0.3f);
      co_await Seconds(0.15f);
    }
    co_await Seconds(1);
    PopIn(NextBtn, NextBtnScale, 0.2f);
  }

  std::vector<Ref<Object>> Btns;
  Ref<Object> NextBtn;
  Vec3 BtnsScale{1}, NextBtnScale{1};
};

}  // namespace

EyePanel::EyePanel(std::string_view flow)
    : DressUp({.flow = flow, .buzz_milliseconds = 9}), lenses_(Add(kLenses)) {}

// The lenses open at once, without waiting for the camera to arrive.
void EyePanel::Begin(float y, float seconds) {
  Centre(_cam, {7.6f, y, seconds});
  lenses_.Open();
}

Eye_RockStarOtherObj::Eye_RockStarOtherObj()
    : EyePanel("_Eye_RockStarObj"), tattoo_(Add(kTattoo)), piercings_(Add(kPearcings)) {}

void Eye_RockStarOtherObj::Describe(Schema& schema) {
  EyePanel::Describe(schema);
  schema.Field("LiceCanvas", LiceCanvas);
  schema.Method("Starting", &Eye_RockStarOtherObj::Starting);
  schema.Method("LensNext_Click", [this] { Advance(lenses_, tattoo_); });
  schema.Method("TattooNext_Click", [this] { Advance(tattoo_, piercings_); });
  schema.Method("PearcingNext_Click", &Eye_RockStarOtherObj::PearcingNext_Click);
}

void Eye_RockStarOtherObj::Start() {
  // From now on the flow object's Lice2nd ends at the finish screen instead of the brow stage.
  SecondTime = true;
  Scenes().ActiveName() == "E_RockStar2" ? Begin(1, 0.5f) : Begin(0, 0.4f);
}

void Eye_RockStarOtherObj::Starting() {
  Hide(LiceCanvas);
  Begin(0, 0.4f);
}

void Eye_RockStarOtherObj::PearcingNext_Click() {
  piercings_.Close();
  // If the lice are still there, their canvas opens instead of the finish screen. SecondTime has
  // been raised by then, so Lice2nd completes the level once they are dealt with.
  EyeFlag("Lice") ? ShowFinish() : Show(LiceCanvas);
  Buzz();
}

void RegisterEyePanels(Catalogue& catalogue) {
  catalogue.Add<AlexaOtherObj>("AlexaOtherObj");
  catalogue.Add<Eye_LadyCharOtherObj>("Eye_LadyCharOtherObj");
  catalogue.Add<TribeOtherObj>("TribeOtherObj");
  catalogue.Add<Eye_RockStarOtherObj>("Eye_RockStarOtherObj");
  catalogue.Add<EyeWaxCanvasObj>("EyeWaxCanvasObj");
}

}  // namespace spruce
