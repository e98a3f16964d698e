/*
 * Draws one link of the chain by stretching its lines between two points and setting a knot on
 * each. Bands and halos take the given colour, while the core keeps its own.
 */
#include "board/chain_link.h"

#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ChainLink);

void ChainLink::Bind(Fields& fields) {
  fields("bands", bands);
  fields("core", core);
  fields("startKnot", startKnot);
  fields("endKnot", endKnot);
  fields("halos", halos);
}

void ChainLink::Show(Vec2 from, Vec2 to, float widthMultiplier, Color color) {
  const auto stretch = [&](LineRenderer& line) {
    line.SetPoints({from, to});
    line.SetWidthMultiplier(widthMultiplier);
  };
  for (const auto& band : bands) {
    stretch(*band);
    band->SetStartColor(color);
    band->SetEndColor(color);
  }
  stretch(*core);
  startKnot->SetPosition(from);
  endKnot->SetPosition(to);
  // A halo with alpha 0.4 keeps 0.4, whatever alpha the chain's colour has.
  for (const auto& halo : halos) halo->SetColor(color.WithAlpha(halo->Alpha()));
}

}  // namespace game
