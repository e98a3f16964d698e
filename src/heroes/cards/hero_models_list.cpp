/*
 * Looks up a hero's figure template by zero-based index and rank, clamping the rank and returning
 * an empty template when the hero has no figures.
 */
#include "heroes/cards/hero_models_list.h"

#include <algorithm>

namespace game {

ENGINE_COMPONENT(HeroModelsList);

engine::Template<> HeroModelsList::GetCharacterSkin(int characterId, int level) const {
  if (characterId < 0 || characterId >= std::ssize(_characterData)) return {};
  const std::vector<engine::Template<>>& skins = _characterData[characterId].skinLevel;
  if (skins.empty()) return {};
  return skins[std::clamp(level, 0, static_cast<int>(skins.size()) - 1)];
}

}  // namespace game
