#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace game {

/// The figures that the hero's details show, by hero and by rank: a new one at levels 5 and 10.
class HeroModelsList : public engine::Component {
 public:
  struct CharacterRankingData {
    void Bind(engine::Fields& fields) { fields("skinLevel", skinLevel); }

    /// By rank, from 0.
    std::vector<engine::Template<>> skinLevel;
  };

  void Bind(engine::Fields& fields) override { fields("_characterData", _characterData); }

  /// `characterId` counts from 0; the rank is kept within the hero's figures. None for an unknown hero.
  engine::Template<> GetCharacterSkin(int characterId, int level) const;

  std::vector<CharacterRankingData> _characterData;
};

}  // namespace game
