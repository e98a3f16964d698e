/*
 * Opens the real store page at three window widths and measures what is drawn. The constructor
 * fills the page as far as possible, then each test scrolls to a section, waits for the movement
 * to end and checks boxes, text sizes or colours. The checks cover panels that are cut off or
 * overlap, a popup's counters against those of the top bar, the text of the daily packs and the
 * colours of a price.
 */
#include "drive/store_pose.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/config/colors.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "meta/main_menu.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/page/card_pack_presenter.h"
#include "store/page/free_pouch_presenter.h"
#include "store/page/product_presenter.h"
#include "store/page/special_view.h"
#include "store/page/store_view.h"
#include "store/products/card_pack.h"
#include "ui/buttons/small_price_popup_button.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using namespace driver;

constexpr int Duration = 19800;
constexpr auto Reason = model::StoreOfferReason::OfferService;

/// The store at a window's width, with both special offers, three daily packs and every section open.
class StoreAtWidth : public testing::TestWithParam<int> {
 protected:
  // The width is set before the store opens, so the page is laid out for it from the start. The
  // daily cards are changed behind the page's back and need ReloadCardPacks to show; two are hero
  // cards and the third is the currency card.
  StoreAtWidth() {
    engine::Screen::SetSize(GetParam(), 960);
    drive::OpenStore();
    model::PlayerManager& rules = *GameManager::PlayerManager();
    rules.GiveSpecialOffer(Duration, Reason, 1.5f);
    rules.GiveSpecialOfferEnergyPack(Duration, Reason, 1);
    GameManager::Player()->DailyCardIDs = {4, 1, CardPack::CurrencyCardID};
    StoreView::Find()->ReloadCardPacks();
    Wait(1);
  }

  /// The panels and cells of the page that are on the screen now.
  template <class... Panels>
  static std::vector<const engine::Object*> Visible() {
    // Runs once for each panel type given. Panels of these types can also exist outside the page,
    // so the path has to contain "StorePage" as well. The pointers refer to live scene objects and
    // are meant for use before the next scroll or reload.
    std::vector<const engine::Object*> found;
    const auto add = [&found](const auto& panels) {
      for (const auto& panel : panels) {
        const engine::Object& host = panel->Host();
        if (IsVisible(host) && host.Path().find("StorePage") != std::string::npos) found.push_back(&host);
      }
    };
    (add(engine::Scenes::FindAll<Panels>()), ...);
    return found;
  }
};

TEST_P(StoreAtWidth, KeepsItsPanelsAndDailyCardsWholeAndApart) {
  // Each stop shows a few sections; together they show every panel of the page.
  const std::vector<std::pair<std::string, int>> stops{
      {"SpecialOffer", 2}, {"DailyPacks", 4}, {"StoreChests", 3}, {"BoosterPacks", 3},
      {"DiamondPacks", 3}, {"GoldPacks", 3},  {"ExtraHeart", 1},
  };
  for (const auto& [section, least] : stops) {
    SCOPED_TRACE(section);
    drive::ScrollStoreTo(section);
    Wait(0.6f);
    const auto panels = Visible<SpecialView, CardPackPresenter, FreePouchPresenter, ProductPresenter>();
    // Without a least number, an empty page would pass the overlap check below.
    EXPECT_GE(panels.size(), least);
    EXPECT_THAT(test::CutOrOverlapping(panels), testing::IsEmpty());
  }
  EXPECT_THAT(Flaws(), testing::IsEmpty());
}

TEST_P(StoreAtWidth, APopupsGoldAndDiamondsLieOverTheTopBarsOwn) {
  // The card shop shows the popups' own counts.
  drive::ScrollStoreTo("DailyPacks");
  Tap("DailyPack1");
  Wait(1);
  for (const std::string counter : {"Gold", "Diamonds"}) {
    // The empty part compares the whole counter, the other one its icon.
    for (const std::string part : {"", "/Icon"}) {
      SCOPED_TRACE(counter + part);
      const engine::Box bar = ScreenBoxOf(Until("TopBar/" + counter + part));
      const engine::Box own = ScreenBoxOf(Until("Currency/" + counter + part));
      // Left and right edges and the vertical centre must agree to half a pixel. Heights are not
      // compared, so the two boxes may differ in that.
      EXPECT_NEAR(own.min.x, bar.min.x, 0.5f);
      EXPECT_NEAR(own.max.x, bar.max.x, 0.5f);
      EXPECT_NEAR(own.Center().y, bar.Center().y, 0.5f);
    }
  }
}

TEST_P(StoreAtWidth, SetsADailyPacksAmountAndCountOnLinesOfTheirOwnLargeEnoughToRead) {
  drive::ScrollStoreTo("DailyPacks");
  Wait(0.6f);
  int counts = 0;
  for (const auto& pack : engine::Scenes::FindAll<CardPackPresenter>()) {
    if (!IsVisible(pack->Host()) || pack->Host().Path().find("StorePage") == std::string::npos) continue;
    const engine::Object& amount = *pack->Host().Find("Amount");
    EXPECT_GE(CapPixelsOf(amount), 11) << amount.Path();
    const engine::Object& bar = *pack->Host().Find("Hero/Progress");
    // A pack without a visible progress bar, such as a currency card, has no count to measure; its
    // amount has been checked by then.
    if (!IsVisible(bar)) continue;
    ++counts;
    EXPECT_GE(CapPixelsOf(*bar.Find("Text")), 10.5f) << pack->Host().Path();
    EXPECT_THAT(test::CutOrOverlapping({&amount, &bar}), testing::IsEmpty());
  }
  // Keeps the loop from passing by skipping: the two hero cards set up in the constructor must
  // both have been measured.
  EXPECT_GE(counts, 2);
  EXPECT_THAT(Breaches(), testing::IsEmpty());
}

TEST_P(StoreAtWidth, ARoundsAPriceThatThePlayerCannotPayInADarkOutlineOffTheButtonsFace) {
  // Weighs the channels by how bright they look, so that a red and a dark outline can be compared
  // by one number.
  const auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  // Looks the label up anew at each call and gives null when no such button exists. The last
  // button found is taken as the popup's.
  const auto price = [] {
    const auto button = engine::Scenes::FindAll<SmallPricePopupButton>();
    return button.empty() ? nullptr : button.back()->normalPriceLabel;
  };
  drive::ScrollStoreTo("StoreChests");
  // Too few diamonds for the chest, so the price turns red; 500 further down are enough and turn
  // it white.
  GameManager::Player()->Diamonds = 10;
  Tap("StoreChest0");
  Wait(1);
  ASSERT_TRUE(price());
  const engine::Label& dear = *price();
  EXPECT_EQ(dear.GetColor(), style::Colors::AmountRed);
  // The outline must have less than a quarter of the label's luminance: for a label at 0.2, below
  // 0.05.
  EXPECT_LT(luminance(dear.Style().outlineColor) * 4, luminance(dear.GetColor()));
  Tap("CloseButton");
  Wait(1);
  GameManager::Player()->Diamonds = 500;
  Tap("StoreChest0");
  Wait(1);
  // The popup was closed and opened again, so the label is looked up again and the earlier
  // reference is not used.
  ASSERT_TRUE(price());
  EXPECT_EQ(price()->GetColor(), engine::Color::White());
  EXPECT_EQ(price()->Style().outlineColor, engine::Color::Hex(0x124428)) << "the button's own outline";
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, StoreAtWidth, testing::Values(440, 540, 720));

}  // namespace
}  // namespace game
