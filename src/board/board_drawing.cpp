/*
 * Shows the chain being drawn by linking its stones with lines and dimming stones that do not fit
 * it. DrawSelection creates missing links, lets AnimateLine set scroll and width, and then places
 * the links. Links stay in the list for reuse and are switched off when the chain shrinks. They
 * scroll together because one tween moves the offset of their shared material.
 */
#include <algorithm>
#include <limits>

#include "board/board.h"
#include "board/chain_link.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "foundation/config/config.h"

namespace game {

using namespace engine;

namespace {

struct LineLook {
  int belowLength;
  float scrollSpeed;
  float width;
};
// The first row whose belowLength exceeds the chain's length applies, so the rows must stay in
// rising order. The last limit guarantees that the search finds a row.
constexpr std::array<LineLook, 4> LineLooks{{
    {Config::ComboNice, 1.75f, 1.8f},
    {Config::ComboAwesome, 2, 2.2f},
    {Config::ComboEpic, 2.25f, 2.5f},
    {std::numeric_limits<int>::max(), 2.5f, 2.75f},
}};

constexpr float HeroColorPerStone = 0.125f;
constexpr float FadedAlpha = 0.5f;

}  // namespace

void Board::SetLineWidth(float value) {
  // Each redraw asks for a width, so an unchanged target must not restart the running tween.
  if (value == lineWidthTarget) return;
  lineWidthTarget = value;
  lineWidthTween.Kill();
  lineWidthTween = tween::Member(this, lineWidth, value, 1);
}

void Board::DrawSelection() {
  // An empty chain gives -1 and a single stone 0; both switch every link off.
  const int links = NumTilesSelected() - 1;
  while (std::ssize(lines) < links) lines.push_back(Template<ChainLink>("Line").Instantiate(linesFolder));
  // This reads the first link, so it has to follow the loop that creates them.
  AnimateLine();

  for (int i = 0; i < std::ssize(lines); ++i) {
    SetActive(lines[i], i < links);
    if (i >= links) continue;
    const Tile& from = *selectedTiles.At(i);
    // The colour moves an eighth of the way to the hero colour per stone: four stones give half,
    // eight the full hero colour.
    const Color color = Lerp(StoneColorExt::ToColor(from.GetColor()), StoneColorExt::ToHeroColor(from.GetColor()),
                             NumTilesSelected() * HeroColorPerStone);
    lines[i]->Show(from.Host().Position(), selectedTiles.At(i + 1)->Host().Position(), lineWidth, color);
  }
}

void Board::AnimateLine() {
  const int length = NumTilesSelected();
  if (length < 2) {
    // The target stays, so a chain that reaches the same width as the last one keeps the narrow line.
    if (lineTween.IsAlive()) {
      lineTween.Kill();
      lineWidthTween.Kill();
      lineWidth = 1;
    }
    return;
  }
  if (!lineMaterial) lineMaterial = lines.front()->SharedMaterial();
  if (!lineTween.IsAlive()) {
    const auto scroll = [this](Vec2 offset) { lineMaterial->textureOffset = offset; };
    scroll({0, 0});
    lineTween = tween::Value(this, Vec2(0, 0), Vec2(-1, 0), 1, scroll).SetEase(Ease::Linear).SetLoops(Endless);
  }
  const LineLook& look = *std::ranges::find_if(LineLooks, [&](const auto& row) { return length < row.belowLength; });
  lineTween.SetTimeScale(look.scrollSpeed);
  SetLineWidth(look.width);
}

void Board::DrawFadeOut() {
  const bool hasChain = NumTilesSelected() > 0;
  const StoneColor chainColor = hasChain ? selectedTiles.Peek()->GetColor() : AllStoneColors;
  for (const auto& tile : boardTiles) {
    if (!tile->HasStone()) continue;
    // Selected stones stay bright whatever their colour.
    const bool faded = hasChain && !tile->IsSelected() && (!tile->HasStoneOfColor(chainColor) || tile->IsGhosted());
    // A stone that is being thrown fades in by itself.
    if (!tile->stone->IsBeingThrown()) tile->stone->Renderer()->SetColor({1, 1, 1, faded ? FadedAlpha : 1});
  }
}

}  // namespace game
