#pragma once

#include <set>
#include <string>

#include "board/stone_color.h"
#include "engine/scene/object.h"

namespace game {
class HeroMenu;
namespace model {
class IUpgradableCard;
}  // namespace model
}  // namespace game

namespace drive {

/// What a player does on the heroes page between levels, by taps: puts the strongest hero of each colour in the team,
/// with a healer among them, gives each member the best item it can hold, and spends the gold on the team, the
/// strongest hero first, then on the items they hold. It reads the record to choose and changes it only through the
/// page's cards, mini menus and popups.
class TeamCare {
 public:
  /// Does the next of those things, from the main menu. A popup that it leaves open is the caller's to answer. Returns
  /// false when nothing is left to do, or when what was tried changed nothing.
  bool LookAfter();
  /// After a level: what was refused before may be possible now.
  void Forget() { refused.clear(); }

 private:
  bool ChooseTeam();
  bool UpgradeTeam();
  bool EquipItems();
  bool UpgradeItems();

  /// Turns to the heroes page, to its heroes or its items. Null when the menu did not turn, or a popup came up.
  game::HeroMenu* OpenPage(bool items);
  engine::Object& TeamCard(game::HeroMenu& page, game::StoneColor color) const;
  /// Drags the page until the card, or a button, is in view, and taps it. False when it never came into view.
  bool TapCard(const engine::Object& card) const;
  /// Taps the details' upgrade button while the gold lasts.
  void BuyLevels(const game::model::IUpgradableCard& card) const;

  /// A move that changed nothing is not tried again until the next level. Each is named as it is reported.
  bool Refused(const std::string& move) const;
  bool Tried(const std::string& move, bool done);

  std::set<std::string> refused;
};

}  // namespace drive
