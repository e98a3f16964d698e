/*
 * Fills a monster card from a model object that it reads but does not keep. PresentMonster does
 * the work in order: container, picture, rewards, then texts. Rewards come from the level found by
 * the monster's place after the first dragon, and a missing level hides the card and ends the
 * call. Whether the monster was defeated decides its description and the defeat line. The present
 * calls are const, since they change the wired parts and not the card's own fields.
 */
#include "heroes/cards/monster_presenter.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/config/colors.h"
#include "foundation/config/config.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "model/monster.h"

namespace game {

using namespace engine;
using StringExtensions::Colorize;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

/// An island's boss is the last of its eight levels.
constexpr int LevelsPerIsland = 8;

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// A hidden image keeps its old sprite, so callers may pass an empty one when there is nothing to
// show.
void ShowIcon(const Ref<Image>& image, const Sprite& sprite, bool shown) {
  if (!image) return;
  image->Host().SetActive(shown);
  if (shown) image->SetSprite(sprite);
}

}  // namespace

ENGINE_COMPONENT(MonsterPresenter);

void MonsterPresenter::Bind(Fields& fields) {
  fields.Optional("containerSceneObject", containerSceneObject);
  fields.Optional("icon", icon);
  fields.Optional("rewardImage", rewardImage);
  fields.Optional("itemRewardImage", itemRewardImage);
  fields.Optional("nameLabel", nameLabel);
  fields.Optional("nameLabel2", nameLabel2);
  fields.Optional("nameLabelLocal", nameLabelLocal);
  fields.Optional("nameLocal2", nameLocal2);
  fields.Optional("descriptionLabel", descriptionLabel);
  fields.Optional("descriptionLabel2", descriptionLabel2);
  fields.Optional("rarenessLabel", rarenessLabel);
  fields.Optional("rarenessLabel2", rarenessLabel2);
  fields.Optional("defeatedLabel", defeatedLabel);
  fields.Optional("defeatedLabel2", defeatedLabel2);
  fields.Optional("discoveredLabel", discoveredLabel);
  fields.Optional("discoveredLabel2", discoveredLabel2);
  fields.Optional("discoveredLabel2Local", discoveredLabel2Local);
  fields.Optional("newBadge", newBadge);
  fields.Optional("wholeFigure", wholeFigure);
}

// Static, so other views can use the same coloured wording without a card. A quality outside the
// three cases gives an empty text, which blanks the label.
std::string MonsterPresenter::TextForQuality(Quality quality) {
  switch (quality) {
    case Quality::Common: return Colorize(LocalizedString("quality_common"), Colors::Green);
    case Quality::Rare: return Colorize(LocalizedString("quality_rare"), Colors::Yellow);
    case Quality::Epic: return Colorize(LocalizedString("quality_epic"), Colors::Red);
    default: return "";
  }
}

// Calling it again with another monster refills the card; null hides the container and leaves the
// other parts untouched.
void MonsterPresenter::PresentMonster(const model::Monster* monster) const {
  if (containerSceneObject) containerSceneObject->SetActive(monster != nullptr);
  if (!monster) return;
  const MonsterDefinition& definition = *monster->Definition();
  const bool defeated = monster->WasDefeated();
  if (icon) icon->SetSprite(Picture(definition));
  // The level is looked up just for templates with a reward image. A card without one still shows
  // a monster that has no level.
  if ((rewardImage || itemRewardImage) && !PresentRewards(*monster)) return;
  if (newBadge) newBadge->SetActive(monster->IsNew());

  const std::string name = LocalizedString(definition.name);
  SetText(nameLabel, name);
  SetText(nameLabel2, name);
  if (nameLabelLocal) nameLabelLocal->SetKey(definition.name);
  if (nameLocal2) nameLocal2->SetKey(definition.name);

  const std::string description = defeated ? LocalizedString(definition.description) : "";
  // The description stays secret until the monster has been defeated. The label's object is
  // switched both ways, so a reused card shows it again for a defeated monster.
  for (const Ref<Label>& label : {descriptionLabel, descriptionLabel2}) {
    if (!label) continue;
    label->Host().SetActive(defeated);
    label->SetText(description);
  }
  SetText(rarenessLabel, TextForQuality(definition.quality));
  SetText(rarenessLabel2, TextForQuality(definition.quality));
  // The date is read only for a defeated monster; the others get a fixed text.
  const std::string fell =
      defeated ? LocalizedFormat("defeated_x", monster->DefeatedDate().ToString()) : LocalizedString("defeated_not");
  SetText(defeatedLabel, fell);
  SetText(defeatedLabel2, fell);

  // Islands count from 1: the first dragon's identifier gives island_1, the one two above it gives
  // island_3.
  const std::string area = "island_" + std::to_string(definition.identifier - Config::FirstDragonID + 1);
  SetText(discoveredLabel, LocalizedFormat("area_x_l", LocalizedString(area)));
  // The plain label wins when a template has both forms; the local one is then left unset.
  if (discoveredLabel2) {
    discoveredLabel2->SetText(LocalizedFormat("area_x_l", LocalizedString(area)));
  } else if (discoveredLabel2Local) {
    // The key names the island, and the formatter wraps its text in the area phrase. It captures
    // nothing, so it stays valid however long the label keeps it.
    discoveredLabel2Local->textFormatter = [](const std::string& island) {
      return LocalizedFormat("area_x_l", island);
    };
    discoveredLabel2Local->SetKey(area);
  }
}

Sprite MonsterPresenter::Picture(const MonsterDefinition& definition) const {
  if (!wholeFigure) return definition.Icon();
  // Only the dragons have a picture of their whole figure; any other monster keeps its head.
  const Sprite figure = Sprite::Find("monster-" + std::to_string(definition.identifier) + "-figure");
  return figure ? figure : definition.Icon();
}

bool MonsterPresenter::PresentRewards(const model::Monster& monster) const {
  // Gives the last level of the dragon's island: the first dragon has 0 * 8 + 8 = 8, the third 2 *
  // 8 + 8 = 24. It relies on dragon identifiers running without gaps in island order.
  const int levelId = (monster.MonsterIdentifier - Config::FirstDragonID) * LevelsPerIsland + LevelsPerIsland;
  const model::Shared<const LevelInfo> level = GameManager::GetLevel(levelId);
  if (!level) {
    Log::w("Level %@ was NULL", levelId);
    // PresentMonster has already switched the container on, so it must be switched off again here.
    if (containerSceneObject) containerSceneObject->SetActive(false);
    return false;
  }
  // An ID of -1 means the level gives no such reward, and the lookup is skipped.
  const auto chest = level->chestRewardID == -1 ? nullptr : GameManager::ChestWithID(level->chestRewardID);
  ShowIcon(rewardImage, chest ? chest->Icon() : Sprite(), level->chestRewardID != -1);
  const auto item = level->itemRewardID == -1 ? nullptr : GameManager::ItemWithID(level->itemRewardID);
  ShowIcon(itemRewardImage, item ? item->Icon() : Sprite(), item != nullptr);
  return true;
}

void MonsterPresenter::HideNewBadge() const {
  if (newBadge) newBadge->SetActive(false);
}

}  // namespace game
