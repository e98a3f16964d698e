/*
 * Shows one island at a time in the quest log: its quests while some are unclaimed, and a
 * repeatable mining button once all are claimed. UpdateView redraws everything from the shared
 * island pointer, and switching, unlocking and claiming the last quest lead back to it. Island ids
 * count from 1, while GetIslandOrNew takes an index from 0, hence the many id - 1. The player's
 * Dragons field holds the highest island id viewed, which decides what counts as new.
 */
#include "meta/quests/quest_area_menu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/quests/quest_global_definition.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definitions.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/utils.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "meta/quests/quest_area_view.h"
#include "model/island.h"
#include "model/mining.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/screens.h"
#include "services/analytics/analytics_events.h"
#include "store/products/chest_product.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace game {

using namespace engine;
using DateTimeExtensions::NowWithDelta;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;
using RewardType = model::Mining::RewardType;

namespace {

/// The quests that a new island brings.
constexpr int QuestsPerIsland = 3;
constexpr float MiningHintWidth = 300;

// The glow behind a ready mining button
constexpr float HaloDegreesPerSecond = 45;
constexpr float HaloPulseRate = 1.25f;
constexpr float FullTurn = 360;
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

// The focus, as the tab comes into view
constexpr float CounterPunch = 0.5f;
constexpr float PunchSeconds = 0.25f;
constexpr float TitleFadeSeconds = 1;
constexpr float SlotStagger = 0.05f;
constexpr Vec2 SlotPunch{-0.2f, -0.1f};

model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
model::Player& ThePlayer() { return *GameManager::Player(); }

// Does nothing as long as no tab bar is registered.
void UpdateTabBadges() {
  if (model::Screens::tabBar) model::Screens::tabBar->UpdateTabNotifications();
}

// A quest without a global state counts as unclaimed. An island with no quests counts as fully
// claimed, since all_of is true for an empty list.
bool AllClaimed(const model::Island& island) {
  return std::ranges::all_of(island.quests, [](const model::Shared<model::Quest>& quest) {
    const auto* state = quest->StateAs<model::Quest::StateGlobal>();
    return state && state->claimed;
  });
}

// Minings are keyed by island id. The result may be null, and callers test it.
std::shared_ptr<const MiningDefinition> MiningOf(int islandId) {
  return Definitions::Get().database.minings.WithID(islandId);
}

}  // namespace

ENGINE_COMPONENT(QuestAreaMenu);

// Sets all contents to zero, so the chest gives only what is set afterwards.
void QuestAreaMenu::RuntimeChestDefinition::ResetValues() {
  fileName = "RuntimeChest";
  iconName = "store-pouch";
  name = "MiningPouch";
  secondsToUnlock = -1;
  keysToOpen = 0;
  gold = diamonds = commonCards = rareCards = epicCards = legendaryCards = IntRange(0, 0);
  diamondsPerc = rarePerc = epicPerc = legendaryPerc = 0;
  numCommonCards = numRareCards = numEpicCards = numLegendaryCards = 0;
}

void QuestAreaMenu::RuntimeChestDefinition::SetCommonCardAmount(int amount) {
  // Equal bounds make the amount fixed instead of rolled.
  commonCards = IntRange(amount, amount);
  numCommonCards = amount;
}

void QuestAreaMenu::Bind(Fields& fields) {
  fields("questAreaItemPrefab", questAreaItemPrefab);
  fields("greenBadgeSprite", greenBadgeSprite);
  fields("orangeBadgeSprite", orangeBadgeSprite);
  fields("questContainer", questContainer);
  fields("questSlots", questSlots);
  fields("islandCounter", islandCounter);
  fields("islandTitleCG", islandTitleCG);
  fields("islandName", islandName);
  fields("nextButton", nextButton);
  fields("nextBadge", nextBadge);
  fields("nextBadgeLabel", nextBadgeLabel);
  fields("previousButton", previousButton);
  fields("previousBadge", previousBadge);
  fields("previousBadgeLabel", previousBadgeLabel);
  fields("areaQuestContainer", areaQuestContainer);
  fields("islandContainer", islandContainer);
  fields("islandPicture", islandPicture);
  fields("mineButton", mineButton);
  fields("mineButtonText", mineButtonText);
  fields("mineProgress", mineProgress);
  fields("mineAmountText", mineAmountText);
  fields("mineRewardIcon", mineRewardIcon);
  fields("mineCostLayout", mineCostLayout);
  fields("mineCostText", mineCostText);
  fields("mineRewardSprites", mineRewardSprites);
  fields("miningTutoOverlay", miningTutoOverlay);
  fields("halo", halo);
  fields("islands", islands);
}

void QuestAreaMenu::Awake() {
  nextBadgeImage = nextBadge->Host().Get<Image>();
  previousBadgeImage = previousBadge->Host().Get<Image>();
  // The slots are created once and reused for each island; PlayFocus and PresentQuests rely on
  // their order.
  for (int slot = 0; slot < questSlots; ++slot) {
    const Ref<QuestAreaView> view = questAreaItemPrefab.Instantiate(questContainer);
    view->canvasGroup->SetAlpha(0);
    questViewList.push_back(view);
  }
  const model::Player& player = ThePlayer();
  islandCount = std::min(static_cast<int>(player.Islands.size()), Config::NumIslands);
  // If no island has been viewed yet, island stays null and the menu shows no arrows until an
  // unlock sets it.
  if (player.Dragons > 0) island = Manager().GetIslandOrNew(std::min(player.Island - 1, Config::NumIslands - 1));

  nextButton->OnClick.Listen(this, [this] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    // Passes an id that may be out of range; SwitchIsland clamps it.
    if (island) SwitchIsland(island->id + 1);
  });
  previousButton->OnClick.Listen(this, [this] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    if (island) SwitchIsland(island->id - 1);
  });
  mineButton->OnClick.Listen(this, &QuestAreaMenu::StartMining);
}

void QuestAreaMenu::OnEnable() {
  if (const auto menu = GameManager::MainMenu(); menu && menu->TabBar())
    whileShown += menu->TabBar()->tabBarMenu->OnSelectedButtonIndexChange.Add(this, &QuestAreaMenu::IndexChanged);
  // Both subscriptions live in whileShown, which OnDisable resets, so a hidden menu hears nothing.
  // UpdateView then catches up with what changed meanwhile.
  whileShown += Manager().OnIslandUnlocked.Add(this, &QuestAreaMenu::OnIslandUnlock);
  UpdateView();
}

void QuestAreaMenu::OnDisable() { whileShown.Reset(); }

void QuestAreaMenu::IndexChanged(TabBarMenu& tabBarMenu) {
  tabFocused = tabBarMenu.SelectedButtonIndex() == Tab::Log;
  // An island counts as viewed only when the log tab is in front, not merely because this menu
  // holds it.
  if (tabFocused && island) MarkViewed(island->id);
}

void QuestAreaMenu::MarkViewed(int islandId) const {
  model::Player& player = ThePlayer();
  // The mark only rises: with 4 stored, looking back at island 2 changes nothing and saves
  // nothing.
  if (player.Dragons >= islandId) return;
  player.Dragons = islandId;
  Manager().Save();
  UpdateTabBadges();
}

void QuestAreaMenu::SwitchIsland(int id) {
  // The inner maximum keeps the upper bound at 1 or more, because std::clamp needs its bounds in
  // order even with no islands.
  id = std::clamp(id, 1, std::max(islandCount, 1));
  island = Manager().GetIslandOrNew(id - 1);
  // Drawn before it is marked, since PresentQuests compares Dragons with the id to tell whether
  // the quests are new.
  UpdateView();
  MarkViewed(id);
}

void QuestAreaMenu::OnIslandUnlock(model::Shared<model::Island> unlocked) {
  island = Manager().GetIslandOrNew(unlocked->id - 1);
  UpdateTabBadges();
  UpdateView();
}

// True only if the current island is fully claimed and has just been redrawn, which Claim uses to
// decide whether to look at the mining hint.
bool QuestAreaMenu::UpdateViewIfAllClaimed() {
  if (!island) {
    SetActive(nextButton, false);
    SetActive(previousButton, false);
    return false;
  }
  if (!AllClaimed(*island)) return false;
  UpdateView();
  return true;
}

void QuestAreaMenu::UpdateView() {
  if (!island) {
    SetActive(nextButton, false);
    SetActive(previousButton, false);
    return;
  }
  if (AllClaimed(*island)) {
    PresentMining();
  } else {
    PresentQuests();
  }

  const int id = island->id;
  islandCounter->SetText(Format(Utils::X_Div_Y, id, islandCount));
  // The formatter receives the text for the key "area", fills in the number and puts the island's
  // own name below it. It captures the id by value, so it doesn't depend on the island shown
  // later.
  islandName->textFormatter = [id](const std::string& area) {
    return Format("<size=60%>{0}:</size>\n", Format(area, id)) + LocalizedString(Format("island_{0}", id));
  };
  islandName->SetKey("area");
  PresentBadges();
  if (tabFocused) PlayFocus();

  const model::Player& player = ThePlayer();
  // With a single island open there is nowhere to go, so the arrows are hidden. Otherwise they
  // stay and are only disabled at the ends: on island 4 of 4 open ones, next is off and previous
  // is on.
  const bool arrows = player.Island != 1;
  SetActive(nextButton, arrows);
  SetActive(previousButton, arrows);
  nextButton->SetInteractable(id < player.Island && id < Config::NumIslands);
  previousButton->SetInteractable(id > 1);
}

void QuestAreaMenu::PresentQuests() {
  SetActive(areaQuestContainer, true);
  SetActive(islandContainer, false);
  const bool isNew = ThePlayer().Dragons < island->id;
  // The smaller of the two counts keeps both lists in range.
  const auto slots = std::min(island->quests.size(), questViewList.size());
  for (std::size_t i = 0; i < slots; ++i) {
    const auto& quest = island->quests[i];
    if (!quest->StateAs<model::Quest::StateGlobal>()) continue;
    const int index = static_cast<int>(i);
    // The callback carries the slot's index and not the quest; Claim looks it up in the current
    // island.
    questViewList[i]->Present(quest, nullptr, isNew, {this, [this, index] { Claim(index); }});
  }
}

void QuestAreaMenu::PresentMining() const {
  SetActive(areaQuestContainer, false);
  islandPicture->SetSprite(islands.at(island->id - 1));
  SetActive(islandContainer, true);
  if (const auto mining = MiningOf(island->id)) {
    mineAmountText->SetText(std::to_string(mining->amount));
    // The reward type comes from data, so it is checked against the sprite list before it is used
    // as an index.
    if (mining->rewardType >= 0 && mining->rewardType < static_cast<int>(mineRewardSprites.size()))
      mineRewardIcon->SetSprite(mineRewardSprites[mining->rewardType]);
    mineCostText->SetText(std::to_string(mining->cost));
  }
}

void QuestAreaMenu::PresentBadges() const {
  const model::Player& player = ThePlayer();
  const int id = island->id;
  // Sums claimable quests over ids from and to inclusive. An empty range such as 1 to 0, left of
  // the first island, gives 0, and the size test stops the loop from asking for islands the player
  // doesn't have.
  const auto claimable = [&](int from, int to) {
    int sum = 0;
    for (int n = from; n <= to && n <= static_cast<int>(player.Islands.size()); ++n)
      sum += Manager().GetIslandOrNew(n - 1)->GetClaimableCount();
    return sum;
  };

  const int before = claimable(1, id - 1);
  previousBadgeLabel->SetText(std::to_string(before));
  previousBadge->SetAlpha(before > 0 ? 1 : 0);
  previousBadgeImage->SetSprite(before > 0 ? greenBadgeSprite : orangeBadgeSprite);

  // Islands that were never viewed count all three of their quests
  const int top = std::max(player.Dragons, id);
  // With 6 islands open, 4 viewed and island 2 on screen, top is 4 and the orange badge reads (6 -
  // 4) * 3 = 6. Once all are viewed, the green badge counts claimable quests to the right instead.
  if (top < player.Island) {
    nextBadgeLabel->SetText(std::to_string((player.Island - top) * QuestsPerIsland));
    nextBadgeImage->SetSprite(orangeBadgeSprite);
    nextBadge->SetAlpha(1);
  } else {
    const int after = claimable(id + 1, player.Island);
    nextBadgeLabel->SetText(std::to_string(after));
    nextBadge->SetAlpha(after > 0 ? 1 : 0);
    nextBadgeImage->SetSprite(greenBadgeSprite);
  }
}

void QuestAreaMenu::PlayFocus() {
  // Earlier tweens are stopped first, so that quick switching doesn't pile punches on one another.
  tween::Kill(islandCounter->Host());
  tween::PunchScale(islandCounter, Vec2(CounterPunch), PunchSeconds, 10, 1);
  fadeTitle.Kill();
  islandTitleCG->SetAlpha(0);
  fadeTitle = tween::Fade(islandTitleCG, 1, TitleFadeSeconds);
  for (std::size_t k = 0; k < questViewList.size(); ++k) {
    const auto& slot = questViewList[k];
    tween::Kill(slot->Host());
    // Each slot starts 0.05 seconds after the one before it: the third waits 0.1.
    tween::Sequence(slot->Host())
        .AppendInterval(static_cast<float>(k) * SlotStagger)
        .Append(tween::PunchScale(slot, SlotPunch, PunchSeconds, 10, 1));
  }
}

void QuestAreaMenu::Claim(int questIndex) {
  const auto& quest = island->quests.at(questIndex);
  auto* state = quest->StateAs<model::Quest::StateGlobal>();
  const auto definition = std::dynamic_pointer_cast<const QuestGlobalDefinition>(quest->Definition());
  // A second tap before the slot has turned finds it claimed
  if (!state || !definition || state->claimed) return;
  // Set before anything is paid, so that a claim arriving during the payout is turned away by the
  // test above.
  state->claimed = true;
  model::PlayerManager& manager = Manager();
  manager.AddDiamonds(definition->RewardGems);
  manager.AddGold(definition->RewardGold);
  manager.GiveTeamExperienceLevelByLevel(definition->RewardExperience);
  UpdateTabBadges();
  // While quests remain unclaimed, the hint below isn't considered.
  if (!UpdateViewIfAllClaimed()) return;

  int finished = 0;
  for (int n = 1; n <= islandCount; ++n) finished += AllClaimed(*manager.GetIslandOrNew(n - 1)) ? 1 : 0;
  // The count includes the island just finished, so 1 means that it is the first one. Which island
  // it is doesn't matter: finishing island 2 before island 1 shows the hint as well.
  if (finished == 1 && miningTutoOverlay) {
    miningTutoOverlay->SetMaxWidth(MiningHintWidth);
    miningTutoOverlay->Host().SetActive(true);
    miningTutoOverlay->AnimateIn();
  }
}

void QuestAreaMenu::StartMining() {
  if (!island) return;
  model::Player& player = ThePlayer();
  if (!player.CurrentMinings) player.CurrentMinings.emplace();
  // One run per island at a time; UpdateMining erases the entry when the run has ended.
  if (player.CurrentMinings->contains(island->id)) return;
  PlayInterfaceSound(SoundNames::UI_ButtonDown);

  const auto mining = MiningOf(island->id);
  if (!mining) return;
  model::PlayerManager& manager = Manager();
  const bool infinite = manager.HasInfiniteEnergy();
  // Energy equal to the cost is enough. The test comes before the run is created, so a refused
  // start leaves no entry behind.
  if (mining->cost > player.CurrentEnergy() && !infinite) {
    GameManager::PopupManager()->PresentNoEnergyPopup();
    return;
  }

  const auto run = model::Make<model::Mining>();
  run->startTime = NowWithDelta();
  run->endTime = run->startTime.AddMinutes(mining->durationInMinutes);
  (*player.CurrentMinings)[island->id] = run;
  if (!infinite) {
    manager.SubtractEnergy(mining->cost);
    if (const auto menu = GameManager::MainMenu()) menu->UpdateEnergy();
  }
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  // Mining pays as it starts; the end of the run only frees the button again
  GrantMining(*mining);
  GameManager::LogAnalyticsEvent("RepeatableQuestActivated", {{"LevelID", island->id}});
  // Saved last, so that the run, the energy spent and the reward are stored together.
  manager.Save();
}

void QuestAreaMenu::GrantMining(const MiningDefinition& mining) const {
  model::PlayerManager& manager = Manager();
  switch (static_cast<RewardType>(mining.rewardType)) {
    case RewardType::Gold: manager.AddGold(mining.amount); break;
    case RewardType::Gems:
      manager.AddDiamonds(mining.amount);
      AnalyticsEvents::AddDiamonds(mining.amount, "Rewards");
      break;
    case RewardType::XP: manager.GiveTeamExperienceLevelByLevel(mining.amount); break;
    case RewardType::Card: {
      const auto chest = std::make_shared<RuntimeChestDefinition>();
      chest->ResetValues();
      chest->SetCommonCardAmount(mining.amount);
      ChestProduct product(chest);
      // The bonuses are cleared too, so the chest holds exactly the mined amount of common cards.
      product.BonusGold = product.BonusCommonCards = IntRange(0, 0);
      manager.OpenStoreChest(product);
      break;
    }
    case RewardType::Booster: {
      const auto& boosters = Definitions::Get().boosterDatabase.boosterList;
      // An empty list has nothing to draw from, so no booster is given.
      if (boosters.empty()) break;
      manager.AddBooster(boosters.at(Random().Range(0, static_cast<int>(boosters.size()))), mining.amount);
      break;
    }
    // A reward type outside the list grants nothing.
    default: break;
  }
}

// Has three outcomes: no run shows the ready button, a finished run is cleared away, and a run in
// progress shows its countdown and bar.
void QuestAreaMenu::UpdateMining() {
  if (!island) return;
  model::Player& player = ThePlayer();
  const auto mining = MiningOf(island->id);
  const model::Shared<model::Mining>* run = player.CurrentMinings ? player.CurrentMinings->Find(island->id) : nullptr;
  if (!run || !*run) return ShowMiningReady(mining.get());

  SetActive(halo, false);
  const DateTime now = NowWithDelta();
  const model::Mining& current = **run;
  if (current.endTime < now) {
    // Passing null leaves the halo off and the cost unset, so the cost is written separately. The
    // next call finds no run and lights the halo.
    ShowMiningReady(nullptr);
    if (mining) mineCostText->SetText(std::to_string(mining->cost));
    // run and current refer to this entry, so it is erased only after their last use.
    player.CurrentMinings->erase(island->id);
    Manager().Save();
    return;
  }
  if (mineButton->Interactable()) mineButton->SetInteractable(false);
  if (mineCostLayout->IsActive()) mineCostLayout->SetActive(false);
  mineButtonText->SetText(Utils::FormatCountdownTime(current.SecondsActive()));
  const double total = (current.endTime - current.startTime).TotalSeconds();
  // After 15 of 60 minutes the bar stands at 0.25. A run of no length shows a full bar and avoids
  // dividing by zero.
  mineProgress->SetFillAmount(total > 0 ? static_cast<float>((now - current.startTime).TotalSeconds() / total) : 1);
}

// A null definition skips the halo and the cost but still frees the button.
void QuestAreaMenu::ShowMiningReady(const MiningDefinition* mining) const {
  if (mining) {
    SetActive(halo, true);
    // The rotation itself is the animation's clock: at 45 degrees a second a turn takes 8 seconds,
    // and fmod wraps it.
    halo->SetLocalRotation(std::fmod(halo->LocalRotation() + HaloDegreesPerSecond * Time::Delta(), FullTurn));
    const float angle = halo->LocalRotation() * RadiansPerDegree;
    const float pulse = std::sin(HaloPulseRate * angle);
    // The squared sine stays between 0 and 1, so the scale runs from 0.8 to 1. At 72 degrees the
    // sine is taken of 1.25 * 72 = 90 degrees, which gives the full 1.
    halo->SetLocalScale(pulse * pulse / 5 + 0.8f);
    mineCostText->SetText(std::to_string(mining->cost));
  }
  if (!mineButton->Interactable()) mineButton->SetInteractable(true);
  if (!mineCostLayout->IsActive()) mineCostLayout->SetActive(true);
  mineButtonText->SetText(LocalizedString("repeatable_rewards_mine_button"));
  mineProgress->SetFillAmount(1);
}

}  // namespace game
