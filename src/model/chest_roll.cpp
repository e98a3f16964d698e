/*
 * Draws a chest's whole content in the ChestRoll constructor: gold and gems first, then for each
 * quality a total of cards, the picks that share it, and the split. The pools come from the cards
 * the player owns, gathered once in Candidates and filtered by quality for each group. The
 * tutorial's hero is put in last, because it replaces a pick that must already exist. Ranges and
 * pool indices come from a freshly seeded source, chances and the split of the remainder from
 * MersenneTwister.
 */
#include "model/chest_roll.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/core/log.h"
#include "foundation/core/mersenne_twister.h"
#include "model/model.h"
#include "model/player.h"

namespace game::model {

namespace {

/// The part of a group's cards that its picks share equally.
constexpr float EqualShare = 0.75f;

// The tutorial's chest must hold the card that the player is then taught to level up.
constexpr int TutorialChestID = 1;
constexpr int TutorialHeroID = 4;
// Counted from 0, so it is the second pick that gives way to the hero.
constexpr std::size_t TutorialPick = 1;

struct Candidates {
  /// Cards that can still rise; or all of them, when none can.
  explicit Candidates(const Player& player) {
    // The second pass runs only when the first found neither a hero nor an item. Heroes and items
    // are judged together: a single hero that can still rise is enough to leave out all items that
    // cannot.
    for (const bool all : {false, true}) {
      if (!heroes.empty() || !items.empty()) break;
      for (const auto& hero : player.Heroes) {
        if (all || hero->HasNextLevel()) heroes.push_back({.hero = hero->Definition()});
      }
      for (const auto& item : player.Items) {
        if (all || item->HasNextLevel()) items.push_back({.item = item->Definition()});
      }
    }
  }

  /// Heroes have no quality, and join every pool.
  std::vector<CardDefinition> Pool(Quality quality) const {
    auto pool = heroes;
    std::ranges::copy_if(items, std::back_inserter(pool),
                         [=](const auto& card) { return card.item->quality == quality; });
    return pool;
  }

  std::vector<CardDefinition> heroes;
  std::vector<CardDefinition> items;
};

/// The upper end is excluded.
int DrawAmount(engine::RandomSource& random, IntRange range, IntRange bonus) {
  if (bonus.from == 0 || bonus.to == 0) bonus = {};
  return random.Range(range.from + bonus.from, range.to + bonus.to);
}

/// `to` is certain, and `from` is the number of chances of one more.
int DrawTrials(IntRange range, float chance) {
  // With from 3 and to 2 the result lies between 2 and 5.
  int amount = range.to;
  for (int i = 0; i < range.from; ++i) amount += MersenneTwister::generate_real() <= chance;
  return amount;
}

/// No card is drawn twice while the pool has another.
std::vector<CardPick> DrawPicks(engine::RandomSource& random, const std::vector<CardDefinition>& pool, int slots) {
  // A negative slot count gives no picks. With an empty pool the picks keep their default type
  // Null, as the loop below is not entered.
  std::vector<CardPick> picks(std::max(slots, 0));
  const int poolSize = static_cast<int>(pool.size());
  for (auto pick = picks.begin(); poolSize > 0 && pick != picks.end(); ++pick) {
    // True once there are as many picks as cards in the pool. Without it the redraw below would
    // never end: with 2 cards and 3 slots, the third pick has to repeat one.
    const bool mustRepeat = pick - picks.begin() >= poolSize;
    // Redraws until the index differs from those already drawn. The search stops short of the
    // current pick, because that one and those after it do not hold finished draws.
    do {
      pick->index = random.Range(0, poolSize);
    } while (!mustRepeat && std::ranges::find(picks.begin(), pick, pick->index, &CardPick::index) != pick);
    pick->obj = pool[pick->index];
    pick->type = pick->obj.hero ? CardPick::CardType::Hero : CardPick::CardType::Item;
  }
  return picks;
}

// Gives each pick the same share first, then deals out what is left in random portions, starting
// from the first pick and going round until nothing remains.
void ShareOut(ChestRoll::Group& group, int amount) {
  const int count = static_cast<int>(group.picks.size());
  group.remainder = amount;
  // Without picks the whole amount stays in the remainder, and the division below is not reached.
  if (count == 0) return;
  // The integer division rounds the share down, and what it cuts off joins the remainder. For 20
  // cards and 3 picks, 15 are shared as 5 each, and 5 are left to chance.
  const int share = engine::RoundToInt(EqualShare * static_cast<float>(amount)) / count;
  for (CardPick& pick : group.picks) pick.amount = share;
  group.remainder -= share * count;

  // Counts down a copy, so that the group's remainder still tells the full random part afterwards.
  for (int i = 0, left = group.remainder; left > 0; i = (i + 1) % count) {
    const int picksBehind = count - 1 - i;
    const int portion = MersenneTwister::generate_uniformi(1, left - picksBehind);
    group.picks[i].amount += portion;
    left -= portion;
  }
}

// Changes nothing when there are fewer than two picks or the hero is already among them. Otherwise
// the second pick is overwritten with a single card of the hero, and the card and amount it had
// are lost.
void EnsureTutorialHero(std::vector<CardPick>& picks) {
  const auto isTheHero = [](const CardPick& pick) { return pick.obj.hero && pick.obj.Identifier() == TutorialHeroID; };
  if (picks.size() <= TutorialPick || std::ranges::any_of(picks, isTheHero)) return;
  const auto hero = Model::GetDefinitions().HeroWithID(TutorialHeroID);
  if (!hero) return Log::e("Something went wrong!");
  picks[TutorialPick] = {CardPick::CardType::Hero, 1, {.hero = hero}};
}

}  // namespace

ChestRoll::ChestRoll(const Player& player, const ChestDefinition& chest, float multiplier, IntRange bonusGold,
                     IntRange bonusCommonCards) {
  engine::RandomSource random(engine::FreshSeed());
  currencies.baseGold = DrawAmount(random, chest.gold, bonusGold);
  // A multiplier below 1 counts as 1, so it never lowers the gold. A base of 101 at 1.5 gives
  // 151.5, rounded up to 152.
  currencies.goldMultiplier = std::max(multiplier, 1.f);
  currencies.gold = engine::CeilToInt(currencies.goldMultiplier * static_cast<float>(currencies.baseGold));
  currencies.gems = DrawTrials(chest.diamonds, chest.diamondsPerc);

  // This array and the next must list the qualities in the order of the Quality values, because
  // the loop uses one index for both and casts it to Quality.
  const std::array amounts{DrawAmount(random, chest.commonCards, bonusCommonCards),
                           DrawTrials(chest.rareCards, chest.rarePerc), DrawTrials(chest.epicCards, chest.epicPerc),
                           DrawTrials(chest.legendaryCards, chest.legendaryPerc)};
  const std::array maxSlots{chest.numCommonCards, chest.numRareCards, chest.numEpicCards, chest.numLegendaryCards};
  const Candidates candidates(player);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto quality = static_cast<Quality>(i);
    auto owned =
        std::ranges::count_if(player.Items, [=](const auto& item) { return item->Definition()->quality == quality; });
    // Heroes raise the limit for common cards only, although each pool offers them. Only heroes
    // among the candidates count, while the items above count even when they can rise no further.
    if (quality == Quality::Common) owned += std::ssize(candidates.heroes);
    // The smallest limit wins: 3 slots, 2 cards owned and an amount of 5 make 2 picks. The amount
    // is a limit too, so there are never more picks than cards to share.
    const int slots = std::min({maxSlots[i], static_cast<int>(owned), amounts[i]});
    Log::d("num%@ = %@", quality, slots);
    groups[i].picks = DrawPicks(random, candidates.Pool(quality), slots);
    ShareOut(groups[i], amounts[i]);
  }
  if (chest.identifier == TutorialChestID) EnsureTutorialHero(groups.front().picks);
}

}  // namespace game::model
