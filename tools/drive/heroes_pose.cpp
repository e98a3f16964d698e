/*
 * Brings the game to the heroes page and scrolls it for a picture or a check. OpenHeroes starts
 * the game and hands over to ShowHeroes, which creates the page if there is none; ScrollHeroesTo
 * then relies on that page being there.
 */
#include "drive/heroes_pose.h"

#include <algorithm>

#include "driver/driver.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "heroes/menu/hero_menu.h"
#include "meta/main_menu.h"
#include "ui/tab_bar/tab.h"

namespace drive {

using namespace game;

namespace {

// Answers the first page found under the main canvas, or null, which ShowHeroes takes as the sign
// to create one.
engine::Ref<HeroMenu> FindPage() {
  const auto pages = GameManager::MainCanvas()->Host().GetAllInChildren<HeroMenu>(engine::Search::All);
  return pages.empty() ? nullptr : pages.front();
}

}  // namespace

HeroMenu& OpenHeroes(const Preparation& prepare) {
  StartGame(prepare);
  return ShowHeroes();
}

HeroMenu& ShowHeroes() {
  // Until the main menu hosts the page, it stands alone.
  if (!FindPage()) engine::Templates::Get("HeroesPage").Instantiate(GameManager::MainCanvas());
  if (GameManager::MainMenu()) GameManager::MainMenu()->ScrollToIndex(Tab::Heroes, false);
  driver::Wait(1);
  return *FindPage();
}

// Call ShowHeroes or OpenHeroes first, since the page is dereferenced unchecked.
void ScrollHeroesTo(std::string_view path) {
  const engine::ScrollView& scroll = *FindPage()->Host().Get<engine::ScrollView>();
  engine::RectTransform& content = scroll.Content();
  const float depth = -content.Host().ToLocal(content.Host().Find(path)->Rect().WorldBox().Center()).y;
  const float view = scroll.Viewport().Height();
  // Half the view is taken off to centre the object, then the result is held within the scrollable
  // range. With a view of 600 and content of 2000, a depth of 900 gives 600, while a depth of 100
  // gives 0 instead of -200. The inner max keeps the upper bound from falling below 0 when the
  // content is shorter than the view, as std::clamp requires.
  content.SetAnchoredY(std::clamp(depth - view / 2, 0.f, std::max(0.f, content.Height() - view)));
  driver::Step();
}

}  // namespace drive
