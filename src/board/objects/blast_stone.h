#pragma once

#include <vector>

#include "board/objects/special_stone.h"

namespace game {

class Tile;

/// What bombs and boosters share: an area around the chain's end that is marked, selected and multiplied while the
/// chain is drawn, and hit when it is released.
class BlastStone : public SpecialStone {
 public:
  void Bind(engine::Fields& fields) override;
  void Preview(IntPosition pos) override;

 protected:
  using Area = std::vector<engine::Ref<Tile>>;

  void OnEnableStone() override;
  void OnDeselected() override { DeselectPreview(); }
  void Activate(IntPosition pos, int selectedIndex) override;

  virtual Area AreaAround(IntPosition pos) const = 0;
  /// Whether the tile holds what the area takes.
  virtual bool Selects(const Tile& tile) const;
  /// Whether the preview selects what the tile holds; withdrawing it deselects what `Selects`.
  virtual bool PreviewSelects(const Tile& tile) const { return Selects(tile); }
  virtual bool Multiplies() const { return true; }
  /// The tile holds an object.
  virtual void Hit(Tile& tile, int selectedIndex) = 0;
  /// Once it has been triggered, before the area is multiplied and hit.
  virtual void Fire() {}
  /// After the area has been hit.
  virtual void ShowBlast(IntPosition /*pos*/) {}

  /// Takes a layer off a ghosted or jellied stone, and returns whether it is one.
  static bool StripCover(const Tile& tile, int selectedIndex);

  /// The centre of the preview.
  IntPosition oldPosition = IntPosition::Invalid;

 private:
  void DeselectPreview();
  void SelectMultipliers(IntPosition pos, const Area& area);
  void DeselectMultipliers(const Area& area);
  void ApplyMultiplierToTile(Tile& tile, bool select) const;
  void ResetMultiplierOnTile(Tile& tile) const;

  /// How often the stones of the area count.
  int multiplier = 2;
  bool wasMultiplied = false;
};

}  // namespace game
