/*
 * Checks the rules that popups share whatever their content: which ways of closing count as an
 * answer, that callbacks run once and in order, how stacked popups divide the backdrop and the
 * touches, and how buttons act while they look disabled or cool down. Tests with several rounds
 * empty the answers at the start of each, so that one expected element means exactly one call.
 * Settings such as the tutorial flag are made before the popup is presented.
 */
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/core/utils_input.h"
#include "model/player_manager.h"
#include "platform/preferences.h"
#include "popup_test.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/buttons/yellow_rv_popup_button.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using PopupFramework = PopupTest;
using Ways = std::vector<std::pair<std::string, bool>>;

TEST_F(PopupFramework, AMessageAnswersOnceHoweverItCloses) {
  for (const auto& [way, expected] :
       Ways{{"OkButton", true}, {"CloseButton", false}, {"back", false}, {"outside", false}}) {
    answers.clear();
    Popups().PresentMessagePopup("Title", "Text", Record());
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
    EXPECT_FALSE(Popups().IsPopupOpen()) << way;
  }
}

TEST_F(PopupFramework, EveryFormOfQuestionAnswersOnceAndOnlyByAButton) {
  const std::function<void()> forms[] = {[&] { Popups().PresentYesNoPopup("Title", "Text", Record()); },
                                         [&] { Popups().PresentYesNoPopup("Title", "Text", 200, Record()); },
                                         [&] { Popups().PresentYesNoPopup("Title", "Text", "Footer", Record()); }};
  for (const auto& ask : forms) {
    for (const auto& [way, expected] : Ways{{"YesButton", true}, {"NoButton", false}, {"CloseButton", false}}) {
      answers.clear();
      ask();
      // This touch has to be without effect. An answer from it would stand as a second element in
      // the list, and a closed popup would have no button for the next tap.
      CloseBy("outside");
      CloseBy(way);
      EXPECT_THAT(answers, ElementsAre(expected)) << way;
    }
  }
}

TEST_F(PopupFramework, AQuestionWithAFooterIsAsTallAsItsTextsWithNoPlaceForAPicture) {
  // The height of the popup's content, in screen points.
  const auto height = [](const std::function<Ref<PopupView>()>& ask) {
    const Ref<PopupView> popup = ask();
    driver::Wait(1);
    const Box box = driver::ScreenBoxOf(*popup->ContentView);
    popup->Dismiss(false);
    driver::Wait(1);
    return box.max.y - box.min.y;
  };
  const float plain = height([&] { return Popups().PresentYesNoPopup("Title", "Text", Record()); });
  const float footed = height([&] { return Popups().PresentYesNoPopup("Title", "Text", "Footer", Record()); });
  // At most a short line of footer more, and its gap: nothing of the picture's 130 units
  EXPECT_LT(footed, plain + 60);
}

TEST_F(PopupFramework, TooFewResourcesEitherConfirmsOrCancelsAndHidesTheCounter) {
  for (const auto& [way, expected] : Ways{{"ShopGoButton", true}, {"outside", false}, {"CloseButton", false}}) {
    answers.clear();
    // The counter is switched on first, since otherwise its being hidden afterwards would prove
    // nothing.
    Popups().ShowCurrency();
    // Confirm and cancel are separate callbacks here. They write different values into one list,
    // which shows at once which of them ran and that the other did not.
    Popups().PresentToFewResourcesPopup({Popups(), [&] { answers.push_back(true); }}, "Title", "Text",
                                        {Popups(), [&] { answers.push_back(false); }});
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
    // After the close button it is left to the popup below.
    EXPECT_EQ(Popups().currencyContainer->IsActive(), way == "CloseButton");
  }
}

TEST_F(PopupFramework, OnlyTheTopPopupClosesAndTheBackdropStaysForTheLast) {
  std::vector<int> counts;
  Popups().OnChildCountChange.Listen(Popups(), Into(counts));
  const auto lower = Popups().PresentMessagePopup("Lower", "Text");
  Step();
  const auto upper = Popups().PresentMessagePopup("Upper", "Text");
  Wait(0.4f);
  EXPECT_FALSE(lower->Host().Find("NestedShade")->Get<Image>()->Enabled());
  EXPECT_TRUE(upper->Host().Find("NestedShade")->Get<Image>()->Enabled());
  // A tap on the popup's own content is not a touch outside, so the upper popup must survive it.
  // The steps below need both popups.
  driver::TapAt(driver::CenterOf(*upper->ContentView));
  ASSERT_TRUE(upper);

  const auto backdrop = Popups().Host().Find("Fixed/Backdrop")->Get<Image>();
  CloseBy("back");
  // The back key takes away the upper popup alone. The backdrop is shared and must stay on until
  // the lower one has gone too.
  EXPECT_TRUE(lower && !upper && backdrop->Enabled());
  CloseBy("outside");
  EXPECT_FALSE(backdrop->Enabled());
  // One entry for each opening and closing: 1 for the lower popup, 2 with the upper, 1 after the
  // back key and 0 after the touch outside.
  EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
}

TEST_F(PopupFramework, TheTapThatOpensAPopupDoesNotCloseIt) {
  // Runs as the answer of the first popup, so the second opens while the touch that closed the
  // first is still being handled. If that touch counted again, the second would record false.
  const auto reopen = [&] { Popups().PresentMessagePopup("Second", "Text", Record()); };
  Popups().PresentMessagePopup("First", "Text", {Popups(), reopen});
  CloseBy("outside");
  Wait(1);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(driver::Find("Second"));
}

TEST_F(PopupFramework, WithInputOffOnlyButtonsCloseAndTheTutorialHasNoCloseButton) {
  Player().IsInTutorial = true;
  Utils::SetInputEnabled(false);
  Popups().PresentMessagePopup("Title", "Text", Record());
  CloseBy("back");
  CloseBy("outside");
  EXPECT_FALSE(driver::Find("CloseButton"));
  CloseBy("OkButton");
  // The single true also covers the back key and the touch outside: had either closed the message,
  // a false would stand here.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PopupFramework, ADismissalRunsItsCallbacksOnceAndInOrder) {
  std::string order;
  const auto note = [&](char step) { return Callback<>(Popups(), [&order, step] { order += step; }); };
  const auto popup = Popups().CreateTextPopup("Title", "Text");
  popup->SetOnDismiss(note('d'));
  popup->PresentFrom(Popups(), false, note('a'));
  popup->Dismiss(true, note('c'));
  popup->Dismiss(true, note('x'));
  Popups().DismissAllPopups();
  Wait(1);
  // The callback given to Dismiss runs before the one set with SetOnDismiss. The second Dismiss
  // and DismissAllPopups find a dismissal under way and add nothing, so x is missing, and so is a,
  // since the popup is dismissed straight after it was presented.
  EXPECT_EQ(order, "cd");
}

TEST_F(PopupFramework, AChainOfFullScreenPopupsKeepsTheWorldHidden) {
  const LayerMask everything = Camera::Main()->CullingMask();
  const auto present = [] { Popups().fullScreenPopupView.Instantiate()->PresentFrom(Popups(), false); };
  present();
  // The next full-screen popup is presented from the callback of the first one's dismissal. The
  // camera's mask has to stay 0 across that change, and the saved mask may return only when the
  // last popup goes.
  Popups().Host().GetInChildren<PopupView>()->Dismiss(true, {Popups(), present});
  Step(3);
  EXPECT_EQ(Camera::Main()->CullingMask(), 0u);
  Popups().DismissAllPopups();
  EXPECT_EQ(Camera::Main()->CullingMask(), everything);
}

TEST_F(PopupFramework, TheBoxGoesForAnOfferAndTheFramesOwnImageOnRequest) {
  const auto frame = Popups().popupViewTemplate.Instantiate();
  // Gives the frame an image of its own beside the one on its container. DisablePopupBoxAndButton
  // must switch off the first alone, and presenting as an offer the second.
  Image& own = frame->Host().Add<Image>();
  const Ref<Image> box = frame->ContainerTransform().Get<Image>();
  ASSERT_TRUE(box);
  frame->DisablePopupBoxAndButton();
  EXPECT_FALSE(own.Enabled());
  EXPECT_TRUE(box->Enabled());
  frame->PresentFrom(Popups(), false, {}, /*isOfferPopup=*/true);
  EXPECT_FALSE(box->Enabled());
}

TEST_F(PopupFramework, TheCounterShowsTheTotalNotTheChange) {
  Popups().ShowCurrency();
  Player().Gold = 4321;
  // The event carries the change, 21, while the player already has the total of 4321. The two
  // differ so that a counter showing the wrong one is noticed.
  GameManager::PlayerManager()->OnGoldAmountChanged.Raise(Player(), 21);
  Step();
  EXPECT_TRUE(driver::Find("Currency/4321"));
}

TEST_F(PopupFramework, AButtonThatLooksDisabledStillClicks) {
  const auto popup = Popups().CreateTextPopup("Title", "Text");
  const auto ok = Popups().AddTitleButton(popup, "ok", {popup, [&] { answers.push_back(true); }});
  popup->PresentFrom(Popups());
  const Ref<Image> image = ok->button->TargetImage();
  const Sprite normal = image->GetSprite();
  // Changes the sprite only: the button stays clickable, so the tap still reaches the callback
  // while the disabled picture shows.
  ok->SetLooksEnabled(false);
  driver::Tap("OkButton");
  EXPECT_EQ(image->ShownSprite(), ok->button->DisabledSprite());
  EXPECT_THAT(answers, ElementsAre(true));
  ok->SetLooksEnabled(true);
  EXPECT_EQ(image->ShownSprite(), normal);
}

TEST_F(PopupFramework, TheVideoButtonWaitsOutItsCoolDownAndIgnoresAnUnreadableOne) {
  // A stored text that is no time must count as no cool-down, leaving the button usable.
  platform::Preferences::SetString(YellowRVPopupButton::TimerKey, "soon");
  const auto popup = Popups().CreateTextPopup("Title", "Text");
  const auto video = popup->AddButton(Popups().yellowRVPopupButtonTemplate);
  popup->PresentFrom(Popups());
  Step(3);
  EXPECT_TRUE(video->button->Interactable());

  YellowRVPopupButton::StartCoolDown();
  // The numbers fit a cool-down of 900 seconds: after 809 there are 91 left, a moment later the
  // label reads 1m 30s, and a further 91 seconds lead past the end.
  Clock::Advance(TimeSpan::FromSeconds(809));
  driver::Until("1m 30s", 2);
  EXPECT_FALSE(video->button->Interactable());
  Clock::Advance(TimeSpan::FromSeconds(91));
  Step();
  EXPECT_TRUE(video->button->Interactable());
}

TEST_F(PopupFramework, ADialogHearsOneTapAndOnlyOnceTouchIsEnabled) {
  const auto popup = Popups().PresentCharacterPopup("tutorial-knight", "ok", CharacterDialogContentView::Side::Left,
                                                    {Popups(), [&] { answers.push_back(true); }});
  const auto dialog = popup->ContentView->Get<CharacterDialogContentView>();
  // Touches before EnableTouch are lost, not saved up: tapped stays false. Of the two touches
  // after it, only the first calls back.
  CloseBy("outside");
  EXPECT_FALSE(dialog->tapped);
  dialog->EnableTouch();
  CloseBy("outside");
  CloseBy("outside");
  EXPECT_TRUE(dialog->tapped);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PopupFramework, TheBugNoteIsSentOnceOrComesBackEmpty) {
  std::vector<std::string> notes;
  Player().Name.clear();
  Popups().PresentCrashPopup({Popups(), Into(notes)});
  // The note is still empty, so this tap must send nothing; otherwise the list at the end would
  // begin with an extra entry.
  CloseBy("SendButton");
  driver::Tap("NoteField");
  driver::Type("It froze");
  CloseBy("SendButton");

  Popups().PresentCrashPopup({Popups(), Into(notes)});
  driver::Tap("NoteField");
  driver::Type(" again");
  CloseBy("CloseButton");
  // Closing hands back an empty text and drops what was typed. The player's Name, emptied at the
  // start, holds the note that was sent and is not touched by the one given up.
  EXPECT_THAT(notes, ElementsAre("It froze", ""));
  EXPECT_EQ(Player().Name, "It froze");
}

}  // namespace
}  // namespace test
