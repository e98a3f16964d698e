#include <tuple>

#include "engine/scene/template.h"
#include "flow/game_manager.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "heroes/tutorials/hand_tutorial_overlay.h"
#include "meta/main_menu.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using test::Ringed;

/// A word to ring, a long one over it as near as a menu's next option, a speck to probe the band with, and a ring.
class TourRings : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    test::AddContent("templates/test", R"(
TestRings:
  rect: fill
  children:
    Word: {rect: {size: [80, 24]}, Label: {text: Equip, size: 20}}
    Over: {rect: {at: [0, 38], size: [160, 24]}, Label: {text: Information, size: 20}}
    Speck: {rect: {size: 10}, Label: {text: "-", size: 10}}
    Ring: {rect: {size: 100}}
    Menu: {rect: {at: [100, 38], size: [120, 60]}, Image: {}})");
    Object& rings = engine::Templates::Get("TestRings").Instantiate(GameManager::MainMenu());
    word = rings.Find("Word");
    over = rings.Find("Over");
    speck = rings.Find("Speck");
    ring = rings.Find("Ring");
    menu = rings.Find("Menu");
    page = rings;
  }

  /// The ring laid over the words as the equip tour lays its hand: as wide as asked, squeezed upright as flat.
  void Fit(const RingRound& round) const {
    ring->SetPosition(round.middle);
    ring->Rect().SetSize(Vec2(2 * round.half / ring->Parent()->WorldScale().x));
    ring->SetLocalScale({1, round.flat});
  }

  Ref<Object> word, over, speck, ring, menu, page;
};

TEST_F(TourRings, AnOvalRingsBandIsSqueezedWithIt) {
  // The ring's half width is 50; its band from 31.5 to 44.5, upright as flat as the ring lies.
  const std::tuple<float, Vec2, Ringed> cases[] = {
      {1, {0, 38}, Ringed::UnderTheArrows},     {0.5f, {0, 38}, Ringed::Outside},
      {0.5f, {0, 19}, Ringed::UnderTheArrows},  {0.5f, {38, 0}, Ringed::UnderTheArrows},
      {0.5f, {0, 8}, Ringed::Inside},           {0.5f, {60, 0}, Ringed::Outside},
      {0.5f, {27, 14}, Ringed::UnderTheArrows}, {0.5f, {36, 24}, Ringed::Outside},
  };
  for (const auto& [flat, at, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "flat " << flat << " at " << at.x << ", " << at.y);
    ring->SetLocalScale({1, flat});
    speck->Rect().SetAnchoredPosition(at);
    EXPECT_EQ(test::HowTheRingMeets(*ring, *speck), expected);
  }
  // A word wider than the ring, across its middle, lies under its arrows.
  ring->SetLocalScale({1, 0.5f});
  over->Rect().SetAnchoredPosition({0, 0});
  EXPECT_EQ(test::HowTheRingMeets(*ring, *over), Ringed::UnderTheArrows);
}

TEST_F(TourRings, ARingLiesFlatWhereItsArrowsWouldTurnOverTheWordsBesideItsOwn) {
  const std::array<Ref<Object>, 1> words{word};
  speck->SetActive(false);
  // Round, with nothing to keep clear of, and over the word above.
  const auto round = RingRoundTheWords(words);
  ASSERT_TRUE(round);
  EXPECT_EQ(round->flat, 1);
  Fit(*round);
  EXPECT_EQ(test::HowTheRingMeets(*ring, *word), Ringed::Inside);
  EXPECT_EQ(test::HowTheRingMeets(*ring, *over), Ringed::UnderTheArrows);

  // Kept clear of it, an oval round the same word, still as its arrows can be read.
  const auto oval = RingRoundTheWords(words, &*page);
  ASSERT_TRUE(oval);
  EXPECT_LT(oval->flat, 1);
  EXPECT_GE(oval->flat, 0.55f);
  Fit(*oval);
  EXPECT_EQ(test::HowTheRingMeets(*ring, *word), Ringed::Inside);
  EXPECT_THAT(test::WordsUnderTheArrows(*ring, *page), testing::IsEmpty());

  // With the word above out of the way, round again.
  over->Rect().SetAnchoredPosition({0, 120});
  EXPECT_EQ(RingRoundTheWords(words, &*page)->flat, 1);
}

TEST_F(TourRings, AWordThatAMenuHidesIsNotCutWhereItIsHidden) {
  speck->SetActive(false);
  ring->SetLocalScale({1, 1});
  // The word above under a round ring's arrows, the right half of it under a menu opened over it.
  EXPECT_THAT(test::WordsUnderTheArrows(*ring, *page), testing::SizeIs(1));
  EXPECT_THAT(test::WordsUnderTheArrows(*ring, *page, &*menu), testing::SizeIs(1));
  // Hidden whole, it is not seen; a ring need not keep clear of it.
  menu->Rect().SetAnchoredPosition({0, 38});
  menu->Rect().SetSize({200, 60});
  EXPECT_THAT(test::WordsUnderTheArrows(*ring, *page, &*menu), testing::IsEmpty());
  const std::array<Ref<Object>, 1> words{word};
  EXPECT_EQ(RingRoundTheWords(words, &*page, &*menu)->flat, 1);
  // The part that shows still counts: the menu over the word's right part, its left part beyond the ring.
  word->SetActive(false);
  ring->Rect().SetAnchoredPosition({70, 0});
  menu->Rect().SetAnchoredPosition({80, 38});
  menu->Rect().SetSize({120, 60});
  EXPECT_THAT(test::WordsUnderTheArrows(*ring, *page), testing::SizeIs(1));
  EXPECT_THAT(test::WordsUnderTheArrows(*ring, *page, &*menu), testing::IsEmpty());
}

}  // namespace
}  // namespace game
