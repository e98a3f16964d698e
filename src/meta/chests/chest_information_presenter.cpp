/*
 * Fills the panel that describes a chest, for a store product or for a chest that unlocks in time,
 * and opens a hint box from its info button. For a product, PresentChestDefinition comes first: it
 * stores the definition that UpdateChestDefinitionPresentation reads without a check to show the
 * gold and card ranges. PresentTimeChest stores its own definition in the same field and leaves
 * the state labels to UpdateTime. The info button reads that shared field too, so its hint tells
 * of whichever chest was presented last.
 */
#include "meta/chests/chest_information_presenter.h"

#include "effects/rewards/tween_ui_jump_in.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "foundation/config/colors.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/player_manager.h"
#include "model/time_chest.h"
#include "store/products/chest_product.h"
#include "ui/interface_sound.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

/// How far below the info button its hint stands, in world units on a screen as tall as the canvas.
constexpr float HintDrop = 1.5f;
/// Wide enough that the hint reads on one line, and so stays on the range's icon, below its words.
constexpr float HintWidth = 240;

/// Both ends are needed: a deal that raises only one end of a range is not shown as one.
bool HasBonus(const ChestProduct& product) {
  // A bonus of {0, 50} fails this test and one of {10, 50} passes. Either kind is enough: with a
  // gold bonus alone the whole panel takes the offer's look, and the cards are raised by whatever
  // their own bonus holds.
  const auto both = [](IntRange range) { return range.from != 0 && range.to != 0; };
  return both(product.BonusGold) || both(product.BonusCommonCards);
}

// Adds end to end: {100, 200} with a bonus of {20, 50} gives {120, 250}.
IntRange Plus(IntRange range, IntRange bonus) { return {range.from + bonus.from, range.to + bonus.to}; }

}  // namespace

ENGINE_COMPONENT(ChestInformationPresenter);

void ChestInformationPresenter::Bind(Fields& fields) {
  fields("headlineLabel", headlineLabel);
  fields("chestImage", chestImage);
  fields("goldHeadlineLabel", goldHeadlineLabel);
  fields("cardHeadlineLabel", cardHeadlineLabel);
  fields("goldAmountLabel", goldAmountLabel);
  fields("cardAmountLabel", cardAmountLabel);
  fields("goldOriginalAmountLabel", goldOriginalAmountLabel);
  fields("cardOriginalAmountLabel", cardOriginalAmountLabel);
  fields("readyToUnlockLabel", readyToUnlockLabel);
  fields("unlockingLabel", unlockingLabel);
  fields("cantUnlockLabel", cantUnlockLabel);
  fields("storeChestDescription", storeChestDescription);
  fields("infoButton", infoButton);
  fields("crossedOldRewards", crossedOldRewards);
}

void ChestInformationPresenter::Awake() {
  goldHeadlineLabel->SetText(LocalizedString("gold_l"));
  cardHeadlineLabel->SetText(LocalizedString("cards"));
  infoButton->OnClick.Listen(this, &ChestInformationPresenter::OnInfoButtonClick);
}

void ChestInformationPresenter::PresentChestDefinition(const ChestProduct& product) {
  // The amounts later come from the product's own definition, while the name and picture below
  // come from the one that MakeChestDefinition returns for it.
  chestDefinition = product.Definition;
  const auto shown = model::PlayerManager::MakeChestDefinition(product.Definition);
  headlineLabel->SetText(LocalizedString(shown->name));
  chestImage->SetSprite(shown->Icon());
  if (const auto jumpIn = chestImage->Host().Get<TweenUIJumpIn>()) jumpIn->Animate();
}

// Needs chestDefinition to be set. Every part that depends on a bonus is set in both cases, so a
// product without one undoes the colour and the struck-out amounts that a product before it left
// behind.
void ChestInformationPresenter::UpdateChestDefinitionPresentation(const ChestProduct& product) {
  IntRange gold = chestDefinition->gold;
  IntRange cards = chestDefinition->commonCards;
  const bool bonus = HasBonus(product);
  if (bonus) {
    gold = Plus(gold, product.BonusGold);
    cards = Plus(cards, product.BonusCommonCards);
    // Written only with a bonus, since both labels are hidden below without one.
    SetRangeTextInLabel(*goldOriginalAmountLabel, chestDefinition->gold);
    SetRangeTextInLabel(*cardOriginalAmountLabel, chestDefinition->commonCards);
  }
  const Color amountColor = bonus ? style::Colors::AmountSpecialOffer : Color::White();
  goldAmountLabel->SetColor(amountColor);
  cardAmountLabel->SetColor(amountColor);
  SetActive(goldOriginalAmountLabel, bonus);
  SetActive(cardOriginalAmountLabel, bonus);
  SetActive(crossedOldRewards, bonus);
  SetRangeTextInLabel(*goldAmountLabel, gold);
  SetRangeTextInLabel(*cardAmountLabel, cards);

  // These three belong to time chests; a product clears whatever state such a chest showed here.
  SetActive(readyToUnlockLabel, false);
  SetActive(unlockingLabel, false);
  SetActive(cantUnlockLabel, false);
}

void ChestInformationPresenter::SetRangeTextInLabel(Label& label, IntRange range) {
  // {5, 5} reads "x5" and {5, 8} reads "5 - 8".
  label.SetText(range.from == range.to ? Format("x{0}", range.from) : Format("{0} - {1}", range.from, range.to));
}

// The chest must not be null, as its definition is read at once.
void ChestInformationPresenter::PresentTimeChest(model::Shared<model::TimeChest> timeChest) {
  currentChest = std::move(timeChest);
  SetActive(storeChestDescription, false);
  chestDefinition = currentChest->Definition();
  UpdateTime();
}

// Hides all the state labels before it chooses, so it can be called again whenever the status may
// have changed. Without a time chest they simply stay hidden.
void ChestInformationPresenter::UpdateTime() {
  SetActive(readyToUnlockLabel, false);
  SetActive(unlockingLabel, false);
  SetActive(cantUnlockLabel, false);
  if (currentChest && currentChest->CurrentStatus() == model::TimeChest::Status::Locked)
    SetActive(cantUnlockLabel, true);
}

void ChestInformationPresenter::OnInfoButtonClick() {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  const auto hint = ContentManager::GetItem<WhiteBoxOverlay>("WhiteBoxOverlay");
  if (!hint || !chestDefinition) return;
  hint->Host().SetParent(Host(), Keep::Local);
  // It hangs over the panel from the button: a row of the panel's column would make the popup grow, and move it.
  LayoutElement* element = hint->Host().TryGet<LayoutElement>();
  (element ? *element : hint->Host().Add<LayoutElement>()).SetIgnoreLayout(true);
  hint->textLabel->SetKey("");
  // The text is already localised and holds a number, so it goes straight to the text component
  // and not through a key.
  hint->textLabel->TextComponent()->SetText(LocalizedFormat("change_info", chestDefinition->numCommonCards));
  // Needed for each hint, because a box falls back to its default width when it is disabled. It
  // also comes before AnimateIn, whose layout rebuild measures the box with it.
  hint->SetMaxWidth(HintWidth);
  // A world position, so it must follow SetParent, which keeps the local one. The drop grows with
  // the screen's ratio: 1.5 units at a ratio of 1, and 1.8 at 1.2.
  hint->Host().SetPosition(infoButton->Host().Position() - Vec2(0, HintDrop * ScreenFit::AspectRatio()));
  // Comes last, since it activates the box with its text, width and place ready, and sends out the
  // box shown before it.
  hint->AnimateIn();
}

}  // namespace game
