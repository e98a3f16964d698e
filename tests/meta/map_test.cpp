#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/text/local_text.h"
#include "game_support/game_support.h"
#include "game_support/layout_checks.h"
#include "meta/main_menu.h"
#include "meta/map/island_view.h"
#include "meta/map/level_view.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_sky.h"
#include "meta/map/map_view.h"
#include "model/daily_login.h"
#include "model/game_event.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/spin_wheel.h"
#include "model/time_chest.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {
namespace {

using driver::Wait;

/// What the screen shows, through a surface that opens on the first call.
engine::Picture Shot() {
  [[clang::no_destroy]] static engine::Window surface(
      {.width = engine::Screen::Width(), .height = engine::Screen::Height(), .offscreen = true});
  return surface.Screenshot();
}

/// Marks the levels up to `won` won, with their rewards claimed.
void WinLevelsUpTo(model::Player& player, int won) {
  for (int id = 1; id <= won; ++id) {
    const auto level = model::Make<model::Level>();
    level->ID = id;
    level->Won = true;
    level->ClaimedReward = true;
    player.Progress[id] = level;
  }
}

/// Where a sprite's picture is not clear, texel by texel, the top row first.
struct Cover {
  int width = 0;
  int height = 0;
  std::vector<bool> opaque;

  static const Cover& Of(const engine::Sprite& sprite) {
    [[clang::no_destroy]] static std::map<std::string, Cover> read;
    const auto found = read.find(sprite.Name());
    if (found != read.end()) return found->second;
    const engine::Data entry = engine::Content::Section("sprites").Find(sprite.Name());
    const std::optional<engine::Picture> page =
        engine::Picture::Decode(engine::Content::ReadFile(entry["texture"].Text()));
    if (!page) throw std::runtime_error("the page of " + sprite.Name() + " does not decode");
    const auto& rect = entry["rect"].Items();
    Cover cover{.width = rect[2].Int(), .height = rect[3].Int()};
    for (int y = 0; y < cover.height; ++y) {
      for (int x = 0; x < cover.width; ++x) {
        cover.opaque.push_back(page->At(rect[0].Int() + x, rect[1].Int() + y).a > 127);
      }
    }
    return read.emplace(sprite.Name(), std::move(cover)).first->second;
  }
};

/// Screen units to one of an island's own.
constexpr float IslandUnit = 43.64f;

/// The point of the island, in screen units from the middle of its ground, y up, in the frame of `renderer`.
engine::Vec2 InFrame(const IslandView& island, const engine::SpriteRenderer& renderer, engine::Vec2 at) {
  const engine::Vec2 local = renderer.Host().ToLocal(island.Host().ToWorld(at / IslandUnit));
  return {renderer.FlipX() ? -local.x : local.x, renderer.FlipY() ? -local.y : local.y};
}

/// What a renderer would draw of `sprite` in place of its own, on the island: in screen units from the middle of
/// the island's ground, y up, one point for each texel that is not clear.
std::vector<engine::Vec2> InkOn(const IslandView& island, const engine::SpriteRenderer& renderer,
                                const engine::Sprite& sprite) {
  const Cover& cover = Cover::Of(sprite);
  const engine::Box frame = sprite.Bounds();
  std::vector<engine::Vec2> ink;
  for (int y = 0; y < cover.height; ++y) {
    for (int x = 0; x < cover.width; ++x) {
      if (!cover.opaque[static_cast<std::size_t>(y) * cover.width + x]) continue;
      engine::Vec2 local(frame.min.x + (x + 0.5f) / cover.width * frame.Size().x,
                         frame.max.y - (y + 0.5f) / cover.height * frame.Size().y);
      if (renderer.FlipX()) local.x = -local.x;
      if (renderer.FlipY()) local.y = -local.y;
      ink.push_back(island.Host().ToLocal(renderer.Host().ToWorld(local)) * IslandUnit);
    }
  }
  return ink;
}

/// Whether the renderer draws its sprite over the point of the island.
bool Covers(const IslandView& island, const engine::SpriteRenderer& renderer, engine::Vec2 at) {
  const Cover& cover = Cover::Of(renderer.GetSprite());
  const engine::Box frame = renderer.GetSprite().Bounds();
  const engine::Vec2 local = InFrame(island, renderer, at);
  const int x = static_cast<int>(std::floor((local.x - frame.min.x) / frame.Size().x * cover.width));
  const int y = static_cast<int>(std::floor((frame.max.y - local.y) / frame.Size().y * cover.height));
  if (x < 0 || y < 0 || x >= cover.width || y >= cover.height) return false;
  return cover.opaque[static_cast<std::size_t>(y) * cover.width + x];
}

/// The box round the points.
engine::Box BoxOf(const std::vector<engine::Vec2>& points) {
  engine::Box box{points.front(), points.front()};
  for (const engine::Vec2& point : points) box = box.Including(point);
  return box;
}

/// A world box on the island, in screen units from the middle of its ground.
engine::Box OnIsland(const IslandView& island, const engine::Box& world) {
  return {island.Host().ToLocal(world.min) * IslandUnit, island.Host().ToLocal(world.max) * IslandUnit};
}

std::string Describe(const engine::Box& box) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f) to (%.0f, %.0f)", box.min.x, box.min.y, box.max.x, box.max.y);
  return text;
}

/// Each tower of an island as it shows in any of its states: the tower held and freed, and the pieces by its foot.
struct TowerInk {
  int level = 0;
  /// The tower alone, and with the pieces by its foot.
  engine::Box picture;
  engine::Box box;
  /// Where it stands on its island's ground.
  engine::Vec2 foot;
  /// The cells of two screen units that the tower alone covers.
  std::set<std::pair<int, int>> cells;
  /// Where the pieces by its foot stand, and how wide they are.
  std::vector<std::pair<engine::Vec2, float>> pieces;
};

std::vector<TowerInk> TowersOf(const IslandView& island) {
  std::vector<TowerInk> towers;
  for (const auto& tower : island.level) {
    std::vector<engine::Vec2> ink;
    for (const engine::Sprite& sprite : {tower->levelSprites.normal, tower->levelSprites.defeated}) {
      std::ranges::copy(InkOn(island, *tower->level, sprite), std::back_inserter(ink));
    }
    const engine::Box picture = BoxOf(ink);
    std::set<std::pair<int, int>> cells;
    for (const engine::Vec2& point : ink) {
      cells.emplace(static_cast<int>(std::floor(point.x / 2)), static_cast<int>(std::floor(point.y / 2)));
    }
    std::vector<std::pair<engine::Vec2, float>> feet;
    for (const auto* pieces : {&tower->normalAdditional, &tower->defeatedAdditional}) {
      for (const auto& piece : *pieces) {
        const std::vector<engine::Vec2> drawn = InkOn(island, *piece, piece->GetSprite());
        std::ranges::copy(drawn, std::back_inserter(ink));
        feet.emplace_back(island.Host().ToLocal(piece->Host().Position()) * IslandUnit, BoxOf(drawn).Size().x);
      }
    }
    towers.push_back({tower->index, picture, BoxOf(ink),
                      island.Host().ToLocal(tower->level->Host().Position()) * IslandUnit, std::move(cells),
                      std::move(feet)});
  }
  return towers;
}

/// The box, grown on every side.
engine::Box Grown(const engine::Box& box, float by) { return {box.min - engine::Vec2(by), box.max + engine::Vec2(by)}; }

/// Whether any of the points lies in the box.
bool Meets(const engine::Box& box, const std::vector<engine::Vec2>& points) {
  return std::ranges::any_of(points, [&box](engine::Vec2 point) { return box.Contains(point); });
}

/// The map of a player who has won the levels up to `won`, each with `quests` of its quests.
class MapTest : public testing::Test {
 protected:
  void Begin(int won, int quests = 0) {
    test::StartGame([won](model::Player& player) { WinLevelsUpTo(player, won); });
    for (int id = 1; id <= won; ++id) CompleteQuests(id, quests);
    Manager().Save();
    Map().UpdateAllIslands();
    Wait(1);
  }

  static model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }
  static model::Player& Player() { return *GameManager::Player(); }
  static MapView& Map() { return *GameManager::MainMenu()->MapMenu()->mapView; }

  static LevelView& Tower(int id) {
    const int index = id - 1;
    return *Map().Islands().at(index / Config::NumLevelPerIsland)->level.at(index % Config::NumLevelPerIsland);
  }

  /// Completes the first `count` quests of the level, and gives those that were open to the last play.
  static void CompleteQuests(int id, int count) {
    const auto level = Manager().GetLevelOrNew(*GameManager::GetLevel(id), false);
    Player().LastQuestsCompleted.clear();
    for (int n = 0; n < count && n < std::ssize(level->Quests); ++n) {
      if (level->Quests[n]->Completed()) continue;
      level->Quests[n]->ForceComplete();
      Player().LastQuestsCompleted.push_back(level->Quests[n]);
    }
  }

  /// Back from a level, as the menu comes back after it.
  static void ReturnToMap() {
    GameManager::SetUIEnabled(false);
    driver::Step();
    GameManager::SetUIEnabled(true);
  }

  /// "+" for each of the first two islands whose name shows, "-" for one whose name is hidden.
  static std::string IslandNamesShown() {
    std::string shown;
    for (int i = 0; i < 2; ++i) shown += Map().Islands().at(i)->nameRibbon->IsActiveInHierarchy() ? "+" : "-";
    return shown;
  }

  /// What stands by the foot of each tower from `from` to `to`: "H" the keepers' stakes of a held tower, "F" the garden
  /// of a freed one, "?" both, "-" neither.
  static std::string Pieces(int from, int to) {
    std::string shown;
    for (int id = from; id <= to; ++id) {
      const auto lit = [](const auto& pieces) {
        return !pieces.empty() && std::ranges::all_of(pieces, [](const auto& piece) { return piece->Enabled(); });
      };
      const bool held = lit(Tower(id).normalAdditional);
      const bool freed = lit(Tower(id).defeatedAdditional);
      shown += held && freed ? "?" : held ? "H" : freed ? "F" : "-";
    }
    return shown;
  }

  /// "+" for a lit star, "-" for an unlit one, in the order the stars stand: left, middle, right.
  static std::string Stars(int id) {
    const LevelView& tower = Tower(id);
    std::string shown;
    for (const auto& star : {tower.star1, tower.star2, tower.star3}) {
      shown += star->GetSprite().Name() == "map-star" ? "+" : "-";
    }
    return shown;
  }
};

TEST_F(MapTest, ANewPlayerSeesTheFirstTowerOpenAndTheRestLocked) {
  Begin(0);
  EXPECT_EQ(Map().ScrollRect().CurrentIdx(), 0);
  EXPECT_EQ(Tower(1).level->GetColor(), engine::Color::White());
  for (int id = 2; id <= Config::NumLevelPerIsland; ++id)
    EXPECT_NE(Tower(id).level->GetColor(), engine::Color::White());
  EXPECT_TRUE(Tower(1).stars->IsActive());
  EXPECT_FALSE(Tower(2).stars->IsActive());
  EXPECT_TRUE(Map().Islands().at(1)->clouds->IsActive());
  EXPECT_FALSE(Map().Islands().at(0)->clouds->IsActive());
  EXPECT_EQ(IslandNamesShown(), "++") << "a covered island is named too";
  const IslandView& first = *Map().Islands().at(0);
  EXPECT_EQ(Tower(1).level->GetSortingLayer(), first.sprite->GetSortingLayer());
  EXPECT_EQ(Tower(1).level->SortingOrder(), first.sprite->SortingOrder() + 1);
}

// Only the very first level is open without a win before it: an island's first tower waits for the boss below it.
TEST_F(MapTest, AnIslandsFirstTowerStaysClosedUntilTheBossBeforeItIsWon) {
  Begin(Config::NumLevelPerIsland - 1);
  Player().Island = 2;
  Map().UpdateAllIslands();
  LevelView& first = Tower(Config::NumLevelPerIsland + 1);
  EXPECT_NE(first.level->GetColor(), engine::Color::White());
  EXPECT_EQ(first.check->GetSprite().Name(), "map-lock");
  EXPECT_FALSE(first.stars->IsActive());

  Manager().GetLevelOrNew(*GameManager::GetLevel(Config::NumLevelPerIsland), false)->Won = true;
  Map().UpdateAllIslands();
  EXPECT_EQ(first.level->GetColor(), engine::Color::White());
  EXPECT_FALSE(first.check->GetSprite());
  EXPECT_TRUE(first.stars->IsActive());
}

// The name stands over the lair, where the clouds of the island above reach down: it leaves the lair free, stays
// under the bar at the top, and nothing of the island above shows through it.
TEST_F(MapTest, AnIslandsNameLeavesItsLairFreeAndStandsInFrontOfTheIslandAbove) {
  Begin(0);
  const auto& islands = Map().Islands();
  for (int i = 0; i < std::ssize(islands); ++i) {
    if (islands[i]->level.empty()) continue;
    const engine::Box name = islands[i]->nameRibbon->Get<engine::SpriteRenderer>()->WorldBox();
    EXPECT_TRUE(name.Intersection(islands[i]->level.back()->level->WorldBox()).IsEmpty()) << "island " << i + 1;
  }

  engine::Object& ribbon = *islands[0]->nameRibbon;
  engine::Object& above = *islands[1]->clouds;
  const engine::Box name = ribbon.Get<engine::SpriteRenderer>()->WorldBox();
  EXPECT_LT(name.max.y, driver::Find("TopBar")->Rect().WorldBox().min.y);
  // The ribbon's body, clear of its tails, as the screen shows it.
  const engine::Box box = engine::Camera::MainView().WorldToScreenMatrix().Bounds(name);
  const auto body = [&box] {
    const engine::Picture shot = Shot();
    std::vector<engine::Color32> pixels;
    for (float x = 0.2f; x <= 0.8f; x += 0.05f) {
      for (float y = 0.3f; y <= 0.7f; y += 0.1f) {
        const engine::Vec2 at = box.min + box.Size() * engine::Vec2(x, y);
        pixels.push_back(shot.At(static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y)));
      }
    }
    return pixels;
  };
  const auto differing = [](const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    int count = 0;
    for (std::size_t n = 0; n < a.size(); ++n) count += a[n] == b[n] ? 0 : 1;
    return count;
  };
  const auto shown = body();
  above.SetActive(false);
  const auto clear = body();
  ribbon.SetActive(false);
  const auto sky = body();
  above.SetActive(true);
  ASSERT_GT(differing(body(), sky), 0) << "the clouds above no longer reach the name, and this shows nothing";
  EXPECT_EQ(differing(shown, clear), 0) << "of " << shown.size() << " points of the name";
}

TEST_F(MapTest, TheSkyDarkensWithTheLateIslandsToNightOverTheLastTwo) {
  Begin(0);
  engine::Object& sky = *driver::Find("Sky");
  const auto alpha = [&sky](const char* part) {
    const engine::Object& layer = *sky.Find(part);
    const auto* group = layer.TryGet<engine::CanvasGroup>();
    return group ? group->Alpha() : layer.Get<engine::Image>()->Alpha();
  };
  struct Case {
    int island;
    float dusk, night;
  };
  // Through the pager's own jump, as the map shows an island.
  for (const Case& c :
       {Case{1, 0, 0}, Case{12, 0, 0}, Case{14, 0.5f, 0}, Case{16, 1, 0}, Case{19, 1, 1}, Case{20, 1, 1}}) {
    Map().ScrollRect().ScrollTo(c.island - 1, false);
    driver::Step();
    EXPECT_NEAR(alpha("Dusk"), c.dusk, 0.01f) << "island " << c.island;
    EXPECT_NEAR(alpha("Night"), c.night, 0.01f) << "island " << c.island;
  }
  // Between two islands, as a drag leaves it, the sky stands between their lights and only ever darkens upwards.
  float last = 0;
  for (float island = 12; island <= 20; island += 0.25f) {
    const MapSky::Light light = MapSky::LightAt(island);
    const float dark = light.dusk + light.night;
    EXPECT_GE(dark, last) << "at " << island;
    last = dark;
  }
  EXPECT_GT(MapSky::LightAt(17.5f).night, 0);
  EXPECT_LT(MapSky::LightAt(17.5f).night, 1);
}

TEST_F(MapTest, EachIslandsWindmillStandsClearOfItsTowersAndTheBridge) {
  Begin(0);
  for (const auto& island : Map().Islands()) {
    if (island->level.empty()) continue;
    const engine::Box mill = island->Host().Find("Windmill")->Get<engine::SpriteRenderer>()->WorldBox();
    for (const auto& tower : island->level) {
      EXPECT_TRUE(mill.Intersection(tower->level->WorldBox()).IsEmpty())
          << "island " << island->index << ", level " << tower->index;
    }
    EXPECT_TRUE(mill.Intersection(island->bridgeSpriteRenderer->WorldBox()).IsEmpty()) << "island " << island->index;
  }
}

// On every island each tower stands on the ground with the pieces by its foot, clear of the bridge that comes up from
// the island below, of the bridge to the next island, whole or broken, and of the other towers; and the gate that
// shuts the next island, with its count of stars, keeps off the towers below it. The gate stands on the clouds of its
// own island, which hide its towers until the gate has opened.
TEST_F(MapTest, EveryTowerStandsOnItsIslandClearOfTheBridgesTheGateAndTheOtherTowers) {
  Begin(0);
  // Screen units of room round a tower's picture.
  constexpr float room = 6;
  const auto& islands = Map().Islands();
  ASSERT_GE(std::ssize(islands), Config::NumIslands);
  for (int n = 1; n <= Config::NumIslands; ++n) {
    const IslandView& island = *islands[n - 1];
    const std::vector<TowerInk> towers = TowersOf(island);
    ASSERT_EQ(std::ssize(towers), Config::NumLevelPerIsland) << "island " << n;

    struct Bridge {
      const char* name;
      const IslandView* from;
    };
    std::vector<Bridge> bridges = {{"the bridge to the next island", &island}};
    if (n > 1) bridges.push_back({"the bridge from the island below", &*islands[n - 2]});
    const auto onGround = [&island](engine::Vec2 point) { return Covers(island, *island.sprite, point); };
    const std::vector<engine::Sprite> planks = {engine::Sprite::Named("map-bridge-broken"),
                                                engine::Sprite::Named("map-bridge-built")};

    for (const TowerInk& tower : towers) {
      const std::string which =
          "island " + std::to_string(n) + ", level " + std::to_string(tower.level) + " at " + Describe(tower.box);
      for (const Bridge& bridge : bridges) {
        const engine::SpriteRenderer& renderer = *bridge.from->bridgeSpriteRenderer;
        for (const engine::Sprite& sprite : planks) {
          // The island's ground hides the top of the bridge that comes up to it.
          std::vector<engine::Vec2> shown = InkOn(island, renderer, sprite);
          if (bridge.from != &island) std::erase_if(shown, onGround);
          EXPECT_FALSE(Meets(Grown(tower.box, room), shown))
              << which << " meets " << bridge.name << " (" << sprite.Name() << ", " << Describe(BoxOf(shown)) << ")";
        }
      }
      for (const TowerInk& other : towers) {
        if (other.level <= tower.level) continue;
        // The one may stand in front of the other's foot, as long as they do not overlap.
        const bool overlap =
            std::ranges::any_of(tower.cells, [&other](const auto& cell) { return other.cells.contains(cell); });
        EXPECT_FALSE(overlap) << which << " meets level " << other.level;
      }
      // Its foot and either side of it, and so the pieces beside it
      std::vector<std::pair<engine::Vec2, float>> feet = tower.pieces;
      feet.emplace_back(tower.foot, tower.picture.Size().x);
      for (const auto& [foot, width] : feet) {
        for (const float x : {foot.x - width / 3, foot.x, foot.x + width / 3}) {
          EXPECT_TRUE(onGround({x, foot.y})) << which << " stands off its island's edge at " << x;
        }
      }
    }
  }

  // The gate, wherever it stands
  for (int n = 1; n < Config::NumIslands; ++n) {
    Player().Island = n;
    Map().UpdateAllIslands();
    const IslandView& below = *islands[n - 1];
    const engine::Ref<engine::Object> placed = islands[n]->island->Find("Stargate");
    ASSERT_TRUE(placed) << "the gate of island " << n + 1;
    engine::Object& gate = *placed;
    for (const engine::Object* part : {&gate, &*gate.Find("Counter")}) {
      const engine::Box box = OnIsland(below, part->Rect().WorldBox());
      for (const TowerInk& tower : TowersOf(below)) {
        EXPECT_TRUE(Grown(tower.box, room).Intersection(box).IsEmpty())
            << "the gate of island " << n + 1 << " (" << part->Name() << ", " << Describe(box) << ") meets island " << n
            << "'s level " << tower.level << " at " << Describe(tower.box);
      }
    }
  }
}

TEST_F(MapTest, GloomHangsOverTheHeldTowersInSightAndLightRisesFromTheFreedOnes) {
  Begin(3);
  Wait(1);  // the map's decorations start once it has been still a while
  // "G" for gloom, "L" for light, "-" for a still tower
  const auto auras = [](int from, int to) {
    std::string shown;
    for (int id = from; id <= to; ++id) {
      engine::Object& aura = *Tower(id).Host().Find("Aura");
      const bool gloom = aura.Find("Gloom")->Get<engine::ParticleSystem>()->IsEmitting();
      const bool light = aura.Find("Light")->Get<engine::ParticleSystem>()->IsEmitting();
      shown += gloom && light ? "?" : gloom ? "G" : light ? "L" : "-";
    }
    return shown;
  };
  EXPECT_EQ(auras(1, 8), "LLLGGGGG");
  EXPECT_EQ(auras(9, 10), "--") << "an island under its clouds";
  EXPECT_TRUE(Player().Progress.contains(8)) << "a decoration keeps the record of its level";

  // A drag stills them, and they come back with the level won since
  driver::Drag({{270, 500}, {270, 540}, {270, 580}});
  EXPECT_EQ(auras(1, 8), "--------");
  Player().Progress[4]->Won = true;
  Wait(2.5f);
  EXPECT_EQ(auras(1, 8), "LLLLGGGG");
}

// A tower keeps its keepers' stakes until its reward is taken, even once it is won; only then does its garden grow.
TEST_F(MapTest, EachTowerShowsThePiecesOfItsState) {
  Begin(Config::NumLevelPerIsland - 2);
  model::Level& unclaimed = *Manager().GetLevelOrNew(*GameManager::GetLevel(2), false);
  unclaimed.ClaimedReward = false;
  Map().UpdateAllIslands();
  // Won and claimed, won and not claimed, won and claimed up to the sixth, open, closed, and the island under its
  // clouds
  EXPECT_EQ(Pieces(1, Config::NumLevelPerIsland + 2), "FHFFFFHHHH");
  EXPECT_EQ(Tower(2).level->GetSprite(), Tower(2).levelSprites.defeated) << "the tower itself is freed";
  for (const int id : {1, 7, Config::NumLevelPerIsland, Config::NumLevelPerIsland + 1}) {
    for (const auto& piece : Tower(id).normalAdditional) EXPECT_TRUE(piece->GetSprite()) << id;
    for (const auto& piece : Tower(id).defeatedAdditional) EXPECT_TRUE(piece->GetSprite()) << id;
  }

  unclaimed.ClaimedReward = true;
  Map().UpdateAllIslands();
  EXPECT_EQ(Pieces(1, 2), "FF");
}

TEST_F(MapTest, TheSlotAfterTheLastIslandIsComingSoonWithoutTowers) {
  Begin(0);
  const int slots = std::min(GameManager::GetLastIsland(), 22);
  ASSERT_EQ(std::ssize(Map().Islands()), slots);
  EXPECT_TRUE(Map().Islands().back()->level.empty());
  EXPECT_FALSE(Map().Islands().back()->levelsObject->IsActive());
}

// A replay that earns quests lights exactly the stars of the quests it earned, in the order the quests fill them.
struct Replay {
  int before;
  int after;
  const char* stars;
};

class MapReplay : public MapTest, public testing::WithParamInterface<Replay> {};

TEST_P(MapReplay, LightsTheStarsOfTheQuestsEarned) {
  const Replay replay = GetParam();
  Begin(1, replay.before);
  CompleteQuests(1, replay.after);
  Player().LastQuestLevelEarned = 1;
  ReturnToMap();
  Wait(3);
  EXPECT_EQ(Stars(1), replay.stars);
  EXPECT_EQ(Player().LastQuestLevelEarned, -1) << "the map has taken what the level left";
}

INSTANTIATE_TEST_SUITE_P(Stars, MapReplay,
                         testing::Values(Replay{0, 1, "-+-"}, Replay{0, 2, "++-"}, Replay{0, 3, "+++"},
                                         Replay{1, 2, "++-"}, Replay{2, 3, "+++"}, Replay{1, 3, "+++"}));

TEST_F(MapTest, AFirstWinFellsTheTowerOpensTheNextAndGivesTouchBack) {
  Begin(0);
  model::Level& level = *Manager().GetLevelOrNew(*GameManager::GetLevel(1), false);
  level.Won = true;
  level.ClaimedReward = true;
  CompleteQuests(1, 1);
  Player().LastNewLevelWonInSession = Player().LastRewardedLevelInSession = 1;
  ReturnToMap();
  Wait(0.5f);
  EXPECT_EQ(Tower(1).level->GetSprite(), Tower(1).levelSprites.normal) << "it falls first";
  EXPECT_EQ(Pieces(1, 1), "H");
  Wait(4);
  EXPECT_EQ(Tower(1).level->GetSprite(), Tower(1).levelSprites.defeated);
  EXPECT_EQ(Pieces(1, 1), "F");
  EXPECT_EQ(Stars(1), "-+-");
  EXPECT_EQ(Tower(2).level->GetColor(), engine::Color::White());
  const engine::Ref<engine::Object> crosshair = driver::Find("Crosshair");
  ASSERT_TRUE(crosshair);
  EXPECT_EQ(crosshair->Parent(), &Tower(2).level->Host()) << "the cross-hair moves on to the tower opened";
  EXPECT_EQ(crosshair->LocalPosition(), engine::Vec2()) << "at the tower's foot";
  EXPECT_TRUE(Map().TouchEnabled());
}

TEST_F(MapTest, ABossWinMovesTheMapOnToTheNextIsland) {
  Begin(Config::NumLevelPerIsland - 1);
  model::Level& boss = *Manager().GetLevelOrNew(*GameManager::GetLevel(Config::NumLevelPerIsland), false);
  boss.Won = true;
  Player().LastNewLevelWonInSession = Player().LastRewardedLevelInSession = Config::NumLevelPerIsland;
  ReturnToMap();
  Wait(6);
  EXPECT_EQ(Map().ScrollRect().CurrentIdx(), 1);
  EXPECT_TRUE(Map().Islands().at(1)->clouds->IsActive()) << "the next island waits for its gate";
  EXPECT_EQ(IslandNamesShown(), "++");
  EXPECT_TRUE(Map().TouchEnabled());
}

TEST_F(MapTest, LeavingTheMapDuringABossSequenceGivesTheInterfaceBack) {
  Begin(Config::NumLevelPerIsland - 1);
  GameManager::Tutorial()->SetIsland2Introduced();
  Manager().GetLevelOrNew(*GameManager::GetLevel(Config::NumLevelPerIsland), false)->Won = true;
  Player().LastNewLevelWonInSession = Player().LastRewardedLevelInSession = Config::NumLevelPerIsland;
  Player().LastLevelPlayedInSession = Config::NumLevelPerIsland;
  ReturnToMap();
  Wait(0.5f);
  EXPECT_FALSE(GameManager::EventSystem()->Enabled()) << "the boss's sequence holds the interface";
  GameManager::SetUIEnabled(false);
  driver::Step();
  EXPECT_TRUE(GameManager::EventSystem()->Enabled());
  EXPECT_EQ(Tower(Config::NumLevelPerIsland).level->GetSprite(), Tower(Config::NumLevelPerIsland).levelSprites.defeated)
      << "the island is shown as it now is";
}

TEST_F(MapTest, WithEveryChestSlotFullALevelThatGivesATimedChestAsksFirst) {
  test::AddContent("definitions/test", R"(
chests: [{identifier: 7777, fileName: timed, iconName: chest-wood, name: chest_wood, description: chest_wood_d,
          secondsToUnlock: 3600, gold: [10, 11]}]
)");
  Begin(0);
  const int timed =
      test::AddLevel("{id: 1, colors: [Blue, Red, Green], board: '. . .', waves: [[1]], rewards: {chest: 7777}}");
  for (int slot = 0; slot < Config::MaxNumberOfTimeChests; ++slot) {
    Player().TimeChests.push_back(model::Make<model::TimeChest>(GameManager::ChestWithID(2000)));
  }
  Map().PlayLevel(GameManager::GetLevel(timed));
  driver::Until("Chest slots full");
  GameManager::PopupManager()->DismissAllPopups();
  Wait(1);
  EXPECT_EQ(GameManager::LevelState(), nullptr) << "closing starts nothing";
  EXPECT_TRUE(Map().TouchEnabled());

  Map().PlayLevel(GameManager::GetLevel(timed));
  driver::Tap("OkButton");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
}

// The event's button opens the event while it waits to be played; played, it stays on the map, counting down, with its
// tap still heard.
TEST_F(MapTest, TheDailyEventButtonOpensAWaitingEventAndKeepsItsTapOnceItIsPlayed) {
  Begin(0);
  Manager().ReceivedDailyGameEvent(model::Make<model::GameEvent>(
      1, GameManager::ChestWithID(2000), std::vector<model::Shared<const MonsterDefinition>>()));
  Wait(1);
  const engine::Ref<engine::Object> button = driver::Find("DailyEvent");
  ASSERT_TRUE(button);
  driver::Tap("DailyEvent");
  Wait(1);
  ASSERT_TRUE(GameManager::PopupManager()->IsPopupOpen());

  Manager().CompletedDailyGameEvent();
  GameManager::PopupManager()->DismissAllPopups();
  Wait(1);
  EXPECT_TRUE(button->IsActiveInHierarchy()) << "the next event's countdown";
  EXPECT_TRUE(button->Get<engine::Button>()->OnClick.HasListeners());
  driver::Tap("DailyEvent");
  Wait(1);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << "nothing to play until the next event";
}

// "+" for a part of the event's button that shows, "-" for one that is hidden: the button, its ready state, its count.
std::string EventButtonShown() {
  std::string shown;
  for (const char* part : {"DailyEvent", "DailyEvent/Available", "DailyEvent/Cooldown"}) {
    const auto object = driver::Find(part);
    shown += object && object->IsActiveInHierarchy() ? "+" : "-";
  }
  return shown;
}

engine::Label& EventButtonLabel(const char* part) {
  return *driver::Find("DailyEvent")->Find(part)->Get<engine::Label>();
}

TEST_F(MapTest, TheDailyEventButtonAsksForATapWhileItsEventWaitsAndThenCountsToTheNext) {
  Begin(0);
  EXPECT_EQ(EventButtonShown(), "---") << "no event yet";
  Manager().ReceivedDailyGameEvent(model::Make<model::GameEvent>(
      1, GameManager::ChestWithID(2000), std::vector<model::Shared<const MonsterDefinition>>()));
  Wait(1);
  EXPECT_EQ(EventButtonShown(), "++-");
  EXPECT_EQ(EventButtonLabel("Available/Text").Text(), "Event");
  EXPECT_EQ(EventButtonLabel("Available/Play/Text").Text(), "Play");

  Manager().CompletedDailyGameEvent();
  Wait(1);
  EXPECT_EQ(EventButtonShown(), "+-+");
  EXPECT_EQ(EventButtonLabel("Cooldown/Title/Text").Text(), "Event");
  EXPECT_EQ(EventButtonLabel("Cooldown/Counter/In").Text(), "Play in");
  EXPECT_EQ(EventButtonLabel("Cooldown/Counter/Text").Text(), "00:00") << "the time left, in hours and minutes";

  // While it counts, it is written again once a second, not every frame
  engine::Label& left = EventButtonLabel("Cooldown/Counter/Text");
  int refreshes = 0;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    left.SetText("");
    driver::Step();
    refreshes += left.Text() == "00:00" ? 1 : 0;
  }
  EXPECT_GE(refreshes, 2);
  EXPECT_LE(refreshes, 3);

  // A played event stays played: a day later the button still waits, and no new event is taken.
  engine::Clock::Advance(engine::TimeSpan::FromHours(25));
  Wait(1.5f);
  EXPECT_EQ(EventButtonShown(), "+-+");
  EXPECT_EQ(left.Text(), "00:00");
}

TEST_F(MapTest, TheDailyGiftCountsDownAndBeckonsOnceItIsDue) {
  Begin(0);
  model::DailyLogin& daily = *Player().DailyLogin;
  ASSERT_TRUE(daily.CanBeOpened());
  daily.OpenNextGift(0);
  Manager().OnDailyLoginRewarded.Raise(Player(), daily.Rewards.front());
  Wait(2);
  engine::Object& button = *driver::Find("DailyLogin");
  const auto alpha = [&](const char* part) { return button.Find(part)->Get<engine::CanvasGroup>()->Alpha(); };
  EXPECT_EQ(alpha("Counter"), 1);
  EXPECT_EQ(alpha("Now"), 0);
  EXPECT_FALSE(button.Find("Counter/Text")->Get<engine::Label>()->Text().empty());

  engine::Clock::Advance(engine::TimeSpan::FromSeconds(static_cast<double>(daily.SecondsTillOpening())));
  // The ready and counting labels switch over once their fades have ended, not as they begin
  engine::Object& ready = *button.Find("Text");
  ASSERT_TRUE(driver::StepUntil([&] { return alpha("Now") > 0; }, 2));
  EXPECT_FALSE(ready.IsActive());
  EXPECT_TRUE(button.Find("Counter")->IsActive());
  Wait(2);
  EXPECT_TRUE(ready.IsActive());
  EXPECT_FALSE(button.Find("Counter")->IsActive());
  EXPECT_EQ(alpha("Counter"), 0);
  EXPECT_EQ(alpha("Now"), 1);
  float rattle = 0;
  for (int frame = 0; frame < 180; ++frame) {
    driver::Step();
    const float angle = button.Find("Icon")->LocalRotation();
    rattle = std::max(rattle, std::min(angle, 360 - angle));
  }
  EXPECT_GT(rattle, 1) << "the box rattles";
}

TEST_F(MapTest, ATapOnATowerOpensItsLevelOnlyWhileTheMapStaysPutAndNoTutorialRuns) {
  Begin(0);
  engine::Object& map = Map().Host();
  const engine::Vec2 foot = Tower(1).Host().Position() + engine::Vec2(0, -0.75f);
  const engine::Vec2 gap = Map().Islands().at(0)->clouds->Position() + engine::Vec2(5.8f, 0);
  const struct {
    engine::Vec2 at;
    float drift;
    bool opens;
  } cases[] = {{foot, 0, true}, {foot, 2, true}, {foot, 3, false}, {gap, 0, false}};
  const test::AnalyticsCapture analytics;
  const auto clicks = [&] { return std::ranges::count(analytics.Events(), "UI_Click_Area"); };
  for (const auto& [at, drift, opens] : cases) {
    const engine::Vec2 rest = map.Rect().AnchoredPosition();
    const auto before = clicks();
    driver::TapAt(engine::Camera::MainView().WorldToScreen(at));
    EXPECT_EQ(clicks() - before, 1);
    map.Rect().SetAnchoredPosition(rest + engine::Vec2(drift, 0));
    driver::Step();
    Wait(0.5f);
    EXPECT_EQ(GameManager::PopupManager()->IsPopupOpen(), opens) << drift;
    GameManager::PopupManager()->DismissAllPopups();
    map.Rect().SetAnchoredPosition(rest);
    Wait(1);
    EXPECT_TRUE(Map().TouchEnabled());
  }

  Player().TutsPlayed = Config::MaxTutorialStep - 1;
  const auto before = clicks();
  driver::TapAt(engine::Camera::MainView().WorldToScreen(foot));
  Wait(0.5f);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << "not while a tutorial runs";
  EXPECT_EQ(clicks(), before);
}

TEST_F(MapTest, PlayNeverEntersAnIslandThatTheGateStillShuts) {
  Begin(Config::NumLevelPerIsland);
  driver::Tap("Play");
  Wait(1);
  EXPECT_EQ(GameManager::LevelState(), nullptr);
}

TEST_F(MapTest, TheLastTryOfferRunsADayRestsTwoAndComesBackReadyToOpen) {
  const auto passHours = [](double hours) {
    engine::Clock::Advance(engine::TimeSpan::FromHours(hours));
    Wait(1);
  };
  Begin(0);
  Player().lastTryTimeEnded = false;
  ReturnToMap();
  driver::Until("LastTry");
  Wait(1);
  passHours(24);
  EXPECT_FALSE(driver::Find("LastTry"));
  EXPECT_TRUE(Player().lastTryTimeEnded);
  passHours(47);
  EXPECT_FALSE(driver::Find("LastTry"));
  passHours(1);
  EXPECT_FALSE(Player().lastTryTimeEnded);
  driver::Until("LastTry");
}

/// Which offer icons wiggle over `seconds`: the turns in the order they begin ("+" joins two at once), and how far the
/// icons lean at most.
struct OfferTurns {
  explicit OfferTurns(float seconds) {
    std::string last;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      driver::Step();
      std::string now;
      for (const char* name : {"StarterPack", "FirstHunter", "LastTry", "OpenApp"}) {
        const auto icon = driver::Find(name);
        if (!icon || !icon->Get<engine::Animator>()->IsPlaying("Animate")) continue;
        now += (now.empty() ? "" : "+") + std::string(name);
        const float angle = icon->LocalRotation();
        lean = std::max(lean, std::min(angle, 360 - angle));
      }
      if (!now.empty() && now != last) turns.push_back(now);
      last = now;
    }
  }

  std::vector<std::string> turns;
  float lean = 0;
};

TEST_F(MapTest, TheOfferIconsWiggleInTurnPassingOverTheHiddenOnes) {
  Begin(0);
  Player().starterPackTimeGoing = true;
  Player().lastTryTimeEnded = false;
  ReturnToMap();
  const OfferTurns both(9);
  EXPECT_THAT(both.turns, testing::ElementsAre("StarterPack", "LastTry", "StarterPack", "LastTry"))
      << "the first hero and the open app are hidden";
  EXPECT_GT(both.lean, 5);

  // Alone, an icon has its wiggle each time the map comes back, and then rests
  Player().starterPackTimeGoing = false;
  for (int time = 0; time < 2; ++time) {
    ReturnToMap();
    EXPECT_THAT(OfferTurns(8).turns, testing::ElementsAre("LastTry"));
  }
}

TEST_F(MapTest, TheOfferIconsTakeTurnsAgainAfterTheMapIsLeftMidWiggle) {
  Begin(0);
  Player().starterPackTimeGoing = true;
  Player().lastTryTimeEnded = false;
  ReturnToMap();
  const auto lastTryWiggles = [] {
    const auto icon = driver::Find("LastTry");
    return icon && icon->Get<engine::Animator>()->IsPlaying("Animate");
  };
  ASSERT_TRUE(driver::StepUntil(lastTryWiggles, 4));
  driver::Wait(0.3f);
  ReturnToMap();
  EXPECT_THAT(OfferTurns(9).turns, testing::ElementsAre("StarterPack", "LastTry", "StarterPack", "LastTry"));
}

TEST_F(MapTest, AnOfferThatReopensWhileTheMapIsShownTakesItsTap) {
  Begin(0);
  Player().lastTryTimeEnded = true;
  Player().cooldownForNextLastTryPopup = GameManager::CurrentUTCTime().AddHours(1);
  ReturnToMap();
  Wait(1);
  EXPECT_FALSE(driver::Find("LastTry"));
  engine::Clock::Advance(engine::TimeSpan::FromHours(1));
  driver::Tap("LastTry");
  Wait(1);
  EXPECT_TRUE(GameManager::PopupManager()->IsPopupOpen());
}

/// The map at a window's width with every button beside it shown: the spin wheel counting, the four offers, the
/// daily event played, and `won` levels won.
class MapButtonsAtWidth : public testing::TestWithParam<int> {
 protected:
  static void Begin(int won) {
    engine::Screen::SetSize(GetParam(), 960);
    test::StartGame([won](model::Player& player) {
      WinLevelsUpTo(player, won);
      player.SpinWheel->StartUnlocking();
      player.starterPackTimeGoing = true;
      player.firstHunterPackTimeGoing = true;
      player.idOfHunterToShowOffer = 1;
      player.lastTryTimeEnded = false;
      player.openAppTimeGoing = true;
    });
    GameManager::PlayerManager()->ReceivedDailyGameEvent(model::Make<model::GameEvent>(
        1, GameManager::ChestWithID(2000), std::vector<model::Shared<const MonsterDefinition>>()));
    GameManager::PlayerManager()->CompletedDailyGameEvent();
    Wait(2);
    GameManager::PopupManager()->DismissAllPopups();  // the open app's own offer
    Wait(1);
  }
};

TEST_P(MapButtonsAtWidth, KeepEachCountdownUnderItsOwnMedallionAndClearOfTheNext) {
  Begin(Config::IntroduceSpinWheel);

  const auto at = [](const std::string& path) -> const engine::Object* { return &driver::Until(path); };
  const std::vector<std::string> offers{"StarterPack", "FirstHunter", "LastTry", "OpenApp"};
  ASSERT_TRUE(driver::IsVisible(driver::Until("Left/Top/SpinWheel/Counter/In")));
  std::vector<const engine::Object*> column{at("Left/Top/SpinWheel"), at("Left/Top/SpinWheel/Counter/In"),
                                            at("Left/Top/SpinWheel/Counter")};
  for (const std::string& offer : offers) {
    ASSERT_TRUE(driver::IsVisible(driver::Until(offer))) << offer;
    column.push_back(at(offer + "/Timer"));
  }
  EXPECT_THAT(test::CutOrOverlapping(column), testing::IsEmpty()) << "the countdowns lie on each other";
  EXPECT_THAT(test::CutOrOverlapping({at("Left/Top/SpinWheel/Counter"), at("StarterPack")}), testing::IsEmpty());
  for (std::size_t i = 0; i < offers.size(); ++i) {
    for (std::size_t j = 0; j < offers.size(); ++j) {
      if (i == j) continue;
      EXPECT_THAT(test::CutOrOverlapping({at(offers[i] + "/Timer"), at(offers[j])}), testing::IsEmpty());
      EXPECT_THAT(test::CutOrOverlapping({at(offers[i] + "/Timer/Text"), at(offers[j])}), testing::IsEmpty());
    }
  }

  // The daily event: the calendar, its name, the words over the countdown and the countdown each stand apart
  EXPECT_THAT(test::CutOrOverlapping({at("DailyEvent/Icon"), at("DailyEvent/Cooldown/Title"),
                                      at("DailyEvent/Cooldown/Counter/In"), at("DailyEvent/Cooldown/Counter")}),
              testing::IsEmpty());
  EXPECT_THAT(test::CutOrOverlapping({at("KeyChest"), at("DailyEvent")}), testing::IsEmpty());

  // Every word on the buttons keeps to the type's floor, shrunk to fit or not
  int words = 0;
  for (const auto& label : driver::Until("MapPage/Overlay").GetAllInChildren<engine::Label>()) {
    if (!driver::IsVisible(label->Host()) || label->Text().empty()) continue;
    ++words;
    EXPECT_GE(label->FittedSize(), 12) << label->Host().Path() << " \"" << label->Text() << '"';
  }
  EXPECT_GE(words, 10);
  EXPECT_THAT(driver::Flaws(), testing::IsEmpty());
}

TEST_P(MapButtonsAtWidth, LeaveTheMoonInSightOverTheLateIslands) {
  Begin((Config::NumIslands - 1) * Config::NumLevelPerIsland);
  auto& map = *GameManager::MainMenu()->MapMenu()->mapView;
  ASSERT_TRUE(driver::IsVisible(driver::Until("Right/KeyChest")));
  ASSERT_TRUE(driver::IsVisible(driver::Until("Right/DailyEvent")));
  // Every picture and word of the buttons beside the map, of Play and of both bars.
  std::vector<const engine::Object*> buttons;
  std::function<void(const engine::Object&)> collect = [&](const engine::Object& object) {
    if (driver::IsVisible(object) && (object.TryGet<engine::Image>() || object.TryGet<engine::Label>())) {
      buttons.push_back(&object);
    }
    for (const auto& child : object.Children()) collect(*child);
  };
  for (const std::string part :
       {"MapPage/Overlay/Left", "MapPage/Overlay/Right", "MapPage/Overlay/Play", "TopBar", "TabBar/Tabs"}) {
    collect(driver::Until(part));
  }
  EXPECT_GT(buttons.size(), 40);
  // The night over the last two islands, and the dusk's moon on its way in.
  for (const int island : {17, Config::NumIslands - 1, Config::NumIslands}) {
    map.ScrollRect().ScrollTo(island - 1, false);
    driver::Step();
    SCOPED_TRACE("island " + std::to_string(island));
    const engine::Object& moon = driver::Until("Sky/Night/Moon");
    // Its halo may reach past the edge, the moon itself not.
    EXPECT_LE(test::OffScreenBy(moon), 0.2f * driver::ScreenBoxOf(moon).Size().x);
    const engine::Box sky = driver::ScreenBoxOf(moon);
    for (const engine::Object* button : buttons) {
      const engine::Box both = sky.Intersection(driver::ScreenBoxOf(*button));
      EXPECT_FALSE(both.Size().x > 0.5f && both.Size().y > 0.5f) << "the moon lies under " << button->Path();
    }
  }
}

TEST_P(MapButtonsAtWidth, KeepEveryIslandsNameClearOfTheButtonsBesideIt) {
  Begin(3 * Config::NumLevelPerIsland);
  GameManager::PlayerManager()->DebugSetWinStreakLevel(2);
  GameManager::MainMenu()->MapMenu()->RefreshWinStreak();
  Wait(1);
  GameManager::PopupManager()->DismissAllPopups();
  Wait(1);
  // The medallions at the top of both columns, each with its name.
  std::vector<const engine::Object*> buttons;
  for (const char* path :
       {"Left/Top/DailyLogin", "Left/Top/SpinWheel", "Right/KeyChest", "Right/WinStreak", "Right/DailyEvent"}) {
    const engine::Object& button = driver::Until(path);
    ASSERT_TRUE(driver::IsVisible(button)) << path;
    buttons.push_back(&button);
    if (const auto name = button.Find("Text"); name && driver::IsVisible(*name)) buttons.push_back(&*name);
  }
  auto& map = *GameManager::MainMenu()->MapMenu()->mapView;
  for (const int island : {1, 2, 3, 4}) {
    map.ScrollRect().ScrollTo(island - 1, false);
    driver::Step();
    for (const auto& ribbon : map.Host().Find("Names")->GetAllInChildren<engine::SpriteRenderer>()) {
      if (ribbon->Host().Name() != "Name") continue;
      const engine::Box name = engine::Camera::MainView().WorldToScreenMatrix().Bounds(ribbon->WorldBox());
      for (const engine::Object* button : buttons) {
        const engine::Box both = name.Intersection(driver::ScreenBoxOf(*button));
        EXPECT_FALSE(both.Size().x > 0.5f && both.Size().y > 0.5f)
            << "on island " << island << " a name lies on " << button->Path();
      }
    }
  }
}

// A player's first island: every tower, roof and foot, stands apart from the offers beside the map, with a gap to
// see between them.
TEST_P(MapButtonsAtWidth, KeepTheOffersOffTheTowersOfTheFirstIsland) {
  Begin(0);
  std::vector<const engine::Object*> offers;
  for (const char* offer : {"StarterPack", "FirstHunter", "LastTry", "OpenApp"}) {
    const engine::Object& button = driver::Until(offer);
    offers.push_back(&button);
    offers.push_back(&*button.Find("Timer"));
  }
  auto& map = *GameManager::MainMenu()->MapMenu()->mapView;
  int seen = 0;
  for (const auto& tower : map.Host().Find("Island1/Levels")->GetAllInChildren<engine::SpriteRenderer>()) {
    if (tower->Host().Name() != "Tower") continue;
    ++seen;
    const engine::Box picture = engine::Camera::MainView().WorldToScreenMatrix().Bounds(tower->WorldBox());
    const engine::Vec2 gap{3, 3};
    const engine::Box around{picture.min - gap, picture.max + gap};
    for (const engine::Object* offer : offers) {
      const engine::Box both = around.Intersection(driver::ScreenBoxOf(*offer));
      EXPECT_FALSE(both.Size().x > 0 && both.Size().y > 0) << offer->Path() << " touches " << tower->Host().Path();
    }
  }
  EXPECT_EQ(seen, Config::NumLevelPerIsland);
}

// The rewards of the island ahead are named, and stand on that island, not at the top of the island before it.
TEST_P(MapButtonsAtWidth, ShowTheNextIslandsRewardsOnItsCloudsUnderTheirName) {
  Begin(5);
  auto& map = *GameManager::MainMenu()->MapMenu()->mapView;
  const engine::Object& teaser = *map.Host().Find("Island2/Anchor/Teaser");
  const engine::Object& caption = *teaser.Find("Caption");
  EXPECT_TRUE(caption.IsActiveInHierarchy());
  const engine::Box top = driver::ScreenBoxOf(driver::Until("TopBar"));
  // Screen points rise upwards.
  EXPECT_GE(driver::ScreenBoxOf(teaser).min.y, top.min.y) << "the rewards of island 2 stand over island 1";

  map.ScrollRect().ScrollTo(1, false);
  driver::Step();
  EXPECT_TRUE(driver::IsVisible(teaser));
  EXPECT_LT(driver::ScreenBoxOf(caption).max.y, top.min.y);
  EXPECT_GT(driver::ScreenBoxOf(caption).min.y, driver::ScreenBoxOf(teaser).max.y) << "its name over the icons";
  EXPECT_THAT(test::CutOrOverlapping({&caption, &teaser}), testing::IsEmpty());
}

TEST_P(MapButtonsAtWidth, GiveTheIslandsNamesRoomToReadBetweenTheColumns) {
  Begin(Config::IntroduceSpinWheel);
  auto& map = *GameManager::MainMenu()->MapMenu()->mapView;
  std::vector<engine::Box> buttons;
  for (const auto& button : driver::Until("MapPage/Overlay").GetAllInChildren<engine::Button>()) {
    if (driver::IsVisible(button->Host())) buttons.push_back(driver::ScreenBoxOf(button->Host()));
  }
  ASSERT_GE(buttons.size(), 3);
  // In capital height: the ribbon fills the room between the columns, and its words fill the ribbon
  constexpr float AreaPixels = 6;
  int names = 0;
  for (const auto& island : map.Islands()) {
    if (!island->nameRibbon || !driver::IsVisible(*island->nameRibbon)) continue;
    ++names;
    const engine::Object& words = island->areaLabel->Host();
    // The area's number, set at 60 %, keeps to this on the narrowest screen, and no word of the name is cut
    EXPECT_GE(driver::CapPixelsOf(words, 0.6f), AreaPixels) << words.Get<engine::Label>()->Text();
    EXPECT_FALSE(words.Get<engine::Label>()->Overflows());
    const engine::Box ribbon = engine::Camera::MainView().WorldToScreenMatrix().Bounds(
        island->nameRibbon->Get<engine::SpriteRenderer>()->WorldBox());
    EXPECT_TRUE(ribbon.min.x >= 0 && ribbon.max.x <= GetParam()) << "on the screen";
    for (const engine::Box& button : buttons) EXPECT_TRUE(ribbon.Intersection(button).IsEmpty());
  }
  EXPECT_GE(names, 1);
}

// A phone of 9:19.5, the laid-out width, and a tablet's.
INSTANTIATE_TEST_SUITE_P(Widths, MapButtonsAtWidth, testing::Values(440, 540, 720));

}  // namespace
}  // namespace game
