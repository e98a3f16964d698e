/*
 * Drives the heroes and items page by taps, drags and presses, and checks both the model (levels,
 * gold, team slots, items) and what the page and its popups show. The HeroesPage fixture opens the
 * page over a store with fixed gold, diamonds and two spare heroes, and its helpers turn a hero or
 * a colour into the slot or card to act on. Most actions are followed by a wait, so that
 * animations end before positions are read or the next tap lands. HeroesPageAtWidth sets the
 * screen width first and opens the page inside each test, to check that texts stay readable and
 * boxes stay apart.
 */
#include "drive/heroes_pose.h"
#include "drive/store_pose.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "foundation/config/colors.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/text/string_extensions.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_evolution_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "heroes/cards/labeled_image.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_card_selector.h"
#include "heroes/menu/hero_menu_mini_menu_presenter.h"
#include "heroes/menu/hero_menu_popup_presenter.h"
#include "heroes/menu/hero_menu_view.h"
#include "heroes/menu/mini_menu.h"
#include "meta/main_menu.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "store/store.h"
#include "ui/buttons/amount_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/popups/contents/confirm_fuse_popup_content_view.h"
#include "ui/popups/contents/hero_details_popup_content_view.h"
#include "ui/popups/contents/item_details_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/progress_bar.h"

namespace game {
namespace {

using namespace driver;
using model::Shared;

// Orrin is blue and Aldric red, and tests rely on this: Orrin can take the place of hero 1, who is
// blue as well, and Aldric stands in the red column of the collection.
constexpr int Orrin = 2;
constexpr int Aldric = 5;

/// The heroes page over the store's, with two heroes beside the team and plenty of gold.
class HeroesPage : public testing::Test {
 protected:
  static HeroMenu& Open() {
    // Tests compute their expected balances from these figures, such as 5000 less a price, so
    // changing them here breaks those checks.
    drive::OpenStore([](model::Player& record) {
      record.Gold = 5000;
      record.Diamonds = 1000;
    });
    model::PlayerManager& rules = *GameManager::PlayerManager();
    // One card leaves Orrin a card short of the two his next level takes, while twelve are more
    // than Aldric needs. The pair thus covers both a hero who can't rise and one who can.
    rules.AddHeroCard(GameManager::HeroWithID(Orrin), 1);
    rules.AddHeroCard(GameManager::HeroWithID(Aldric), 12);
    return drive::ShowHeroes();
  }

  Shared<model::Hero> Hero(int id) const { return manager.HeroWithID(id); }
  // Returns null when the hero is not on the team, and tests use that to show that a pick was
  // refused.
  Shared<model::HeroEquip> SlotOf(int id) const {
    for (const auto& slot : player.Team->MemberHeroes) {
      if (slot->HeroIdentifier == id) return slot;
    }
    return nullptr;
  }
  // The grid shows the heroes in the order of UnusedHeroes, so a hero's position there is also the
  // index of the card. The hero must be owned and off the team, or find returns the end and the
  // index lies past the last hero. Look the card up again after the roster changes, because its
  // index may be another one.
  engine::Object& OwnedCard(int id) const {
    const auto heroes = player.UnusedHeroes();
    const auto found = std::ranges::find(heroes, Hero(id));
    return *page->heroCardGridView->ChildGridObjectForIndex(static_cast<int>(found - heroes.begin()));
  }
  // A team has one place for each colour, and the manager turns the colour into the index that the
  // team grid shares.
  engine::Object& TeamCard(StoneColor color) const {
    return *page->teamCardGridView->ChildGridObjectForIndex(manager.IndexInTeamOfMemberHeroWithColor(color));
  }
  // The first wait lets earlier movement end so that the tap lands on the card; the second lets
  // what the tap opened settle before it is examined.
  void TapCard(engine::Object& card) const {
    Wait(0.6f);
    TapOver(card);
    Wait(0.6f);
  }

  // Must stay the first member: Open starts the game and shows the page, and the three members
  // below dereference objects of that running game.
  HeroMenu* page = &Open();
  model::Player& player = *GameManager::Player();
  model::PlayerManager& manager = *GameManager::PlayerManager();
  PopupManager& popups = *GameManager::PopupManager();
};

TEST_F(HeroesPage, AHeroIsUpgradedInItsDetailsByTaps) {
  TapCard(OwnedCard(Aldric));
  EXPECT_FALSE(Hero(Aldric)->IsNew()) << "the mini menu has shown it";
  // Read before the upgrade, since afterwards the same call gives the price of the following
  // level.
  const int price = Hero(Aldric)->RequiredGoldForNextLevel();
  Tap("Upgrade");
  Tap("UpgradeButton");
  EXPECT_EQ(Hero(Aldric)->Level, 2);
  EXPECT_EQ(player.Gold, 5000 - price);
  Wait(3);
  // The same popup offers the next level, and no level-up popup covers it.
  EXPECT_EQ(popups.Host().GetAllInChildren<PopupView>().size(), 1);
  // The hero is now at level 2, so this looks for the price of level 3 on the popup that stayed
  // open.
  EXPECT_NE(Find(std::to_string(Hero(Aldric)->RequiredGoldForNextLevel())), nullptr);
  Wait(1);
  EXPECT_EQ(Find("UpgradeButton")->SiblingIndex(), 0) << "the bought level's button has gone";
}

TEST_F(HeroesPage, TheHeroDetailsMoveTheirButtonsDownAndTheirCloseButtonUpAndLeft) {
  // The team details lay out the same frame and content and move nothing
  const engine::Ref<PopupView> team = page->popupPresenter->PresentHeroEquipDetailsPopup(SlotOf(1));
  Wait(1);
  // The team popup is the baseline. Its button row and close button are measured first, so the
  // numbers below are differences from it and not positions on the screen.
  const engine::Vec2 row = team->ButtonLayoutGroup->Host().LocalPosition();
  const engine::Vec2 close = team->CloseButton->Host().LocalPosition();
  // Dismissed before the hero's details open, so that only one of the two popups is up when the
  // second is measured.
  team->Dismiss(false);
  Wait(1);

  const engine::Ref<PopupView> details = page->popupPresenter->PresentHeroDetailsPopup(Hero(Aldric));
  Wait(1);
  const engine::Vec2 moved = details->ButtonLayoutGroup->Host().LocalPosition() - row;
  EXPECT_NEAR(moved.x, 0, 0.01f);
  // Local y grows upward, so -54 means the row of buttons sits 54 units lower than in the team's
  // popup.
  EXPECT_NEAR(moved.y, -54, 0.01f);
  const engine::Vec2 shifted = details->CloseButton->Host().LocalPosition() - close;
  // Negative x is to the left and positive y is up, so the close button moves about 38 units left
  // and 67 up.
  EXPECT_NEAR(shifted.x, -37.805f, 0.01f);
  EXPECT_NEAR(shifted.y, 67.4f, 0.01f);
  EXPECT_THAT(Flaws(), testing::IsEmpty());
}

TEST_F(HeroesPage, MissingCardsAreCountedAndNothingIsBought) {
  page->popupPresenter->PresentHeroDetailsPopup(Hero(Orrin));
  Tap("UpgradeButton");
  EXPECT_EQ(Hero(Orrin)->Level, 1);
  // Gold isn't the obstacle, since 5000 is plenty. Orrin has one card of the two he needs, hence
  // the count of 1 in the message.
  EXPECT_EQ(player.Gold, 5000);
  EXPECT_NE(Find("One more card is needed: 1 to go."), nullptr);
}

TEST_F(HeroesPage, ClosingTheMissingGoldOfferBringsTheUpgradeBack) {
  player.Gold = 10;
  page->popupPresenter->PresentHeroDetailsPopup(Hero(Aldric));
  Tap("UpgradeButton");
  // Waits for the offer to appear. Only then does the absence of the upgrade button mean that the
  // offer has taken its place.
  Until("BuyNowButton");
  EXPECT_EQ(Find("UpgradeButton"), nullptr) << "the upgrade waits behind the offer";
  // The last popup in the hierarchy is the one on top, here the offer, so closing it leaves the
  // hero's details.
  popups.Host().GetAllInChildren<PopupView>().back()->ClosePopupButtonPressed();
  Wait(1);
  EXPECT_NE(Find("UpgradeButton"), nullptr);
  EXPECT_EQ(Hero(Aldric)->Level, 1);

  // Buying the gold with diamonds goes on with the upgrade, without a second tap.
  Tap("UpgradeButton");
  Tap("BuyNowButton");
  Wait(1);
  EXPECT_EQ(Hero(Aldric)->Level, 2);
  // The offer sells just the gold that is missing: the 10 in hand and the gold bought together pay
  // the price and leave nothing.
  EXPECT_EQ(player.Gold, 0);
  EXPECT_LT(player.Diamonds, 1000);
}

TEST_F(HeroesPage, APickedHeroTakesTheTeamPlaceOfItsColour) {
  // Kept before anything is picked, because the slot will hold Orrin at the end and SlotOf(1)
  // would then find nothing.
  const auto iska = SlotOf(1)->Hero();
  TapCard(OwnedCard(Orrin));
  Tap("Use");
  Wait(0.6f);
  EXPECT_TRUE(page->cardSelector->HasSelection());
  // While a pick is pending, the picked card is the last child of the scrolled content, which is
  // how it is found here.
  engine::Object& content = page->scrollRect->Content().Host();
  EXPECT_EQ(content.Child(content.ChildCount() - 1).Rect().AnchoredPosition(), engine::Vec2(270, -650))
      << "the picked card rests below the team";

  // Another colour refuses it.
  TapCard(TeamCard(StoneColor::Red));
  // A team card of another colour ends the pick as well as refusing it, so Orrin has to be picked
  // anew below.
  EXPECT_FALSE(page->cardSelector->HasSelection());
  EXPECT_EQ(SlotOf(Orrin), nullptr);

  TapCard(OwnedCard(Orrin));
  Tap("Use");
  TapCard(TeamCard(StoneColor::Blue));
  Wait(1);
  EXPECT_NE(SlotOf(Orrin), nullptr);
  // The hero who gave up the place isn't lost but returns to the unused ones.
  EXPECT_THAT(player.UnusedHeroes(), testing::Contains(iska));
  EXPECT_FALSE(page->cardSelector->HasSelection());
}

TEST_F(HeroesPage, AMenuOpensOverTheMiddleOfItsCardJustAboveItsTop) {
  // These two heroes fill the places still free, so the team grid has cards at indices 0 to 4. The
  // assertion below confirms it before they are used.
  for (const int id : {7, 13}) manager.AddHeroCard(GameManager::HeroWithID(id), 1);
  ASSERT_EQ(player.Team->MemberHeroes.size(), 5);
  Wait(0.6f);
  engine::Object& content = page->scrollRect->Content().Host();
  // The leftmost and rightmost team cards and one from the owned grid, so the menu is tried at
  // both ends of the team row and further down the page.
  for (engine::Object* card : {&*page->teamCardGridView->ChildGridObjectForIndex(0),
                               &*page->teamCardGridView->ChildGridObjectForIndex(4), &OwnedCard(Orrin)}) {
    TapCard(*card);
    const engine::Box box = card->Rect().WorldBox();
    // Both corners are converted to the content's own units, because the menu's anchored position
    // is compared in them. A card from x 100 to 200 with its top at -300 should have its menu at
    // (150, -290).
    const engine::Vec2 topLeft = content.ToLocal({box.min.x, box.max.y});
    const engine::Vec2 bottomRight = content.ToLocal({box.max.x, box.min.y});
    const engine::Vec2 at = page->miniMenuPresenter->visibleMiniMenu->Rect().AnchoredPosition();
    EXPECT_NEAR(at.x, (topLeft.x + bottomRight.x) / 2, 0.01f) << card->Name();
    EXPECT_NEAR(at.y, topLeft.y + 10, 0.01f) << card->Name();
  }
}

TEST_F(HeroesPage, APopoverOnEveryTeamSlotStaysOnTheScreenInFromItsSidesAtAnyWidth) {
  // As far in as the page's own cards stand, give or take: its frame never rests against a side.
  constexpr float Room = 8;
  for (const int id : {7, 13}) manager.AddHeroCard(GameManager::HeroWithID(id), 1);
  ASSERT_EQ(player.Team->MemberHeroes.size(), 5);
  // The screen is resized while the page is open, so the page has to lay itself out again at each
  // width, and the wait below gives it time to.
  for (const int width : {540, 440, 720}) {
    engine::Screen::SetSize(width, 960);
    Wait(0.6f);
    for (int slot = 0; slot < 5; ++slot) {
      engine::Object& card = *page->teamCardGridView->ChildGridObjectForIndex(slot);
      TapCard(card);
      const MiniMenu& menu = *page->miniMenuPresenter->visibleMiniMenu;
      ASSERT_TRUE(menu.IsShowing());
      EXPECT_LE(test::OffScreenBy(menu.Host()), 0.5f) << width << " wide, slot " << slot;
      const engine::Box box = driver::ScreenBoxOf(menu.Host());
      // Takes the smaller of the left and right gaps. On a screen 440 wide, a menu from 12 to 300
      // leaves 12 and 140, so 12 is compared with Room.
      EXPECT_GE(std::min(box.min.x, static_cast<float>(width) - box.max.x), Room) << width << " wide, slot " << slot;
      // A second tap on the same card puts its menu away, so the next slot starts with none
      // showing.
      TapCard(card);
    }
  }
}

/// The longest numbers the content gives: a hero's chance one level short of the top with the wolf fang's at the same
/// level, and the sturdiest hero's health at its top.
TEST_F(HeroesPage, EveryStatsBoxKeepsItsLongestNumbersClearOfTheirIcons) {
  constexpr int Nyx = 15;
  constexpr int Fang = 8;
  const auto nyx = manager.AddHeroCard(GameManager::HeroWithID(Nyx), 1);
  nyx->Level = 14;
  Hero(Aldric)->Level = 15;
  const auto fang = manager.AddItemCard(GameManager::ItemWithID(Fang), 1);
  fang->Level = 14;
  // Nyx's place is found by her colour, since a hero can only stand in the slot of that colour.
  // The call to at throws if there is no such slot.
  const auto slot = player.Team->MemberHeroes.at(manager.IndexInTeamOfMemberHeroWithColor(nyx->GetHunterColor()));
  // The hero goes into the slot before the item, so the team's boxes add up Nyx's chance and the
  // fang's.
  manager.UseHeroOnHeroEquip(nyx, slot, false);
  manager.EquipItemOnHeroEquip(fang, slot);
  Wait(0.6f);

  // Turns a function that presents a popup into an opener, and the opener returns the function
  // that closes that popup. The loop below can then treat popups and menus alike. The inner lambda
  // copies present because the parameter is gone once inPopup has returned.
  const auto inPopup = [&](const std::function<engine::Ref<PopupView>()>& present) {
    return [&, present] {
      const engine::Ref<PopupView> popup = present();
      Wait(1);
      return [popup] {
        popup->Dismiss(false);
        Wait(1);
      };
    };
  };
  // The same opener and closer for a card's menu: one tap on the card opens it, and a tap on the
  // same card closes it.
  const auto inMenu = [&](std::function<engine::Object&()> card) {
    return [&, card] {
      engine::Object& tapped = card();
      TapCard(tapped);
      return [&tapped, this] { TapCard(tapped); };
    };
  };
  // The name goes into the failure messages. The two menu entries state their return type because
  // a lambda without one would return the object by value and not by reference.
  const std::vector<std::pair<std::string, std::function<std::function<void()>()>>> boxes{
      {"team details", inPopup([&] { return page->popupPresenter->PresentHeroEquipDetailsPopup(slot); })},
      {"hero details", inPopup([&] { return page->popupPresenter->PresentHeroDetailsPopup(Hero(Aldric)); })},
      {"item details", inPopup([&] { return page->popupPresenter->PresentItemDetailsPopup(fang); })},
      {"team menu", inMenu([&]() -> engine::Object& { return TeamCard(nyx->GetHunterColor()); })},
      {"hero menu", inMenu([&]() -> engine::Object& { return OwnedCard(Aldric); })},
  };
  for (const auto& [name, open] : boxes) {
    const auto close = open();
    EXPECT_THAT(test::CrampedStatCells(), testing::IsEmpty()) << name;
    EXPECT_THAT(Flaws(), testing::IsEmpty()) << name;
    // Each box is closed before the next one opens, so that the checks on the whole screen don't
    // mix two boxes.
    close();
  }
}

TEST_F(HeroesPage, AnUpgradesGainsStandInTheRowsOfTheStatsTheyRaiseAfterTheirNumbers) {
  // The sturdiest hero one level short of his last, which still shows gains: the longest health and its largest gains
  const auto aldric = Hero(Aldric);
  // Stops at two less than the number of levels. With 12 levels it ends at level 10, and the tap
  // below buys level 11, which is still short of the last.
  while (aldric->Level + 2 < std::ssize(aldric->Definition()->levels)) {
    aldric->CollectedCards = aldric->RequiredCardsForNextLevel();
    manager.LevelUpHeroNow(aldric);
  }
  aldric->CollectedCards = aldric->RequiredCardsForNextLevel();
  // Exactly the price, so the upgrade can be paid for without the offer of missing gold getting in
  // the way.
  player.Gold = aldric->RequiredGoldForNextLevel();
  const engine::Ref<PopupView> popup = page->popupPresenter->PresentHeroDetailsPopup(aldric);
  Wait(1);
  Tap("UpgradeButton");
  // Before the experience lands, which may raise the team's level and close the details
  Wait(0.1f);
  // The reference turns false when the popup is destroyed, so this stops the test before the
  // content is read.
  ASSERT_TRUE(popup);
  const HeroPresenter& card = *popup->ContentView->Get<HeroDetailsPopupContentView>()->heroPresenter;
  const AttributePresenter& stats = *card.attributePresenter;
  // InkBounds is in the label's own units, so its two corners are converted to world units before
  // it is compared with boxes of other objects.
  const auto worldBox = [](const engine::Label& label) {
    const engine::Box box = label.InkBounds();
    return engine::Box{label.Host().ToWorld(box.min), label.Host().ToWorld(box.max)};
  };
  // Pairs each gain with the cell of the stat it raises. The members are references, so the loop
  // reads the live labels.
  const struct {
    const char* stat;
    const engine::Label& gain;
    const LabeledImage& cell;
  } rows[] = {{"health", *card.popup->_healthUpgradeText, *stats.healthLabeledImage},
              {"attack", *card.popup->_damageUpgradeText, *stats.attackPowerLabeledImage}};
  for (const auto& [stat, gain, cell] : rows) {
    ASSERT_TRUE(IsVisible(gain.Host())) << stat;
    EXPECT_THAT(gain.Text(), testing::StartsWith("+")) << stat;
    const engine::Box ink = worldBox(gain);
    const engine::Box number = worldBox(*cell.label);
    const engine::Box room = cell.Host().Rect().WorldBox();
    // The gain must lie within the height of its own row, so one placed beside the wrong stat
    // fails here.
    EXPECT_TRUE(ink.min.y > room.min.y && ink.max.y < room.max.y) << stat << ": in the row of its stat";
    // Compared with the ink of the number and not with its label's box, which may be wider than
    // the text.
    EXPECT_GT(ink.min.x, number.max.x) << stat << " " << cell.label->Text() << " " << gain.Text() << ": after it";
    EXPECT_LE(ink.max.x, room.max.x) << stat << ": inside its cell";
  }
  EXPECT_THAT(Flaws(), testing::IsEmpty());
}

TEST_F(HeroesPage, ATeamSlotsDetailsTellTheItemsUpgradeFromTheHeros) {
  const auto slot = SlotOf(1);
  // Four cards are enough for this item's next level, which the assertion below confirms, so the
  // item's row offers an upgrade where it would otherwise show its info button.
  const auto tonic = manager.AddItemCard(GameManager::ItemWithID(3), 4);
  manager.EquipItemOnHeroEquip(tonic, slot);
  ASSERT_TRUE(tonic->CanBeLeveledUp());
  const engine::Ref<PopupView> popup = page->popupPresenter->PresentHeroEquipDetailsPopup(slot);
  Wait(1);
  const auto& content = *popup->ContentView->Get<HeroDetailsPopupContentView>();
  ASSERT_TRUE(IsVisible(content.upgradeButton->Host()));
  EXPECT_FALSE(IsVisible(content.infoButton->Host()));
  const engine::Label& items = *content.upgradeButton->Host().GetInChildren<engine::Label>();
  const auto& heros = *popup->Host().Find("Container/Buttons/UpgradeButton")->Get<AmountPopupButton>();
  // The two buttons are on screen together, so their texts must differ. The item's text must still
  // contain the hero's, so that both use the same word for the action.
  EXPECT_NE(items.Text(), heros.titleLabel->Text());
  EXPECT_THAT(items.Text(), testing::HasSubstr(heros.titleLabel->Text())) << "both say what they do";
  EXPECT_THAT(Flaws(), testing::IsEmpty());
}

TEST_F(HeroesPage, AnItemIsEquippedAndSwappedByTaps) {
  const auto first = manager.AddItemCard(GameManager::ItemWithID(3), 1);
  const auto second = manager.AddItemCard(GameManager::ItemWithID(7), 1);
  // An item card of the grid wears the portrait of the hero who wears the item, and only then.
  const auto wearer = [&](int index) -> const HeroPresenter& {
    return *page->itemCardGridView->ChildGridObjectForIndex(index)->Get<ItemPresenter>()->parentHero;
  };
  // Uses the state in the hierarchy, so a portrait under a hidden parent counts as not worn.
  const auto worn = [&](int index) { return wearer(index).containerSceneObject->IsActiveInHierarchy(); };
  Tap("Items");
  EXPECT_FALSE(worn(0) || worn(1));
  TapCard(*page->itemCardGridView->ChildGridObjectForIndex(0));
  Tap("Equip");
  // Hero 1 holds the blue place, so tapping the blue card chooses that hero's slot, which
  // SlotOf(1) checks below.
  TapCard(TeamCard(StoneColor::Blue));
  Tap("EquipButton");
  EXPECT_EQ(SlotOf(1)->EquippedItem(), first);
  EXPECT_TRUE(worn(0));
  EXPECT_FALSE(worn(1));
  EXPECT_EQ(wearer(0).icon->GetSprite(), Hero(1)->GetAvatar());

  TapCard(*page->itemCardGridView->ChildGridObjectForIndex(1));
  Tap("Equip");
  TapCard(TeamCard(StoneColor::Blue));
  // The swap is the green button, coloured yellow.
  const engine::Color swapColor = ButtonExtensions::GetNormalColor(*Find("SwapButton")->Get<engine::Button>());
  EXPECT_EQ(swapColor, style::Colors::Yellow);
  Tap("SwapButton");
  EXPECT_EQ(SlotOf(1)->EquippedItem(), second);
  // The swap has to clear the old item's link to its hero as well as fill the slot, or its card
  // would go on showing the portrait.
  EXPECT_FALSE(first->IsEquipped());
  EXPECT_FALSE(worn(0));
  EXPECT_TRUE(worn(1));
}

TEST_F(HeroesPage, OnlyAnItemThatCanRiseShowsItsCardsBar) {
  manager.AddItemCard(GameManager::ItemWithID(3), 1);
  // Two cards, so it is the lack of a next level and not of cards that hides this item's bar.
  const auto shield = manager.AddItemCard(GameManager::ItemWithID(12), 2);
  ASSERT_FALSE(shield->HasNextLevel()) << "a rare item has a single level";
  Tap("Items");
  const auto shown = [](const GridView& grid, int index) {
    return grid.ChildGridObjectForIndex(index)->Get<ItemPresenter>()->levelUpBar->Host().IsActiveInHierarchy();
  };
  EXPECT_TRUE(shown(*page->itemCardGridView, 0));
  EXPECT_FALSE(shown(*page->itemCardGridView, 1));
  EXPECT_FALSE(shown(*page->itemCardGridViewUndiscovered, 0)) << "a locked item";
}

TEST_F(HeroesPage, TheBadgeCountsNewHeroesElseUpgradableOnes) {
  const engine::Label& count = *page->heroNewBadgeCountLabel;
  // The label's parent is the whole bubble, so this tells whether the badge shows at all, whatever
  // text the label still holds.
  const auto shown = [&] { return count.Host().Parent()->IsActive(); };
  const auto bubble = [&] { return page->heroNewBadgeImage->GetSprite().Name(); };
  page->RefreshNewHeroBadge();
  EXPECT_TRUE(shown());
  // Orrin and Aldric are both new, and new heroes come first: that Aldric could also rise doesn't
  // change the count or the sprite.
  EXPECT_EQ(count.Text(), "2");
  EXPECT_EQ(bubble(), "menu-update-bubble");

  // The flags are set on the model directly, which is why the badge is refreshed by hand
  // afterwards. With nobody new, it counts the heroes who can rise: Aldric with 12 cards, but not
  // Orrin with 1 of 2.
  Hero(Orrin)->New = Hero(Aldric)->New = 0;
  page->RefreshNewHeroBadge();
  EXPECT_EQ(count.Text(), "1") << "Aldric can rise a level";
  EXPECT_EQ(bubble(), "menu-update-bubble-green");

  // One card is too few for Aldric, so both counts are now zero and the bubble goes away.
  Hero(Aldric)->CollectedCards = 1;
  page->RefreshNewHeroBadge();
  EXPECT_FALSE(shown());
}

TEST_F(HeroesPage, AnArrowBouncesOnTheCardsBarOfAHeroThatCanRise) {
  // Finds the card again on each call, so that the arrow is still the right one after cards are
  // added or the grid changes.
  const auto arrow = [&](int id) { return OwnedCard(id).Find("Back/Cards/Arrow"); };
  ASSERT_TRUE(arrow(Aldric));
  EXPECT_TRUE(arrow(Aldric)->IsActiveInHierarchy()) << "12 of the 2 cards it needs";
  EXPECT_FALSE(arrow(Orrin)->IsActiveInHierarchy()) << "1 of 2";

  const float rest = arrow(Aldric)->Rect().AnchoredPosition().y;
  float low = rest;
  float high = rest;
  // Forty steps of 0.05 are two seconds: up to one of waiting for the bounce to begin, and one for
  // the bounce itself.
  for (int step = 0; step < 40; ++step) {  // the bounce starts on the next whole second, and lasts one
    Wait(0.05f);
    const float y = arrow(Aldric)->Rect().AnchoredPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_LT(low, rest) << "it crouches";
  EXPECT_GT(high, rest + 2) << "and jumps";
  EXPECT_GT(high - low, 3);

  // The second card brings Orrin to 2 of 2, so his arrow must appear without the page being
  // reopened.
  manager.AddHeroCard(GameManager::HeroWithID(Orrin), 1);
  Wait(0.1f);
  EXPECT_TRUE(arrow(Orrin)->IsActiveInHierarchy()) << "its second card has come";
}

TEST_F(HeroesPage, TheCollectionUnlocksANewHeroInPlace) {
  const engine::Ref<HeroMenuView> collection = page->Host().Get<HeroMenuView>();
  engine::Object& columns = *collection->_HeroCardContainerParent;
  ASSERT_EQ(columns.ChildCount(), 5);
  // Writes a column as numbers: the hero's identifier when unlocked, its negative when locked, and
  // 0 for a card without a hero. A locked hero 3 reads as -3, so one comparison covers both the
  // order and the state.
  const auto heroesIn = [&](int column) {
    std::vector<int> ids;
    for (const auto& card : columns.Child(column).GetAllInChildren<HeroPresenter>()) {
      ids.push_back(card->Hero() ? card->Hero()->HeroIdentifier * (card->Unlocked() ? 1 : -1) : 0);
    }
    return ids;
  };
  EXPECT_THAT(heroesIn(0), testing::ElementsAre(1, Orrin, -3)) << "blue: the team's, the owned, the rest";
  manager.AddHeroCard(GameManager::HeroWithID(3), 1);
  // Only the sign of the last entry changes. The hero is unlocked where it stands, and the order
  // of the column is kept.
  EXPECT_THAT(heroesIn(0), testing::ElementsAre(1, Orrin, 3));

  // Red: Brogan, Aldric, Poppy.
  drive::ScrollHeroesTo("Heroes/Columns");
  // Column 4 is the red one. Index 2 is Poppy, who is still to be found, and index 1 below is
  // Aldric, who is owned.
  TapCard(*columns.Child(4).Child(2).Find("Back"));
  EXPECT_FALSE(popups.IsPopupOpen()) << "an undiscovered hero opens nothing";
  EXPECT_NE(Find("Find this hero's cards in chests!"), nullptr);
  TapCard(*columns.Child(4).Child(1).Find("Back"));
  EXPECT_TRUE(popups.IsPopupOpen());
  EXPECT_NE(Find("Sir Aldric"), nullptr);
}

TEST_F(HeroesPage, AHardPressGrowsTheShadowAndOpensTheDetailsUnlessLifted) {
  GridView& grid = *page->heroCardGridView;
  // The reference is kept through the whole press, so the scale is read from the same shadow at
  // each pressure.
  const engine::Object& shadow = OwnedCard(Aldric).Get<HeroPresenter>()->shadowObject->Host();
  // The handlers take a position in the grid and not a hero, so the card's place among its
  // siblings is passed.
  const int index = OwnedCard(Aldric).SiblingIndex();
  page->GridObjectForceTouchBegin(index, grid);
  // The expected scales rise in a straight line from 1 at pressure 1.5 to 1.3 at pressure 4, and
  // stay level outside that range. Pressure 2.75 is half way and gives 1.15, while 6 gives no more
  // than 4 does.
  for (const auto& [pressure, scale] : {std::pair{1.f, 1.f}, {1.5f, 1.f}, {2.75f, 1.15f}, {4.f, 1.3f}, {6.f, 1.3f}}) {
    page->GridObjectForceTouch(index, grid, pressure);
    EXPECT_FLOAT_EQ(shadow.LocalScale().x, scale) << "at pressure " << pressure;
  }
  // The last argument tells whether the finger was lifted. With true the shadow shrinks back and
  // nothing opens; with false, as in the second call, the press counts as completed and the
  // details open.
  page->GridObjectForceTouchEnd(index, grid, true);
  Step();
  EXPECT_FLOAT_EQ(shadow.LocalScale().x, 1);
  EXPECT_FALSE(popups.IsPopupOpen()) << "a lifted finger opens nothing";
  page->GridObjectForceTouchEnd(index, grid, false);
  Step();
  EXPECT_TRUE(popups.IsPopupOpen());
}

TEST_F(HeroesPage, TheRightButtonHeldPressesHarderUntilTheDetailsOpen) {
  engine::Object& card = OwnedCard(Aldric);
  const engine::Image& shadow = *card.Get<HeroPresenter>()->shadowObject;
  Wait(0.6f);

  PressRising(CenterOf(card));
  Wait(0.5f);
  EXPECT_GT(shadow.GetColor().a, 0);
  // Half a second into the press the shadow must be growing but not yet full, hence bounds inside
  // the range from 1 to 1.3.
  EXPECT_GT(shadow.Host().LocalScale().x, 1.05f);
  EXPECT_LT(shadow.Host().LocalScale().x, 1.25f);
  Release();
  Wait(0.6f);
  EXPECT_EQ(shadow.GetColor().a, 0);
  EXPECT_EQ(shadow.Host().LocalScale().x, 1);
  // Letting go early must also not count as a tap, which would have opened the card's mini menu.
  EXPECT_FALSE(popups.IsPopupOpen() || page->miniMenuPresenter->visibleMiniMenu) << "let go too soon, it opens nothing";

  PressRising(CenterOf(card));
  Wait(1.2f);
  // Checked before Release, because the popup has to come from the held press and not from letting
  // the button go.
  EXPECT_TRUE(popups.IsPopupOpen()) << "the press completed while held";
  Release();
  Wait(0.6f);
  EXPECT_NE(Find("Sir Aldric"), nullptr);
  // The release that follows a completed press must not be taken for a tap on the card as well.
  EXPECT_FALSE(page->miniMenuPresenter->visibleMiniMenu);
}

TEST_F(HeroesPage, AFingerPressingHarderGrowsACollectionCardAndAQuickRightClickIsATap) {
  engine::Object& columns = *page->Host().Get<HeroMenuView>()->_HeroCardContainerParent;
  drive::ScrollHeroesTo("Heroes/Columns");
  engine::Object& aldric = columns.Child(4).Child(1);
  // The taps below rely on this card being Aldric's, so a changed order in the column stops the
  // test here.
  ASSERT_EQ(aldric.Get<HeroPresenter>()->Hero()->HeroIdentifier, Aldric);
  Wait(0.6f);

  PressFinger(CenterOf(aldric));
  PressAt(2.75f);
  // The same pressure gives the same scale as for the shadow in the owned grid, but here the card
  // itself grows.
  EXPECT_FLOAT_EQ(aldric.LocalScale().x, 1.15f);
  Release();
  // Read straight after the release, with no wait: the card returns to its size at once.
  EXPECT_FLOAT_EQ(aldric.LocalScale().x, 1);
  Wait(0.6f);
  EXPECT_FALSE(popups.IsPopupOpen()) << "a lifted finger opens nothing";

  // Released before the pressure has had time to rise, so it counts as a tap, and a tap on a card
  // of the collection opens the details.
  PressRising(CenterOf(aldric));
  Release();
  Wait(0.6f);
  EXPECT_TRUE(popups.IsPopupOpen());
  EXPECT_NE(Find("Sir Aldric"), nullptr);
}

TEST_F(HeroesPage, AnItemIsFusedIntoAnotherByTaps) {
  const auto given = manager.AddItemCard(GameManager::ItemWithID(3), 3);
  const auto kept = manager.AddItemCard(GameManager::ItemWithID(7), 1);
  // Worked out before the fusion, because the count depends on the cards the given item still has.
  const int cards = model::PlayerManager::CardsTransferingFuse(model::PlayerManager::TotalCardsOfItem(*given));
  const int price = Store::FuseCost(*kept);
  page->popupPresenter->PresentItemDetailsPopup(given);
  Tap("Fuse");
  // Pressed with nothing selected on purpose: the popup must stay at the choice and ask for an
  // item.
  Tap("NextButton");
  EXPECT_NE(Find("Pick the item to fuse into."), nullptr) << "nothing is picked yet";
  Wait(0.5f);
  // With two items owned and one of them being given, the other is the only choice, so it is at
  // index 0.
  TapOver(*Find("SelectFuseItemContent")->Find("Items")->Get<GridView>()->ChildGridObjectForIndex(0));
  Tap("NextButton");
  Tap("FuseButton");
  EXPECT_EQ(kept->CollectedCards, 1 + cards);
  EXPECT_EQ(player.Gold, 5000 - price);
  EXPECT_EQ(given->Level, 1);
}

TEST_F(HeroesPage, AnEquippedItemCannotBeFusedAndSaysWhy) {
  const auto item = manager.AddItemCard(GameManager::ItemWithID(3), 3);
  // A second item, so that there is something to fuse into and the refusal can only come from the
  // first one being worn.
  manager.AddItemCard(GameManager::ItemWithID(7), 1);
  manager.EquipItemOnHeroEquip(item, player.Team->MemberHeroes.front());
  page->popupPresenter->PresentItemDetailsPopup(item);
  Tap("Fuse");
  EXPECT_NE(Find("Take the item off its hero to fuse it."), nullptr);
  EXPECT_EQ(Find("SelectFuseItemContent"), nullptr);
}

TEST_F(HeroesPage, ATeamSlotsItemComesOffAfterAYes) {
  const auto item = manager.AddItemCard(GameManager::ItemWithID(3), 1);
  const auto slot = SlotOf(1);
  manager.EquipItemOnHeroEquip(item, slot);
  page->popupPresenter->PresentHeroEquipDetailsPopup(slot);
  Tap("Unequip");
  // Answering no must leave the item on the hero and the details usable, since the same button is
  // tapped again right after.
  Tap("NoButton");
  EXPECT_EQ(slot->EquippedItem(), item);
  Tap("Unequip");
  Tap("YesButton");
  EXPECT_EQ(slot->EquippedItem(), nullptr);
  // The row is hidden with the item, in the popup that is still open.
  EXPECT_FALSE(Find("HeroDetailsContent")->Find("Equipped/Row")->IsActive());
}

TEST_F(HeroesPage, ATeamSlotUpgradedInItsDetailsShowsItsNewLevelThere) {
  const auto slot = SlotOf(1);
  // Enough cards for a level, so that the tap below upgrades the hero at once.
  slot->Hero()->CollectedCards = 5;
  const engine::Ref<PopupView> details = page->popupPresenter->PresentHeroEquipDetailsPopup(slot);
  Tap("UpgradeButton");
  ASSERT_EQ(slot->Hero()->Level, 2);
  const HeroDetailsPopupContentView& content = *details->ContentView->Get<HeroDetailsPopupContentView>();
  EXPECT_EQ(content.heroPresenter->levelLabel->Text(), "2");
  // The expected health is read from the slot after the upgrade, so it is the new level's figure
  // that the open popup must show.
  EXPECT_EQ(content.heroAttributePresenter->healthLabeledImage->label->Text(), std::to_string(slot->HealthBase()));
}

TEST_F(HeroesPage, ARisenItemsChanceStillFitsItsRowInTheTeamDetails) {
  constexpr int Fang = 8;
  const auto item = manager.AddItemCard(GameManager::ItemWithID(Fang), 1);
  // Raising the fang one level makes its chance a longer number with decimals, the text that has
  // to fit in the narrow row.
  manager.LevelUpItemNow(item);
  const auto slot = SlotOf(1);
  manager.EquipItemOnHeroEquip(item, slot);
  page->popupPresenter->PresentHeroEquipDetailsPopup(slot);
  Wait(1);
  const engine::Ref<engine::Object> chance = Find("HeroDetailsContent")->Find("Equipped/Row/Stats/Crit/Text");
  ASSERT_TRUE(chance);
  EXPECT_EQ(chance->Get<engine::Label>()->Text(), "+3.45%");
  EXPECT_THAT(Flaws(), testing::IsEmpty());
}

TEST_F(HeroesPage, ACardOfTheLastRowOpensAMenuWhoseButtonsCanBeReached) {
  constexpr int Items = 25;
  // One card for each identifier from 1 to 25, which makes the grid long enough for its last row
  // to need scrolling.
  for (int id = 1; id <= Items; ++id) manager.AddItemCard(GameManager::ItemWithID(id), 1);
  Tap("Items");
  drive::ScrollHeroesTo("Items");
  engine::Object& last = *page->itemCardGridView->ChildGridObjectForIndex(Items - 1);
  // Drags in two moves from the middle of the page: with -200 the finger goes from y 600 through
  // 500 to 400. In these coordinates y grows downward, so a negative distance moves the content
  // up.
  const auto scroll = [&](float y) { Drag({{270, 600}, {270, 600 + y / 2}, {270, 600 + y}}); };
  // Repeats until the card's centre is at 800 or higher up the screen. The wait lets the scroll
  // come to rest before the position is read again.
  while (CenterOf(last).y > 800) {
    scroll(-200);
    Wait(1);
  }
  TapCard(last);
  Wait(1);
  const engine::Ref<engine::Object> equip = Find("Equip");
  ASSERT_TRUE(equip);
  // Being found isn't enough, since a button can exist under the tabs or outside the screen where
  // no tap gets to it.
  EXPECT_TRUE(IsReachable(*equip));
  EXPECT_LT(CenterOf(*equip).y, 880) << "above the tabs";
}

TEST_F(HeroesPage, EveryLevelUpIsReportedOnce) {
  // Created before the level up, so that the events it sends are captured.
  test::AnalyticsCapture analytics;
  manager.LevelUpHero(Hero(Aldric), true);
  const auto reported = std::ranges::count_if(
      analytics.Events(), [](const std::string& event) { return event.starts_with("UpgradedHero"); });
  EXPECT_EQ(reported, 1);
}

TEST_F(HeroesPage, TheUpgradesExperienceFliesToTheTeamAndClosesTheDetailsOnANewTeamLevel) {
  const engine::Ref<PopupView> details = page->popupPresenter->PresentHeroDetailsPopup(Hero(Aldric));
  Tap("UpgradeButton");
  Wait(3);
  // The first upgrade shows the other case: its experience has landed after three seconds, the
  // team has not risen, and the details are still open.
  ASSERT_TRUE(details) << "the team did not rise";

  // Puts the team just short of its next level, so that the experience of one more upgrade takes
  // it over.
  player.Team->ExperiencePoints = 90;
  Tap("UpgradeButton");
  // The model rises at the tap, with no wait. The popup closes only later, when the flying tokens
  // arrive, hence the StepUntil below.
  EXPECT_EQ(player.Team->Level, 2);
  EXPECT_TRUE(StepUntil([&] { return !details; }, 5)) << "the tokens that pass the team's level close it";
  EXPECT_EQ(GameManager::MainMenu()->TeamLevelLabel()->Text(), "2");
}

/// The heroes page at a window's width, with a full team, two heroes beside it and the rest still to find.
class HeroesPageAtWidth : public testing::TestWithParam<int> {
 protected:
  // Searches the loaded scenes and keeps the cards whose path goes through the heroes page, so a
  // hero card in a popup is left out. What counts as visible depends on the scroll position, so
  // call it again after scrolling.
  static std::vector<const engine::Object*> VisibleCards() {
    std::vector<const engine::Object*> cards;
    for (const engine::Ref<HeroPresenter>& card : engine::Scenes::FindAll<HeroPresenter>()) {
      if (IsVisible(card->Host()) && card->Host().Path().find("HeroesPage") != std::string::npos)
        cards.push_back(&card->Host());
    }
    return cards;
  }
};

TEST_P(HeroesPageAtWidth, KeepsItsCardsAndTheTopBarsCountersWholeAndApart) {
  // The width is set before the store opens, so that the page is laid out for it from the start
  // and not resized.
  engine::Screen::SetSize(GetParam(), 960);
  drive::OpenStore();
  model::PlayerManager& rules = *GameManager::PlayerManager();
  for (const int id : {7, 13, Orrin, Aldric}) rules.AddHeroCard(GameManager::HeroWithID(id), 1);
  drive::ShowHeroes();
  Wait(0.6f);
  ASSERT_EQ(GameManager::Player()->Team->MemberHeroes.size(), 5);

  // The team row, the owned heroes and the first of those still to find; then the collection by colour.
  std::vector<const engine::Object*> cards = VisibleCards();
  // Five on the team, two owned beside it and at least four still to find.
  EXPECT_GE(cards.size(), 11);
  EXPECT_THAT(test::CutOrOverlapping(cards), testing::IsEmpty());
  drive::ScrollHeroesTo("Heroes/Columns");
  cards = VisibleCards();
  EXPECT_GE(cards.size(), 10);
  EXPECT_THAT(test::CutOrOverlapping(cards), testing::IsEmpty());

  const auto bar = [](std::initializer_list<std::string_view> names) {
    std::vector<const engine::Object*> found;
    // Until waits for the counter to exist, so a top bar that comes late doesn't fail the check.
    for (const std::string_view name : names) found.push_back(&Until("TopBar/" + std::string(name)));
    return test::CutOrOverlapping(found);
  };
  EXPECT_THAT(bar({"Level", "Energy", "Gold", "Diamonds", "Settings"}), testing::IsEmpty());
  // An Add button is a child of its counter and would overlap it in one list. It is therefore
  // checked in a separate list with the neighbour it could run into.
  EXPECT_THAT(bar({"Energy/Add", "Gold"}), testing::IsEmpty());
  EXPECT_THAT(bar({"Gold/Add", "Diamonds"}), testing::IsEmpty());
  EXPECT_THAT(bar({"Diamonds/Add", "Settings"}), testing::IsEmpty());
  EXPECT_THAT(Flaws(), testing::IsEmpty());
}

TEST_P(HeroesPageAtWidth, SetsEveryTextOfItsCardsAndTheHeroDetailsLargeEnoughToRead) {
  engine::Screen::SetSize(GetParam(), 960);
  drive::OpenStore();
  model::PlayerManager& rules = *GameManager::PlayerManager();
  rules.AddHeroCard(GameManager::HeroWithID(Aldric), 12);
  // The longest item names, one owned and the rest still to find
  const auto longest = rules.AddItemCard(GameManager::ItemWithID(8), 1);
  HeroMenu& page = drive::ShowHeroes();
  Wait(0.6f);
  // Counts the arrows checked below. The total must be above zero at the end, or the test would
  // have compared none.
  int arrows = 0;
  // A card's name and count read at this many pixels or more on every screen, the narrowest included
  constexpr float ReadablePixels = 13.5f;
  // A capital's height for the small words of the details that stand beside larger ones
  constexpr float ReadableCap = 11;
  const auto checkCardType = [&](const char* place) {
    int checked = 0;
    for (const engine::Ref<engine::Label>& label : engine::Scenes::FindAll<engine::Label>()) {
      const engine::Object& host = label->Host();
      const std::string path = host.Path();
      if (path.find("HeroesPage") == std::string::npos || label->Text().empty() || !IsVisible(host)) continue;
      if (!path.ends_with("/Title/Text") && !path.ends_with("/Cards/Text")) continue;
      // The label's fitted size is scaled by the height of its box on the screen over the height
      // in its own units. A size of 18 in a box 40 units high that covers 32 pixels gives 18 * 32
      // / 40 = 14.4, which is enough.
      const float pixels = label->FittedSize() * driver::ScreenBoxOf(host).Size().y / host.Rect().Size().y;
      EXPECT_GE(pixels, ReadablePixels) << place << ": " << path << " \"" << label->Text() << "\"";
      ++checked;
    }
    // If a path were renamed, the filters above would skip each label and the check would pass on
    // nothing, so at least one label must have been measured.
    EXPECT_GT(checked, 0) << place;
  };
  for (const char* place : {"Team", "Heroes/Owned", "Heroes/Undiscovered", "Heroes/Columns"}) {
    drive::ScrollHeroesTo(place);
    Wait(0.6f);
    EXPECT_THAT(Breaches(), testing::IsEmpty()) << place;
    checkCardType(place);
    // A count stays clear of the arrow that bounces on a bar whose cards are all there
    for (const engine::Ref<ProgressBar>& bar : engine::Scenes::FindAll<ProgressBar>()) {
      const engine::Ref<engine::Object> count = bar->Host().Find("Text");
      // Bars without an arrow, with a hidden one or without a count have nothing to collide, so
      // they are passed over.
      if (!bar->upgradeArrow || !IsVisible(bar->upgradeArrow->Host()) || !count) continue;
      ++arrows;
      const engine::Label& label = *count->Get<engine::Label>();
      // Takes the bounds of the text and not of its label, whose box may reach under the arrow
      // while the words do not.
      const engine::Box text{count->ToWorld(label.TextBounds().min), count->ToWorld(label.TextBounds().max)};
      EXPECT_TRUE(text.Intersection(bar->upgradeArrow->Host().Rect().WorldBox()).IsEmpty())
          << count->Path() << " \"" << label.Text() << "\"";
    }
  }
  EXPECT_GT(arrows, 0) << "some bar is full";
  // The tabs have scrolled away after the last place, so the page goes back to them before the
  // tap.
  drive::ScrollHeroesTo("Segments");
  Wait(0.6f);
  Tap("ItemsTab");
  Wait(0.6f);
  for (const char* place : {"Items/Owned", "Items/Undiscovered"}) {
    drive::ScrollHeroesTo(place);
    Wait(0.6f);
    EXPECT_THAT(Breaches(), testing::IsEmpty()) << place;
    checkCardType(place);
  }
  EXPECT_THAT(Flaws(), testing::IsEmpty()) << "no long name is cut";

  // The evolution badges' levels read under the track, clear of it and of the cards bar below
  const engine::Ref<PopupView> details =
      page.popupPresenter->PresentHeroDetailsPopup(GameManager::PlayerManager()->HeroWithID(Aldric));
  Wait(1);
  const HeroPresenter& card = *details->ContentView->Get<HeroDetailsPopupContentView>()->heroPresenter;
  // The track is the parent of the level bar, and the badges' levels have to clear all of it, not
  // just the bar inside.
  const engine::Object& track = *card.levelBar->Host().Parent();
  std::vector<const engine::Object*> pieces{&track, &card.levelUpBar->Host()};
  for (const auto& badge : {card.level5Evolution, card.level10Evolution}) {
    ASSERT_TRUE(badge && IsVisible(badge->levelLabel->Host()));
    pieces.push_back(&badge->levelLabel->Host());
  }
  EXPECT_THAT(test::CutOrOverlapping(pieces), testing::IsEmpty());
  // They and the count of cards on the bar below read as large as the card's own words
  const engine::Object& count = *card.levelUpBar->Host().Find("Text");
  const engine::Object& badge = card.level5Evolution->levelLabel->Host();
  for (const engine::Object* words : {&badge, &count}) {
    EXPECT_GE(driver::CapPixelsOf(*words), ReadableCap) << words->Path();
  }
  EXPECT_THAT(Breaches(), testing::IsEmpty());
  // Closed before the item's details open, so that the last check sees only the popup it is meant
  // for.
  details->Dismiss(false);
  Wait(1);

  // So do an item's name and count on its card in the item's details
  const engine::Ref<PopupView> item = page.popupPresenter->PresentItemDetailsPopup(longest);
  Wait(1);
  for (const char* words : {"Card/Back/Cards/Text", "Card/Back/Title/Text"}) {
    EXPECT_GE(driver::CapPixelsOf(*item->ContentView->Find(words)), ReadableCap) << words;
  }
  EXPECT_THAT(Breaches(), testing::IsEmpty());
}

TEST_P(HeroesPageAtWidth, APickedCardRestsClearOfEveryNameThePageStillShowsUnderAHintOfWhatToTap) {
  engine::Screen::SetSize(GetParam(), 960);
  drive::OpenStore();
  model::PlayerManager& rules = *GameManager::PlayerManager();
  // One row of owned cards, so that the grids that stay shown would reach up under the resting card
  for (const int id : {Orrin, Aldric}) rules.AddHeroCard(GameManager::HeroWithID(id), 1);
  rules.AddItemCard(GameManager::ItemWithID(8), 1);
  HeroMenu& page = drive::ShowHeroes();
  Wait(0.6f);
  engine::Object& content = page.scrollRect->Content().Host();

  // What differs between picking a hero and picking an item: the tab to tap, the grid to pick
  // from, the grid below that has to make room, and the menu option that starts the pick.
  struct Pick {
    const char* segment;
    GridView* grid;
    GridView* stillToFind;
    const char* option;
  };
  for (const Pick& pick :
       {Pick{"HeroesTab", page.heroCardGridView.Get(), page.heroCardGridViewUndiscovered.Get(), "Use"},
        Pick{"ItemsTab", page.itemCardGridView.Get(), page.itemCardGridViewUndiscovered.Get(), "Equip"}}) {
    SCOPED_TRACE(pick.segment);
    drive::ScrollHeroesTo("Segments");
    Wait(0.6f);
    Tap(pick.segment);
    Wait(0.6f);
    // Noted before the pick, so that the end of the loop can tell whether the page has closed up
    // to exactly where it was.
    const engine::Vec2 rest = pick.stillToFind->Host().Position();
    TapOver(*pick.grid->ChildGridObjectForIndex(0));
    Wait(0.6f);
    Tap(pick.option);
    Wait(1);
    ASSERT_TRUE(page.cardSelector->HasSelection());
    engine::Object& card = content.Child(content.ChildCount() - 1);
    // The card's face: its glow is clear until pressed
    EXPECT_THAT(test::WordsUnder(*card.Find("Back"), page.Host()), testing::IsEmpty());
    EXPECT_THAT(Breaches(), testing::IsEmpty());
    // The room between the team and the card says what a tap on the team does with the card, clear of both
    const engine::Object& hint = *content.Find("PickHint");
    ASSERT_TRUE(IsVisible(hint));
    const std::string name = card.Find("Back/Title/Text")->Get<engine::Label>()->Text();
    EXPECT_THAT(hint.GetInChildren<engine::Label>()->Text(), testing::HasSubstr(name));
    const engine::Box said = driver::ScreenBoxOf(hint);
    // Screen boxes have y growing upward, so the hint is under the team when the team's lowest
    // edge is above the hint's highest.
    EXPECT_GT(driver::ScreenBoxOf(page.teamCardGridView->Host()).min.y, said.max.y) << "under the team";
    EXPECT_GT(said.min.y, driver::ScreenBoxOf(card).max.y) << "over the card";

    // Cancelled, the page closes up again
    TapOver(card);
    // Tapping the resting card itself cancels the pick; the wait lets the room made for the card
    // close again.
    Wait(1);
    EXPECT_FALSE(page.cardSelector->HasSelection());
    EXPECT_FALSE(IsVisible(hint));
    EXPECT_EQ(pick.stillToFind->Host().Position(), rest);
  }
}

TEST_P(HeroesPageAtWidth, AnItemsFuseAndUpgradeButtonsStandApart) {
  engine::Screen::SetSize(GetParam(), 960);
  drive::OpenStore();
  model::PlayerManager& rules = *GameManager::PlayerManager();
  rules.AddItemCard(GameManager::ItemWithID(8), 1);
  HeroMenu& page = drive::ShowHeroes();
  Wait(0.6f);
  const engine::Ref<PopupView> details =
      page.popupPresenter->PresentItemDetailsPopup(GameManager::Player()->Items.front());
  Wait(1);
  const auto& content = *details->ContentView->Get<ItemDetailsPopupContentView>();
  // Fuse is expected above Upgrade. With y growing upward, the gap runs from the top of Upgrade to
  // the foot of Fuse.
  const engine::Box fuse = driver::ScreenBoxOf(content.fuseButton->Host());
  const engine::Box upgrade = driver::ScreenBoxOf(*details->Host().Find("Container/Buttons/UpgradeButton"));
  // A clear gap between them, even where the layout shrinks to fit a narrow screen
  EXPECT_GE(fuse.min.y - upgrade.max.y, 10) << "Fuse's foot " << fuse.min.y << ", Upgrade's top " << upgrade.max.y;
  EXPECT_THAT(Breaches(), testing::IsEmpty());
}

TEST_P(HeroesPageAtWidth, AFusionShowsTheCardsThatLeaveAndArriveWithItsButtonUnderTheCards) {
  engine::Screen::SetSize(GetParam(), 960);
  drive::OpenStore();
  model::PlayerManager& rules = *GameManager::PlayerManager();
  // A rare item has a single level, so its card has no cards bar of its own; its five cards are four to give.
  const auto shield = rules.AddItemCard(GameManager::ItemWithID(12), 5);
  const auto notes = rules.AddItemCard(GameManager::ItemWithID(7), 1);
  ASSERT_FALSE(shield->HasNextLevel());
  HeroMenu& page = drive::ShowHeroes();
  Wait(0.6f);
  const engine::Ref<PopupView> popup = page.popupPresenter->PresentConfirmFusePopup(shield, notes);
  Wait(1);
  const auto& content = *popup->ContentView->Get<ConfirmFusePopupContentView>();
  const engine::Box button = driver::ScreenBoxOf(*popup->Host().Find("Container/Buttons/FuseButton"));
  // The minus comes with the number -4, but a positive number is formatted without a sign, so the
  // plus is put in front by hand. Four cards leave the shield and two arrive at the other item.
  const struct {
    const ItemPresenter& card;
    std::string line;
  } cards[] = {
      {*content.item1Presenter,
       StringExtensions::Colorize(StringExtensions::LocalizedFormat("cards_count", -4), Colors::Red)},
      {*content.item2Presenter,
       StringExtensions::Colorize("+" + StringExtensions::LocalizedFormat("cards_count", 2), Colors::Green)},
  };
  for (const auto& [card, line] : cards) {
    EXPECT_TRUE(IsVisible(card.cardsDetailLabel->Host())) << line;
    EXPECT_EQ(card.cardsDetailLabel->Text(), line);
    // In its colour on the bar's dark well, not on its fill, and large enough to read
    EXPECT_FALSE(IsVisible(*card.Host().Find("Back/Cards/Fill"))) << line;
    // A capital must be at least 10 pixels high, a little less than the 11 asked of the words in
    // the details.
    EXPECT_GE(driver::CapPixelsOf(card.cardsDetailLabel->Host()), 10) << line;
    const engine::Box shown = driver::ScreenBoxOf(card.Host());
    // Even the lower edge of the card has to stay at least 4 pixels above the button, so the two
    // can't touch on a narrow screen.
    EXPECT_GE(shown.min.y - button.max.y, 4) << "the card's foot " << shown.min.y << ", Fuse's top " << button.max.y;
  }
  EXPECT_THAT(Breaches(), testing::IsEmpty());
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, HeroesPageAtWidth, testing::Values(440, 540, 720));

TEST_F(HeroesPage, TheDetailsAreAsTallAsWhatTheyHold) {
  // Heights in the units of the details' content
  struct Rows {
    // Lower edges, measured with y growing upward, so a larger value is higher in the popup.
    float special, button, box;
    // How far under the evolution track the stats and the cards bar begin
    float stats, cards;
  };
  // Converts world edges to the content's units, so that popups can be compared wherever they
  // stand. A popup without an upgrade button passes null and gets 0, which isn't to be read as a
  // position.
  const auto rowsOf = [](const engine::Ref<PopupView>& popup, const engine::Object* button) {
    const engine::Object& content = popup->ContentView->Get<HeroDetailsPopupContentView>()->Host();
    const auto bottom = [&](const engine::Object& object) { return content.ToLocal(object.Rect().WorldBox().min).y; };
    const auto top = [&](const engine::Object& object) { return content.ToLocal(object.Rect().WorldBox().max).y; };
    const float track = bottom(*content.Find("Card/Track"));
    // These are distances down from the track's lower edge: a track ending at -100 and stats
    // starting at -130 give 30.
    return Rows{bottom(*content.Find("Card/Special")), button ? bottom(*button) : 0, bottom(*content.Find("Box")),
                track - top(*content.Find("Card/Stats")), track - top(*content.Find("Card/Cards"))};
  };
  // A hero alone, with an Upgrade button: below the special stone's row there is room for the button, and no empty
  // item row.
  const engine::Ref<PopupView> rising = page->popupPresenter->PresentHeroDetailsPopup(Hero(Aldric));
  Wait(1);
  const engine::Object& button = *Find("UpgradeButton");
  const float buttonHeight = button.Rect().Size().y;
  const Rows withButton = rowsOf(rising, &button);
  // The button's lower edge plus its height is its top, which must be under the special row. The
  // next check limits the empty space between the two to less than 60 units.
  EXPECT_GT(withButton.special, withButton.button + buttonHeight) << "the button lies below the row";
  EXPECT_LT(withButton.special - withButton.button, buttonHeight + 60);
  EXPECT_LT(withButton.special - withButton.box, buttonHeight + 80);
  rising->Dismiss(false);
  Wait(1);

  // At the top level there is no button and no cards bar, and no room kept for either: the stats take the bar's place.
  // Whether the last level is bought in the details or they open on it.
  const auto top = Hero(Aldric);
  // Stops one level short of the last: with 12 levels it ends at 11, so that the last one can be
  // bought in the details below.
  while (top->Level + 1 < std::ssize(top->Definition()->levels)) {
    top->CollectedCards = top->RequiredCardsForNextLevel();
    manager.LevelUpHeroNow(top);
  }
  top->CollectedCards = top->RequiredCardsForNextLevel();
  player.Gold = top->RequiredGoldForNextLevel();
  const engine::Ref<PopupView> bought = page->popupPresenter->PresentHeroDetailsPopup(top);
  Wait(1);
  Tap("UpgradeButton");
  Wait(3);
  ASSERT_FALSE(top->HasNextLevel());
  // Opened while the first popup is still there. Both show the same hero at his top level, one
  // having changed while open and the other built that way, and both must have the same layout.
  const engine::Ref<PopupView> opened = page->popupPresenter->PresentHeroDetailsPopup(top);
  Wait(1);
  for (const engine::Ref<PopupView>& done : {bought, opened}) {
    // Searched inside this popup only, because the other one may be open at the same time.
    EXPECT_EQ(done->Host().Find("UpgradeButton"), nullptr);
    const Rows alone = rowsOf(done, nullptr);
    EXPECT_GT(alone.special - alone.box, 20) << "a margin under the row";
    EXPECT_LT(alone.special - alone.box, 60);
    EXPECT_FALSE(IsVisible(*done->ContentView->Find("Card/Cards")));
    // With the cards bar gone, the stats start as far under the track as the bar did for a hero
    // who could still rise, to within one unit.
    EXPECT_NEAR(alone.stats, withButton.cards, 1);
    done->Dismiss(false);
    Wait(1);
  }

  // A team slot with its item keeps the item's row, and gives it up once the item comes off.
  const auto slot = SlotOf(1);
  const auto item = manager.AddItemCard(GameManager::ItemWithID(2), 1);
  manager.EquipItemOnHeroEquip(item, slot);
  const engine::Ref<PopupView> team = page->popupPresenter->PresentHeroEquipDetailsPopup(slot);
  Wait(1);
  const HeroDetailsPopupContentView& content = *team->ContentView->Get<HeroDetailsPopupContentView>();
  // The height with the item's row, kept to be compared once the item is off.
  const float held = content.Rect().Size().y;
  EXPECT_TRUE(IsVisible(*content.itemRow));
  Tap("Unequip");
  Tap("YesButton");
  Wait(1);
  EXPECT_FALSE(slot->EquippedItem());
  // The content must shrink by the height of the row it gave up, give or take 4 units.
  EXPECT_NEAR(held - content.Rect().Size().y, content.itemRow->Rect().Size().y, 4);
}

TEST_F(HeroesPage, AnItemsStatsBoxIsNoLargerThanTheGainsItHolds) {
  // Herbalist's notes only heal; the wolf fang adds attack and chance.
  const auto boxOf = [&](int id) {
    const engine::Ref<PopupView> popup =
        page->popupPresenter->PresentItemDetailsPopup(manager.AddItemCard(GameManager::ItemWithID(id), 1));
    Wait(1);
    const engine::Ref<AttributePresenter> stats = popup->ContentView->GetInChildren<AttributePresenter>();
    // Copied before the popup is dismissed, since the stats go away with it.
    const engine::Vec2 size = stats->Rect().Size();
    popup->Dismiss(false);
    Wait(1);
    return size;
  };
  const engine::Vec2 one = boxOf(7);
  const engine::Vec2 two = boxOf(8);
  // Item 7 has one gain and item 8 two, which stand side by side in the details. One cell must
  // therefore be clearly narrower than two, while both boxes stay a single row high.
  EXPECT_LT(one.x, two.x * 0.6f) << "one cell wide";
  EXPECT_LT(one.y, 50) << "one row high";
  EXPECT_LT(two.y, 50);

  // So is the box of an item's mini menu, a row for each gain, and the menu is as
  // much shorter as its box.
  const auto miniMenuOf = [&](int id) {
    // The menu is attached to the team card at index 2 for both items, so its place is the same
    // and only its content changes the height.
    page->miniMenuPresenter->PresentMiniMenuForItem(manager.AddItemCard(GameManager::ItemWithID(id), 1),
                                                    page->teamCardGridView->ChildGridObjectForIndex(2));
    Wait(1);
    const MiniMenu& menu = *page->miniMenuPresenter->visibleMiniMenu;
    return std::pair{menu.attributes->Rect().Size().y, menu.Rect().Size().y};
  };
  const auto [oneBox, oneMenu] = miniMenuOf(7);
  const auto [twoBox, twoMenu] = miniMenuOf(8);
  EXPECT_LT(oneBox, 40);
  EXPECT_LT(twoBox, 70);
  // The menu has to grow by just what its box grows: if the box gains 25 units, so must the whole
  // menu, to within one.
  EXPECT_NEAR(twoMenu - oneMenu, twoBox - oneBox, 1);

  // And so are the two boxes of a swap, a row for each gain.
  const auto slot = SlotOf(1);
  // Items 7 and 8 were added in that order above, so index 0 has the single gain and index 1 the
  // two. That is why the box of the previous item is held to 40 units and the new one's to 70.
  manager.EquipItemOnHeroEquip(player.Items.at(0), slot);
  const engine::Ref<PopupView> swap = page->popupPresenter->PresentSwapItemPopup(slot, player.Items.at(1));
  Wait(1);
  const engine::Object& stats = *swap->ContentView->Find("Stats");
  EXPECT_LT(stats.Find("Previous")->Rect().Size().y, 40);
  EXPECT_LT(stats.Find("New")->Rect().Size().y, 70);
}

}  // namespace
}  // namespace game
