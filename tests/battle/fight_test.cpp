/*
 * Plays short battles through the real board and checks what hits, heals, stuns, waves, hearts and
 * pay leave behind. A test sets the hero and monster rules first, starts a battle from a drawn row
 * and a wave text, releases chains and then reads health, turns, labels or the player's purse.
 * Rules must be changed before the start, while health, auras and stuns are set on the live actors
 * after it. Most numbers follow from plain values: 10 damage for a stone, 100 health for a hero,
 * and a foe that strikes on every third turn. Tests that care about the moment in between release
 * a chain without waiting and step the game until a condition holds.
 */
#include <fstream>

#include "arena.h"
#include "battle/actors/enemy_base.h"
#include "battle/actors/hero_base.h"
#include "battle/actors/progress_stone.h"
#include "battle/actors/world.h"
#include "battle/combat_log.h"
#include "battle/hud/top_bar.h"
#include "effects/labels/floating_label.h"
#include "effects/labels/floating_label_manager.h"
#include "effects/text/glyph_label_animation.h"
#include "engine/anim/skeleton.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/level.h"
#include "model/tutorial_progress.h"
#include "platform/folders.h"
#include "ui/popups/popup_manager.h"

namespace test {
namespace {

using namespace game;

// A foe that outlasts several chains and adds no attack, for tests in which nothing should strike
// back.
constexpr char Dummy[] = "waves: [[{monster: 1, health: 1000}]]";
// The wave's turns are added to the monster's own: 3 - 2 = 1, so this foe strikes after every
// turn.
constexpr char Brute[] = "waves: [[{monster: 1, health: 1000, attack: 25, turns: -2}]]";

using Fight = Arena;

TEST_F(Fight, AShortChainIsVoidAndOnlyTheFirstPlayedOneCostsEnergy) {
  Start("r r r r r", Dummy);
  const int energy = ThePlayer().CurrentEnergy();
  // The chain is held, not released: two stones foretell 2 × 10 = 20 damage, which shows in the
  // projection before a shot is fired.
  drive::HoldChain(*GameManager::Board(), {{0, 0}, {1, 0}});
  EXPECT_EQ(TheEnemy().ProjectedHealth(), 980);
  driver::Release();
  drive::Bot::AwaitTurn();
  // Letting go of two stones takes the foretold damage back and costs nothing.
  EXPECT_EQ(TheEnemy().ProjectedHealth(), 1000);
  EXPECT_EQ(ThePlayer().CurrentEnergy(), energy);

  Play();
  EXPECT_EQ(TheEnemy().CurrentHealth(), 950);
  const int charged = ThePlayer().CurrentEnergy();
  EXPECT_LT(charged, energy);
  // The energy is paid by the first chain that counts, so the second leaves it alone.
  PlayThree(StoneColor::Blue);
  EXPECT_EQ(ThePlayer().CurrentEnergy(), charged);
  EXPECT_EQ(CombatLog::Stats().heroDamageDone, (std::map<int, int>{{Red, 50}, {Blue, 30}}));
  // The void chain is missing from the moves as well as from the damage.
  EXPECT_EQ(CombatLog::Stats().movesTaken, 2);
}

TEST_F(Fight, CriticalAuraAndVulnerabilityMultiplyInTurnEachCutToAWholeNumber) {
  // A critical chance of 1 makes each shot critical, so the result does not depend on a draw.
  HeroRules(Red).levels[0] = {.level = 1, .health = 100, .crit = 1, .attackPower = 14};
  Start("r r r b b", "waves: [[{monster: 1, health: 1000, vulnerability: Red}]]");
  // The aura lasts one turn, this one, and is gone by the last check.
  TheHero(Red).AddDamageAura(1, 1.5f);
  Play(3);
  // 14, critical 21, aura 31, vulnerable 93.
  EXPECT_EQ(TheEnemy().CurrentHealth(), 1000 - 3 * 93);
  // The hero's own tally holds the plain 3 × 14 = 42, before any multiplier. The cuts on the way
  // matter for the damage: 14 × 1.5 × 1.5 × 3 is 94.5, but cutting 31.5 to 31 first gives 93.
  EXPECT_EQ(TheHero(Red).LastDamageAmount, 3 * 14);
  EXPECT_FALSE(TheHero(Red).IsDamageAuraed());
}

TEST_F(Fight, ImmunityAndStunStopShotsAndADeadHeroShootsATenth) {
  MonsterRules().immunity = StoneColor::Red;
  Start("r r r r r", Dummy);
  Play();
  // The stun covers just the next turn, so in the turn after it only the hero's death weakens the
  // shots.
  TheHero(Blue).Stun(1);
  PlayThree(StoneColor::Blue);
  EXPECT_EQ(TheEnemy().CurrentHealth(), 1000);
  TheHero(Blue).CurrentHealth = 0;
  PlayThree(StoneColor::Blue);
  // Three shots of 10 do a tenth each: 1000 - 3 × 1 = 997.
  EXPECT_EQ(TheEnemy().CurrentHealth(), 997);
}

TEST_F(Fight, ProjectionsFollowTheGiversStateAndTheWorldTakesNothing) {
  MonsterRules().immunity = StoneColor::Blue;
  Start("r r r r r", Dummy);
  Enemy& enemy = TheEnemy();
  Hero& red = TheHero(Red);
  Hero& blue = TheHero(Blue);
  Hero& yellow = TheHero(Yellow);
  red.CurrentHealth = blue.CurrentHealth = 0;
  // Immunity is settled before the giver's state, so no tenth gets through.
  EXPECT_EQ(enemy.ProjectedDamage(blue, 50), 0) << "immune to the colour, dead or alive";
  // The tenth of a fallen giver is rounded up: 31 gives 3.1 and so 4, and even 1 still gives 1.
  // Damage and healing share this rule.
  for (const auto& [base, share] : {std::pair{1, 1}, {7, 1}, {30, 3}, {31, 4}}) {
    EXPECT_EQ(enemy.ProjectedDamage(red, base), share) << base;
    EXPECT_EQ(yellow.ProjectedHeal(red, base), share) << base;
  }
  EXPECT_EQ(red.ProjectedDamage(enemy, 10), 0) << "a fallen hero has nothing left to lose";
  // A projection never exceeds the health that is left, here 100 of the 500.
  EXPECT_EQ(yellow.ProjectedDamage(enemy, 500), 100);

  // A stunned giver does nothing at all, unlike a fallen one.
  yellow.Stun(1);
  EXPECT_EQ(enemy.ProjectedDamage(yellow, 10), 0);
  EXPECT_EQ(blue.ProjectedHeal(yellow, 10), 0);

  // The world is an actor too, but damage far beyond any health must not bring it near death.
  Actor& world = *TheBattle().WorldActor;
  world.TakeDamage(enemy, 1000);
  world.GetHeal(yellow, 10);
  EXPECT_FALSE(world.IsDead());
  EXPECT_FALSE(world.WillDie());
  // Two colours together get the index that yellow alone gets.
  EXPECT_EQ(EnemyBase::PickColorIndex(StoneColor::Blue | StoneColor::Red),
            EnemyBase::PickColorIndex(StoneColor::Yellow));
}

TEST_F(Fight, AHurtEnemyMovesFasterAndAStunnedOneLosesHealthWithoutFlinching) {
  Start("r r r r r", "waves: [[{monster: 1, health: 100}]]");
  Enemy& enemy = TheEnemy();
  const auto skeleton = enemy.Host().GetInChildren<engine::Skeleton>();
  ASSERT_TRUE(skeleton);
  Actor& red = TheHero(Red);
  enemy.TakeDamage(red, 50);
  // Both speeds here fit 1 + 1.1 × the share of health lost: half gone gives 1.55, and six tenths
  // gone gives 1.66.
  EXPECT_FLOAT_EQ(skeleton->TimeScale(), 1.55f);
  EXPECT_EQ(skeleton->AnimationName(), "hit");

  // Back to idle first, or the "hit" left from the blow above would hide whether the stunned foe
  // flinches.
  skeleton->SetAnimation("idle", true, 0);
  enemy.Stun(1);
  enemy.TakeDamage(red, 10);
  EXPECT_EQ(enemy.CurrentHealth(), 40);
  EXPECT_EQ(skeleton->AnimationName(), "idle");
  EXPECT_FLOAT_EQ(skeleton->TimeScale(), 1.66f);
}

TEST_F(Fight, AFallenHeroWaitsItsTurnsOutOnceABattle) {
  Start("r r r r r", Dummy);
  Hero& yellow = TheHero(Yellow);
  // Two turns to wait. The question itself counts the turn, so each call on a fallen hero moves
  // the wait on by one.
  yellow.CurrentDeathCount = 2;
  EXPECT_FALSE(yellow.CanBeRevived()) << "alive";
  yellow.CurrentHealth = 0;
  // The call on the living hero above used up no turn; this is the first of the two.
  EXPECT_FALSE(yellow.CanBeRevived());
  ASSERT_TRUE(yellow.CanBeRevived()) << "the second turn's end after its fall";
  yellow.Revive();
  EXPECT_EQ(yellow.CurrentHealth, 100);
  yellow.CurrentHealth = 0;
  for (int turn = 0; turn < 4; ++turn) EXPECT_FALSE(yellow.CanBeRevived()) << "waiting brings a hero back once";
}

TEST_F(Fight, AHerosStunAndAuraLastTheirTurnsAndASecondAuraAddsToTheFirst) {
  Start("r r r r r", Dummy);
  Hero& red = TheHero(Red);
  Hero& blue = TheHero(Blue);
  red.Stun(1);
  blue.Stun(2);
  red.AddDamageAura(2, 1.5f);
  // Yellow chains let turns pass without a shot from red or blue, so effects here age by turns
  // alone.
  PlayThree(StoneColor::Yellow);
  red.AddDamageAura(1, 2);
  EXPECT_FALSE(red.Stunned);
  EXPECT_TRUE(blue.Stunned);
  // One turn of the first aura is left, and the second adds one: 1 + 1 = 2. The strength becomes
  // 2, not the sum of 3.5.
  EXPECT_EQ(red.DamageAura, 2);
  EXPECT_EQ(red.DamageAuraTurns, 2);
  PlayThree(StoneColor::Yellow);
  EXPECT_FALSE(blue.Stunned);
  EXPECT_TRUE(red.IsDamageAuraed());
  PlayThree(StoneColor::Yellow);
  EXPECT_FALSE(red.IsDamageAuraed());
  // The strength is cleared along with the turns, so a later aura does not build on an old value.
  EXPECT_EQ(red.DamageAura, 0);
}

TEST_F(Fight, AChainOfClawedStonesStillMakesExactlyOneTurn) {
  Start("rc rc rc b b", Dummy);
  // These stones send no shot, so the turn must end without waiting for one. The foe's count goes
  // from 3 to 2, one step and no more.
  Play(3);
  EXPECT_EQ(TheEnemy().CurrentHealth(), 1000);
  EXPECT_EQ(TheEnemy().CurrentTurn(), 2);
}

TEST_F(Fight, TheEnemyStrikesTheLastColourEveryThirdTurnAndRestsWhileStunned) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000, attack: 12}]]");
  std::vector<int> health;
  for (int turn = 1; turn <= 8; ++turn) {
    // The stun covers turns 4 and 5, in which the count stands still. It runs again on turns 6, 7
    // and 8, so the second blow falls on the eighth turn instead of the sixth.
    if (turn == 4) TheEnemy().Stun(2);
    PlayThree(StoneColor::Yellow);
    health.push_back(TheHero(Yellow).CurrentHealth);
  }
  EXPECT_THAT(health, testing::ElementsAre(100, 100, 88, 88, 88, 88, 88, 76));
  // The blows go to the hero of the last chain's colour, so red is never touched.
  EXPECT_EQ(TheHero(Red).CurrentHealth, 100);
}

TEST_F(Fight, ARandomTargetIsDrawnFromTheWholeTeamUntilTheDrawnHeroLives) {
  Start("r r r r r", Dummy);
  TheHero(Red).CurrentHealth = TheHero(Yellow).CurrentHealth = 0;
  // A copy of the game's generator in its present state: drawing from it foretells the game's
  // draws without using them up.
  engine::RandomSource draws = engine::Random();
  const int team = TheBattle().GetHeroAmount();
  // Repeats the draw over the whole team, fallen heroes included, until it lands on the one who
  // lives.
  while (draws.Range(0, team) != TheBattle().GetHeroPosition(TheHero(Blue))) {
  }
  EXPECT_EQ(TheBattle().GetRandomHero().Get(), &TheHero(Blue));
  // If the next number agrees, the game has drawn exactly as often as the copy. A draw among the
  // living alone would leave the two out of step.
  EXPECT_EQ(engine::Random().Next(), draws.Next()) << "as many draws as it took";
}

TEST_F(Fight, OnceEveryHeroHasFallenTheEnemiesStillStrikeTheirTarget) {
  Start("r r r r r",
        "waves: [[{monster: 1, health: 1000, attack: 200, turns: -2}, {monster: 1, health: 1000, attack: 200, turns: "
        "-2}]]");
  TheHero(Blue).CurrentHealth = TheHero(Yellow).CurrentHealth = 0;
  int blows = 0;
  // Counts only the blows on red, the last hero standing.
  TheBattle().OnHeroAttacked.Listen(TheHero(Red), [&](Hero& hero, int) { blows += &hero == &TheHero(Red); });
  PlayThree(StoneColor::Red);
  // The first blow of 200 fells red, and the second foe strikes all the same. The heart is spent
  // after both, once, which leaves 2 of 3.
  EXPECT_EQ(blows, 2);
  EXPECT_FALSE(TheHero(Red).IsDead()) << "brought back by a heart";
  EXPECT_EQ(TheBattle().currentLives, 2);
}

TEST_F(Fight, ImmunityThenArmourSoftenAHit) {
  Start("r r r r r", Brute);
  Hero& hero = TheHero(Red);
  // Halves damage for one turn, so the second blow meets no shield.
  hero.AddImmunity(1, 0.5f, Hero::ImmunityType::Shield);
  hero.MaxArmor = 10;
  // Armour stops at its maximum, so only 10 of the 50 are kept.
  hero.AddArmor(50);
  int reported = 0;
  TheBattle().OnHeroAttacked.Listen(hero, [&](Hero&, int loss) { reported = loss; });
  Play();
  // The shield works first: half of 25 is 12.5, and less 10 armour it leaves 2 in whole points.
  // With armour first it would be (25 - 10) × 0.5 = 7.5.
  EXPECT_EQ(reported, 2);
  PlayThree(StoneColor::Red);
  // The armour was used up by the first blow, so the second does its full 25 and leaves 73.
  EXPECT_EQ(hero.CurrentHealth, 100 - 2 - 25);
}

TEST_F(Fight, AHealerHealsEveryLivingHeroForEachStone) {
  // No attack power is given, so the blue chain heals and the foe keeps its 1000.
  HeroRules(Blue).levels[0] = {.level = 1, .health = 100, .healingPower = 6};
  Start("b b b b b", Dummy);
  TheHero(Red).CurrentHealth = 20;
  TheHero(Blue).CurrentHealth = 90;
  TheHero(Yellow).CurrentHealth = 0;
  TheHero(Blue).AddHealAura(1, 1.5f);
  Play();
  // Each stone heals 6 × 1.5 = 9, five stones 45: 20 becomes 65.
  EXPECT_EQ(TheHero(Red).CurrentHealth, 65);
  EXPECT_EQ(TheHero(Blue).CurrentHealth, 100);
  EXPECT_EQ(TheHero(Yellow).CurrentHealth, 0);
  // Blue would reach 90 + 45 = 135, and the 35 above its maximum are counted here. The fallen hero
  // gets nothing and adds nothing.
  EXPECT_EQ(CombatLog::Stats().overhealingDone, 35);
  EXPECT_EQ(TheEnemy().CurrentHealth(), 1000);
}

TEST_F(Fight, AHeroWhoHealsAndShootsPutsItsMeterAwayOnceItHasHealed) {
  HeroRules(Red).levels[0] = {.level = 1, .health = 100, .attackPower = 10, .healingPower = 5};
  Start("r r r r r", Dummy);
  Hero& hero = TheHero(Red);
  hero.CurrentHealth = 50;
  // Released without waiting for the turn, because the moment between the healing and the shots is
  // the one to look at.
  Release();
  ASSERT_TRUE(hero.View().progressStone->isActive());
  ASSERT_TRUE(driver::StepUntil([&] { return hero.CurrentHealth > 50; }));
  // Charge left means that shots are still to come, yet the meter has already gone.
  EXPECT_GT(hero.Charge, 0);
  EXPECT_FALSE(hero.View().progressStone->isActive());
}

TEST_F(Fight, PoisonTicksAwayToTheLastPointAndCanWinTheLevel) {
  Start("g g g g g", "waves: [[{monster: 1, health: 100}]]");
  // A hundred over three turns does not divide evenly: two ticks take 33 and the last takes the
  // remaining 34, so no point is lost.
  TheEnemy().AddDot(100, 3);
  for (const int left : {67, 34, 0}) {
    // Green has no hero in the team, so only the poison does harm, and its last tick has to end
    // the battle by itself.
    PlayThree(StoneColor::Green);
    EXPECT_EQ(TheEnemy().CurrentHealth(), left);
  }
  EXPECT_TRUE(TheBattle().HasEnded());
}

TEST_F(Fight, SplashAndLeachCountShotsRatherThanTurns) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000}, {monster: 1, health: 1000}]]");
  TheHero(Red).CurrentHealth = 50;
  // Both last for a number of shots, and all five shots come in one turn.
  TheHero(Red).AddSplash(3, 0.5f);
  TheHero(Red).AddLeach(2, 0.5f);
  Play();
  // Five shots do 50, and the first three splash 5 each on every foe, the target included. The
  // second foe therefore loses 15.
  EXPECT_EQ(TheEnemy(0).CurrentHealth(), 1000 - 50 - 15);
  EXPECT_EQ(TheEnemy(1).CurrentHealth(), 1000 - 15);
  // Two shots give back half of their 10 each: 50 + 5 + 5 = 60.
  EXPECT_EQ(TheHero(Red).CurrentHealth, 60);
}

TEST_F(Fight, SplashIsForeseenWithTheShotThatCarriesIt) {
  // Three splashes of 5 are exactly the second foe's 15 health, so the third one kills it.
  Start("r r r r r", "waves: [[{monster: 1, health: 1000}, {monster: 1, health: 15}]]");
  TheHero(Red).AddSplash(3, 0.5f);
  Release();
  int lowest = 0;
  bool foreseen = false;
  bool spentInTheAir = false;
  // The condition runs at each step, so it also serves to watch the flight: it records the lowest
  // pending damage, whether the death was foretold and whether a splash was spent too early.
  ASSERT_TRUE(driver::StepUntil([&] {
    for (const int slot : {0, 1}) lowest = std::min(lowest, TheEnemy(slot).PendingDamage());
    foreseen |= TheEnemy(1).WillDie();
    // The first foe still has all its health, so no shot has landed and no splash may be gone.
    spentInTheAir |= TheEnemy(0).CurrentHealth() == 1000 && TheHero(Red).SplashTurns < 3;
    return TheHero(Red).Charge == 0 && TheEnemy(0).CurrentHealth() == 1000 - 50 - 15;
  }));
  EXPECT_TRUE(TheEnemy(1).IsDead());
  EXPECT_TRUE(foreseen) << "the third splash was on its way";
  EXPECT_FALSE(spentInTheAir) << "a splash is spent when its shot lands";
  // Below 0 a hit would have been taken off the pending sum more often than it was announced.
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(TheEnemy(0).PendingDamage(), 0) << "every hit announced has landed";
}

TEST_F(Fight, AShotInTheAirSplashesWhenItLandsWhileASplashLasts) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000}, {monster: 1, health: 1000}]]");
  Release();
  // Pending damage with full health means that a shot has left and not arrived, the only moment in
  // which this test makes sense.
  ASSERT_TRUE(driver::StepUntil([] { return TheEnemy(0).PendingDamage() > 0; }));
  ASSERT_EQ(TheEnemy(0).CurrentHealth(), 1000) << "the first shot is still flying";
  TheHero(Red).AddSplash(5, 0.5f);
  // The splash was added after the shots were fired, and still each of the five adds 5: 50 + 25.
  ASSERT_TRUE(driver::StepUntil([] { return TheEnemy(0).CurrentHealth() == 1000 - 50 - 25; }));
  EXPECT_EQ(TheEnemy(1).CurrentHealth(), 1000 - 25) << "every one of the five shots splashed";
  EXPECT_EQ(TheHero(Red).SplashTurns, 0);
}

TEST_F(Fight, TheGoldCounterFadesAfterTheLastCoinEvenWhileTheBonusWavePays) {
  Start("r r r r r", "waves: [[{monster: 1, health: 10}]]");
  const TopBar& bar = *TheBattle().GetTopBar();
  Release();
  ASSERT_TRUE(driver::StepUntil([] { return TheBattle().HasEnded(); }, 20));
  driver::Wait(3);
  // The text begins with a plus sign, which is dropped before the number is read.
  const int paid = std::stoi(bar.goldCount->Text().substr(1));
  EXPECT_GT(paid, 0);
  // Alpha 0 means faded out, so the counter keeps its text while nobody sees it.
  EXPECT_EQ(bar.goldCount->GetColor().a, 0) << "the bonus wave's coins changed the text only";
  EXPECT_EQ(bar.gold->GetColor().a, 0);
}

TEST_F(Fight, ShotsLeftOverGoToTheNextWaveWhichDoesNotStrikeAtOnce) {
  Start("r r r r r", "waves: [[{monster: 1, health: 30}], [{monster: 1, health: 100, attack: 9, turns: -2}]]");
  Play();
  // Waves count from 0, so this is the second one.
  EXPECT_EQ(TheBattle().currentWave, 1);
  // Three shots of 10 fell the first foe, and the other two reach the next: 100 - 20 = 80.
  EXPECT_EQ(TheEnemy().CurrentHealth(), 80);
  // The new foe strikes after every turn, but the turn in which it arrives is not counted.
  EXPECT_EQ(TheHero(Red).CurrentHealth, 100);
}

TEST_F(Fight, AWaveKilledFromTheDeveloperMenuFellsFoesThatShrugOffAColour) {
  MonsterRules().immunity = StoneColor::Blue;
  Start("r r r r r", "waves: [[{monster: 1, health: 1000}], [{monster: 1, health: 1000}]]");
  TheBattle().ForceKillWave();
  // The health is gone at once, before the turn runs its course and brings the next wave.
  EXPECT_EQ(TheEnemy().CurrentHealth(), 0);
  drive::Bot::AwaitTurn();
  EXPECT_EQ(TheBattle().currentWave, 1);
}

TEST_F(Fight, AWaveKilledFromTheDeveloperMenuIsATurnThatNeitherAPressNorAChainDoubles) {
  Start("r r r r r", "waves: [[{monster: 1, health: 30}], [{monster: 1, health: 100}], [{monster: 1, health: 100}]]");
  TheBattle().ForceKillWave();
  // The first call has begun a turn. The second call and the chain released after it fall into
  // that turn and must be ignored, or the second wave would be killed or hurt as well.
  TheBattle().ForceKillWave();
  Release();
  Wait(10);
  EXPECT_EQ(TheBattle().currentWave, 1);
  EXPECT_EQ(TheEnemy().CurrentHealth(), 100);
  // The board takes chains again afterwards, and this one does its plain 50.
  Play();
  EXPECT_EQ(TheEnemy().CurrentHealth(), 50);
}

TEST_F(Fight, AnUnforeseenKillByTheLastShotOnANewWaveEndsTheLevel) {
  // Four shots fell the first foe. The fifth meets one that takes triple damage from red, 10 × 3 =
  // 30, exactly its health, so the level has to end although no shot is left to notice it.
  Start("r r r r r", "waves: [[{monster: 1, health: 40}], [{monster: 1, health: 30, vulnerability: Red}]]");
  Play();
  EXPECT_TRUE(TheBattle().HasEnded());
}

TEST_F(Fight, AFullMeterThrowsTheSpecialStoneAndMakesTheEnemyHoldItsThrow) {
  HeroRules(Red).specialCount = 5;
  // A creation of 1 lets the foe throw a block after each turn, unless something holds it back.
  MonsterRules().blocks = {{.creation = 1, .asset = "Spiderweb"}};
  Start("r r r r r", Dummy);
  const auto count = [](char letter) { return std::ranges::count(drive::BoardText(*GameManager::Board()), letter); };
  const auto blocks = [] { return std::ranges::count_if(GameManager::Board()->Tiles(), &Tile::HasBlock); };
  Play();
  Wait(2);
  EXPECT_EQ(count('R'), 1);
  // The five red stones filled the meter and the special stone was thrown, so the foe kept its
  // block for the next turn.
  EXPECT_EQ(blocks(), 0);
  PlayThree(StoneColor::Blue);
  EXPECT_EQ(blocks(), 1);
}

TEST_F(Fight, AStunIsThrownAtALivingHeroAndAtNobodyOnceAllHaveFallen) {
  Start("r r r r r", Dummy);
  // Counts only labels that are still on show, so one that has faded does not count again.
  const auto announced = [] {
    const auto labels = GameManager::FloatingLabelManager()->Host().GetAllInChildren<FloatingLabel>();
    return std::ranges::count_if(labels, [](const auto& label) {
      return label->IsActiveAndEnabled() && label->text->Text() == StringExtensions::LocalizedString("herostun");
    });
  };
  // With one hero alive the random target is certain.
  for (const auto& hero : TheBattle().heroes) {
    if (hero.Get() != &TheHero(Blue)) hero->CurrentHealth = 0;
  }
  TheEnemy().TriggerSpecialAttack("Stun");
  EXPECT_EQ(announced(), 1);
  // The label comes at once, but the stun needs its flight to take effect. The wait also lets the
  // label go before the second count.
  Wait(3);
  EXPECT_TRUE(TheHero(Blue).Stunned);

  TheHero(Blue).CurrentHealth = 0;
  TheEnemy().TriggerSpecialAttack("Stun");
  EXPECT_EQ(announced(), 0);
}

TEST_F(Fight, AThrowWithNowhereToLandIsStillAnnouncedButTeachesNothing) {
  MonsterRules().blocks = {{.creation = 1, .asset = "Spiderweb"}};
  // Forgets which enemy specials the player has met, so that an introduction would be noticed.
  Start("r r r r r", Dummy, [](model::Player& player) { player.TutorialProgress->EnemySpecials.clear(); });
  // A block needs an ordinary stone to land on, and marking each one as special leaves none.
  for (const auto& tile : GameManager::Board()->Tiles()) tile->stone->SetFlag(BOFlags::Special);
  TheEnemy().EndTurn();
  std::vector<std::string> shown;
  for (const auto& label : GameManager::FloatingLabelManager()->Host().GetAllInChildren<FloatingLabel>())
    shown.push_back(label->text->Text());
  EXPECT_THAT(shown, testing::Contains(StringExtensions::LocalizedString("Spiderweb")));
  EXPECT_EQ(std::ranges::count_if(GameManager::Board()->Tiles(), &Tile::HasBlock), 0);
  // The special counts as met only if its block has landed, so that the lesson still comes with a
  // throw the player can see.
  EXPECT_FALSE(GameManager::Tutorial()->IsEnemySpecialIntroduced(1));
}

TEST_F(Fight, BothBadgesOfAnEnemyAppearTogetherHalfASecondAfterItDoes) {
  MonsterRules().immunity = StoneColor::Blue;
  Start("r r r r r", "waves: [[{monster: 1, health: 1000, vulnerability: Red}]]");
  // Lets the badges of the real start appear first, so that they cannot come in during the check
  // below.
  Wait(1);
  engine::Object& badge = *TheEnemy().Host().Find("View/Canvas/Bar/Badge");
  badge.SetActive(false);
  TheEnemy().ShowFirstWaveAnimation();
  EXPECT_FALSE(badge.IsActive());
  Wait(0.6f);
  EXPECT_TRUE(badge.IsActive());
  EXPECT_EQ(badge.Get<engine::Image>()->GetSprite().Name(), "fx-shield-broken");
}

// Poison tints the health bar and its number alike, yet the number stays far lighter than the bar it stands on.
TEST_F(Fight, APoisonedFoesHealthReadsOnItsPoisonedBar) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000}]]");
  Wait(1);
  const EnemyBase& view = *TheEnemy().Host().GetInChildren<EnemyBase>();
  // The weights add up to 1, with green counting most and blue least, so the result runs from dark
  // at 0 to light at 1.
  const auto lightness = [](engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  // Read before the poison, because the same bar changes its colour in place.
  const engine::Color bar = view.maskHPBar->GetColor();
  TheEnemy().AddDot(20, 2);
  const engine::Color poisonedBar = view.maskHPBar->GetColor();
  const engine::Color number = view.textHP->GetColor();
  EXPECT_NE(poisonedBar, bar);
  EXPECT_GT(number.b, number.g) << "the number takes the venom's hue";
  // A quarter of the whole scale is the least contrast allowed.
  EXPECT_GT(lightness(number) - lightness(poisonedBar), 0.25f);
}

TEST_F(Fight, AFoeThatNeverAttacksSaysSoHalfASecondAfterItsNameForFiveSecondsWhateverIsTapped) {
  Start("r r r r r", "waves: [[{monster: 1, health: 30}], [{monster: 30}]]");
  // A foe counts as one that never attacks because its turns are so many; the rest of the test
  // depends on that.
  ASSERT_GE(GameManager::MonsterWithID(30)->turns, 100);
  Release();
  engine::Ref<WhiteBoxOverlay> help;
  // Keeps the reference in the very step in which the box appears, since the times below are
  // measured from here.
  ASSERT_TRUE(StepUntil(
      [&] { return TheBattle().currentWave == 1 && (help = TheEnemy().Host().GetInChildren<WhiteBoxOverlay>()); }));
  EXPECT_EQ(help->Host().Parent(), TheEnemy().Host().Find("View/Canvas"));
  EXPECT_EQ(TheEnemy().Host().Find("View/Canvas/Name")->Get<GlyphLabelAnimation>()->t, 1) << "its name has come in";
  const double named = engine::Time::Now();
  // Waits up to a moment counted from the start, not from the last wait, so small overruns do not
  // add up.
  const auto at = [&](double seconds) { Wait(static_cast<float>(named + seconds - engine::Time::Now())); };
  const auto size = [&] { return help->Host().LocalScale().x; };

  at(0.45);
  EXPECT_EQ(size(), 0);
  // Grown within a fifth of a second, or a tenth more after another box.
  at(0.9);
  EXPECT_FLOAT_EQ(size(), 1);
  driver::TapOver(help->Host());
  at(2);
  EXPECT_FLOAT_EQ(size(), 1) << "a tap leaves it";
  // The box comes at 0.5 and stays for 5 seconds, so it is still whole at 5.45 and has to be gone
  // by 5.8.
  at(5.45);
  ASSERT_TRUE(help);
  EXPECT_FLOAT_EQ(size(), 1);
  at(5.8);
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(help) << "it has gone";
}

TEST_F(Fight, AFullMeterStaysOnShowUntilTheStoneItFillsIsThrown) {
  HeroRules(Blue).specialGem = StoneType::HealthPotionSpecial;
  // One stone fills the meter.
  HeroRules(Blue).specialCount = 1;
  Start("r r r r r", Dummy);
  Hero& hero = TheHero(Blue);
  ProgressStone& meter = *hero.View().progressStone;
  // Sets the count, shows the meter, asks for the throw and tells whether the meter is still on
  // show.
  const auto spawn = [&](int collected) {
    hero.StonesDestroyed = collected;
    meter.SetActive(true);
    hero.CheckSpecialStoneSpawn();
    return meter.isActive();
  };

  EXPECT_FALSE(spawn(0)) << "not full";
  // A block is thrown onto a stone that lies free, and there is none.
  const auto hold = [](bool held) {
    for (const auto& tile : GameManager::Board()->Tiles()) {
      if (tile->stone) tile->stone->SetFlag(BOFlags::Selected, held);
    }
  };
  hold(true);
  // No stone is free to be replaced, so the throw has to wait and the meter stays. The count is
  // already back at 0, as the full meter has been taken into account.
  EXPECT_TRUE(spawn(1));
  EXPECT_EQ(hero.StonesDestroyed, 0);
  hold(false);
  EXPECT_FALSE(spawn(1)) << "thrown";
}

TEST_F(Fight, ACrushedStoneStartsNoTurn) {
  Start("r r r r r", Dummy);
  TheEnemy().TriggerSpecialAttack("CrushAttack");
  Wait(5);
  // The crush removes a stone without a chain, so the foe's count stays at 3. The chain that
  // follows moves it to 2 as usual.
  EXPECT_EQ(TheEnemy().CurrentTurn(), 3);
  PlayThree(StoneColor::Red);
  EXPECT_EQ(TheEnemy().CurrentTurn(), 2);
}

// One way for a level to end, with the share of the shown gold that the player should get.
struct Payday {
  const char* name;
  bool wonBefore;
  bool wins;
  float multiplier;
};

class Pay : public Arena, public testing::WithParamInterface<Payday> {};

TEST_P(Pay, TheCounterShowsAllTheGoldThatIsPaidAtTheEndWithTheStreaksShareOnlyOnAFirstWin) {
  const Payday day = GetParam();
  Start("r r r r r", "waves: [[{monster: 1, health: 30}], [{monster: 1, health: 30}]]", [&](model::Player& player) {
    // The top level of the streak, which is worth half as much gold again on a first win.
    player.WinStreakLevel = 3;
    player.WinStreakStartTime = engine::Clock::UtcNow().AddSeconds(-60);
    player.WinStreakExpireTime = engine::Clock::UtcNow().AddSeconds(600);
    // Without an earlier win the progress stays empty, and the level counts as new.
    if (!day.wonBefore) return;
    const auto level = model::Make<model::Level>();
    level->ID = LevelID;
    level->Won = true;
    player.Progress[LevelID] = level;
  });
  const int gold = ThePlayer().Gold;
  // Three shots of 10 fell one foe of 30, so each chain clears one wave and the first leaves a
  // wave to lose against.
  PlayThree(StoneColor::Red);
  if (day.wins) {
    PlayThree(StoneColor::Red);
  } else {
    TheBattle().GameLost();
  }
  ASSERT_TRUE(TheBattle().HasEnded());

  const std::string shown = TheBattle().GetTopBar()->goldCount->Text();
  ASSERT_THAT(shown, testing::MatchesRegex("\\+[0-9]+"));
  const int collected = std::stoi(shown.substr(1));
  // The product is rounded up: with a streak, 7 coins shown would pay 10.5 and so 11.
  EXPECT_EQ(ThePlayer().Gold - gold, engine::CeilToInt(day.multiplier * static_cast<float>(collected)));
  // Only the loss of a level not won before costs the streak. A first win cannot raise it, because
  // 3 is the top.
  EXPECT_EQ(ThePlayer().WinStreakLevel, day.wins || day.wonBefore ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fight, Pay,
                         testing::Values(Payday{"FirstWin", false, true, 1.5f}, Payday{"Replay", true, true, 1},
                                         Payday{"Loss", false, false, 1}, Payday{"LossOfAWonLevel", true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The health written in the wave and the health that the foes should have once the battle has
// started.
struct Balancing {
  int levelID;
  std::vector<int> healths;
  std::vector<int> balanced;
};

class Balance : public Arena, public testing::WithParamInterface<Balancing> {};

TEST_P(Balance, TheFirstLevelsLastAFewTurnsWhateverTheTeamHitsFor) {
  const Balancing& level = GetParam();
  std::string wave;
  for (const int health : level.healths) {
    if (!wave.empty()) wave += ", ";
    wave += "{monster: 1, health: " + std::to_string(health) + "}";
  }
  const std::string row = "g g g g g\n";
  StartOn(row + row + row + row + "r r r r r", "waves: [[" + wave + "]]", {}, level.levelID);
  std::vector<int> healths;
  for (const auto& enemy : TheBattle().CurrentEnemies()) healths.push_back(enemy->CurrentHealth());
  EXPECT_EQ(healths, level.balanced);
}

// The team hits for 10 a stone. Levels 1 to 3 want 7, 8 and 8 turns of five and a half stones.
INSTANTIATE_TEST_SUITE_P(Fight, Balance,
                         testing::Values(Balancing{1, {330}, {385}}, Balancing{2, {100, 100}, {200, 200}},
                                         Balancing{3, {500}, {500}}, Balancing{4, {100}, {100}}));

// A level and a player's modifier with the attack that a written 12 should become.
struct Striking {
  int levelID;
  float modifier;
  int attack;
};

class Strike : public Arena, public testing::WithParamInterface<Striking> {};

// At level 21, 12 × 1.1 = 13.2 is cut to 13. From level 22 a further factor of 1.5 fits: 13 gives
// 19.5 and so 19. The third case shows the cut at each step, as 11.4 becomes 11 and then 16, where
// a single cut at the end would give 17.
TEST_P(Strike, AnEnemysAttackIsScaledByThePlayersModifierAndFromLevel22OnEachStepCutToAWholeNumber) {
  const Striking& level = GetParam();
  const std::string row = "g g g g g\n";
  StartOn(
      row + row + row + row + "r r r r r", "waves: [[{monster: 1, health: 100, attack: 12}]]",
      [&](model::Player& player) { player.DamageModifier = level.modifier; }, level.levelID);
  EXPECT_EQ(TheEnemy().AttackPower, level.attack);
  EXPECT_EQ(TheEnemy().CurrentAttackPower, level.attack);
}

INSTANTIATE_TEST_SUITE_P(Fight, Strike,
                         testing::Values(Striking{21, 1.1f, 13}, Striking{22, 1.1f, 19}, Striking{22, 0.95f, 16}));

TEST_F(Fight, TheLogFileIsDroppedOnlyWhenLargerThanSixteenMebibytes) {
  const auto file = platform::DataFolder() / CombatLog::FileName;
  // 16 × 1024 × 1024 bytes. The file is set to exactly this size, which is still allowed.
  constexpr std::uintmax_t Limit = 16 << 20;
  CombatLog::Init();
  std::filesystem::resize_file(file, Limit);
  CombatLog::StartGame(1);
  CombatLog::Destroy();
  // The first game was added to the file and took it past the limit, so the next start finds it
  // too large.
  EXPECT_GT(std::filesystem::file_size(file), Limit);
  CombatLog::StartGame(2);
  CombatLog::Destroy();
  std::string line;
  std::getline(std::ifstream(file), line);
  // The second game's line is the first in the file, so everything before it has been dropped.
  EXPECT_THAT(line, testing::MatchesRegex("2026-03-02T12:00:00.*: Level 2 started"));
}

TEST_F(Fight, EachDeathSpendsAHeartThatHealsTheLivingAQuarterAndEachReviveCostsMore) {
  Start("r r r r r", "waves: [[{monster: 1, health: 100000, attack: 30, turns: -2}]]");
  ThePlayer().Diamonds = 1000;
  // With 1 health left and a blow of 30 after each turn, yellow falls whenever its colour is
  // played.
  const auto fall = [] {
    TheHero(Yellow).CurrentHealth = 1;
    PlayThree(StoneColor::Yellow);
  };
  const auto acceptOffer = [] {
    ASSERT_TRUE(driver::StepUntil([] { return TheBattle().IsOfferingRevive(); }, 5));
    driver::Tap("ReviveButton");
    ASSERT_TRUE(driver::StepUntil([] { return !TheBattle().IsOfferingRevive(); }, 5));
  };

  TheHero(Red).CurrentHealth = 50;
  fall();
  EXPECT_EQ(TheBattle().currentLives, 2);
  // The heart gives a quarter of the 100 health to the living, 50 + 25, and brings the fallen hero
  // back with all of its own.
  EXPECT_EQ(TheHero(Red).CurrentHealth, 75);
  EXPECT_EQ(TheHero(Yellow).CurrentHealth, 100);
  // The second and third falls use up the remaining hearts, and yellow is still brought back by
  // the last one.
  fall();
  fall();
  EXPECT_EQ(TheBattle().currentLives, 0);
  EXPECT_FALSE(TheHero(Yellow).IsDead());

  // 20 diamonds for each wave so far, times the revives of the level.
  fall();
  acceptOffer();
  // One wave and the first revive: 20 × 1 × 1 = 20. The revive also brings a heart, which the next
  // fall spends before another offer can come.
  EXPECT_EQ(ThePlayer().Diamonds, 980);
  EXPECT_EQ(TheBattle().currentLives, 1);
  fall();
  EXPECT_EQ(TheBattle().currentLives, 0);
  EXPECT_FALSE(TheBattle().IsOfferingRevive());
  fall();
  acceptOffer();
  // The second revive costs 20 × 1 × 2 = 40, so 980 becomes 940.
  EXPECT_EQ(ThePlayer().Diamonds, 940);
  EXPECT_FALSE(TheBattle().HasEnded());
}

TEST_F(Fight, TheReviveOfferWaitsForTheQuestionWhetherToQuit) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000, attack: 30, turns: -2}]]");
  ThePlayer().Diamonds = 1000;
  // With no heart left, the next death leads straight to the offer.
  TheBattle().SetEmptyLives();
  TheHero(Yellow).CurrentHealth = 1;
  PlayThree(StoneColor::Yellow);
  ASSERT_TRUE(TheHero(Yellow).IsDead());
  // Asks whether to quit before the offer has come up; the offer then has to hold back for as long
  // as the question is open.
  driver::PressKey(engine::Key::Escape);
  driver::Wait(3);
  EXPECT_FALSE(TheBattle().IsOfferingRevive());
  EXPECT_TRUE(GameManager::Board()->Paused());

  // Staying in the level clears the way, and the offer follows.
  driver::Tap("NoButton");
  ASSERT_TRUE(driver::StepUntil([] { return TheBattle().IsOfferingRevive(); }, 2));
  driver::Tap("ReviveButton");
  ASSERT_TRUE(driver::StepUntil([] { return !TheBattle().IsOfferingRevive(); }, 5));
  EXPECT_FALSE(TheHero(Yellow).IsDead());
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  // Question and offer are both closed, so nothing may keep the board paused.
  EXPECT_FALSE(GameManager::Board()->Paused());
}

TEST_F(Fight, AHeroWhoWaitsOutItsDeathIsNotOfferedARevive) {
  // One turn of waiting brings the hero back at the end of the very turn in which it falls.
  HeroRules(Yellow).deathCount = 1;
  Start("r r r r r", "waves: [[{monster: 1, health: 1000, attack: 30, turns: -2}]]");
  ThePlayer().Diamonds = 1000;
  TheBattle().SetEmptyLives();
  TheHero(Yellow).CurrentHealth = 1;
  PlayThree(StoneColor::Yellow);
  ASSERT_FALSE(TheHero(Yellow).IsDead());
  driver::Wait(3);
  EXPECT_FALSE(TheBattle().IsOfferingRevive());
  EXPECT_FALSE(TheBattle().HasEnded());
  EXPECT_FALSE(GameManager::Board()->Paused());

  // Back while the offer is open, the hero loses nothing when the offer is declined.
  TheHero(Yellow).CurrentHealth = 1;
  PlayThree(StoneColor::Yellow);
  // Waiting works once in a battle, so the second fall does bring the offer.
  ASSERT_TRUE(driver::StepUntil([] { return TheBattle().IsOfferingRevive(); }, 5));
  TheHero(Yellow).Revive();
  // Declining would normally lose the battle, but with nobody fallen any more it goes on, and no
  // diamonds are taken.
  driver::Tap("CloseButton");
  ASSERT_TRUE(driver::StepUntil([] { return !TheBattle().IsOfferingRevive(); }, 5));
  EXPECT_FALSE(TheBattle().HasEnded());
  EXPECT_FALSE(GameManager::Board()->Paused());
  EXPECT_EQ(ThePlayer().Diamonds, 1000);
}

TEST_F(Fight, TheQuitQuestionNamesTheLevelItLeaves) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000}]]");
  GameManager::PopupManager()->PresentQuitGameplayPopup(nullptr);
  // The popup has to show the level's number, 9, as text; the search throws if it does not turn
  // up.
  EXPECT_NO_THROW(driver::Until(std::to_string(LevelID)));
}

TEST_F(Fight, WithNoHeartLeftAFallenHeroBringsTheReviveOfferWhichTheBackKeyLeavesAlone) {
  Start("r r r r r", "waves: [[{monster: 1, health: 1000, attack: 12}]]");
  ThePlayer().Diamonds = 1000;
  TheBattle().SetEmptyLives();
  TheHero(Yellow).CurrentHealth = 1;
  // The foe strikes on its third turn, so at most three chains are needed. The loop stops early
  // once the offer is open.
  for (int turn = 0; turn < 3 && !TheBattle().IsOfferingRevive(); ++turn) PlayThree(StoneColor::Yellow);
  ASSERT_TRUE(driver::StepUntil([] { return TheBattle().IsOfferingRevive(); }, 5));
  // Taken with the offer open, so that a quit question added on top would show as one child more.
  const int popups = GameManager::PopupManager()->Host().ChildCount();

  // Neither the offer nor the quit question takes the back key while the offer is open.
  driver::PressKey(engine::Key::Escape);
  driver::Wait(1);
  EXPECT_TRUE(TheBattle().IsOfferingRevive());
  EXPECT_EQ(GameManager::PopupManager()->Host().ChildCount(), popups);

  driver::Tap("ReviveButton");
  ASSERT_TRUE(driver::StepUntil([] { return !TheBattle().IsOfferingRevive(); }, 5));
  EXPECT_FALSE(TheBattle().HasEnded());
  EXPECT_FALSE(TheHero(Yellow).IsDead());
  EXPECT_LT(ThePlayer().Diamonds, 1000);
}

}  // namespace
}  // namespace test
