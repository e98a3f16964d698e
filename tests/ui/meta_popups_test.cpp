/*
 * Checks that the rating question, the news and the fusing help close only in the ways open to
 * them, and that an answer runs its callback and records its events once.
 */
#include "model/item.h"
#include "model/tutorial_progress.h"
#include "popup_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using MetaPopups = PopupTest;

TEST_F(MetaPopups, EachAnswerToTheRatingIsRecordedOnce) {
  for (const auto& [way, events] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"RateUsButton", {"LikeUs", R"(RateUs {"rate":"yes"})"}},
           {"NoButton", {"NoLikeUs", R"(RateUs {"rate":"no"})"}},
           {"CloseButton", {"NoLikeUs", R"(RateUs {"rate":"no"})"}}}) {
    // Made anew in each round, so that the events of one answer are not counted with those of the
    // next.
    AnalyticsCapture analytics;
    int accepted = 0;
    Popups().PresentRateUsPopup({Popups(), [&] { ++accepted; }});
    CloseBy("outside");
    EXPECT_TRUE(Popups().IsPopupOpen()) << "a touch outside is no answer";
    CloseBy(way);
    EXPECT_THAT(analytics.Events(), ElementsAre(events[0], events[1])) << way;
    EXPECT_EQ(accepted, way == "RateUsButton" ? 1 : 0) << way;
    EXPECT_TRUE(GameManager::Tutorial()->RateUsIntroduced()) << way;
    // Only the no button leaves a further popup open, which is why the round ends by dismissing
    // whatever is there.
    EXPECT_EQ(Popups().IsPopupOpen(), way == "NoButton") << "the thanks for the feedback";
    Popups().DismissAllPopups();
    Step();
  }
}

TEST_F(MetaPopups, TheNewsGoOnlyByTheirReward) {
  int claimed = 0;
  Popups().PresentNewsPopup("message_item_removal", {Popups(), [&] { ++claimed; }});
  CloseBy("outside");
  // Had the touch or the back key closed the news, the claim button would no longer be there to
  // tap below.
  CloseBy("back");
  EXPECT_EQ(claimed, 0);
  EXPECT_FALSE(driver::Find("CloseButton"));
  CloseBy("ClaimNewsButton");
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(Popups().IsPopupOpen() || Popups().currencyContainer->IsActive());
}

TEST_F(MetaPopups, TheFusingHelpClosesByItsButtonOrATouchOutside) {
  for (const std::string way : {"OkButton", "outside"}) {
    Popups().PresentItemFusingHelp(std::make_shared<model::Item>(GameManager::ItemWithID(3)),
                                   std::make_shared<model::Item>(GameManager::ItemWithID(4)));
    CloseBy(way);
    EXPECT_FALSE(Popups().IsPopupOpen()) << way;
  }
}

}  // namespace
}  // namespace test
