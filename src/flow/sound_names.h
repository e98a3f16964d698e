/*
 * Gathers the keys by which game code asks for sounds, so that a mistyped identifier fails to
 * compile where a mistyped string would merely be silent. Sound inherits the struct, which is how
 * the names come to be reached through it, and Sound::Play and its siblings look the text up in a
 * table built from the settings. The text is therefore what binds a constant to its entry:
 * changing it here means changing the entry as well, while renaming the identifier touches code
 * alone.
 */
#pragma once

namespace game {

/// The names of content/settings/sound.yaml, reached as `Sound::UI_ButtonDown`. A monster's own sounds are named after
/// its skeleton.
struct SoundNames {
  // Interface
  static constexpr auto UI_ButtonDown = "Button Down";
  static constexpr auto UI_ButtonClose = "Button Close";
  static constexpr auto UI_ButtonActivate = "Button Activate";
  static constexpr auto UI_ButtonDeactivate = "Button Deactivate";
  static constexpr auto UI_TabSelected = "Tab Selected";
  static constexpr auto UI_DefeatedMonsterClicked = "Defeated Monster Clicked";
  static constexpr auto UI_UndefeatedMonsterClicked = "Undefeated Monster Clicked";
  // Words may stand in another order than in the identifier, as in "Show Card" here, so search the
  // settings for the text and not for the constant's name.
  static constexpr auto UI_CardShow = "Show Card";
  static constexpr auto UI_CardHide = "Hide Card";
  static constexpr auto UI_ChestButtonClicked = "Chest Clicked";
  static constexpr auto UI_ChestOpened = "Chest Opened";
  static constexpr auto UI_ChestPurchased = "Chest Purchased";
  static constexpr auto UI_GemsPurchased = "Gems Purchased";
  static constexpr auto UI_DailyEventClicked = "Daily Event Clicked";
  static constexpr auto UI_SegmentedControlChanged = "Segmented Control Changed";
  static constexpr auto UI_Resources_Appear = "Resources Appear";
  // The texts say coin and gem where the identifiers say gold and diamond.
  static constexpr auto UI_Flying_Gold = "Coin Flying";
  static constexpr auto UI_Flying_Diamond = "Gem Flying";
  static constexpr auto UI_Flying_Card = "Card Flying";
  static constexpr auto UI_Tower_Crumble = "Tower Crumble";
  static constexpr auto UI_Tower_Unlock = "Tower Unlock";
  static constexpr auto UI_Chest_Drop = "Drop Chest";
  // An entry of its own, not "Drop Chest" at a lower volume: loudness comes from the Volume of the
  // entry that is named.
  static constexpr auto UI_Chest_Drop_Quiet = "Drop Map";
  static constexpr auto UI_SpinWheel_Start = "Spinner Start";
  static constexpr auto UI_SpinWheel_Stop = "Spinner Stop";
  static constexpr auto UI_SpinWheel_Win = "Spinner Win";
  // Does not build on "Spinner Win"; whoever wants both sounds has to play both names.
  static constexpr auto UI_SpinWheel_Win_Double = "Spinner Double";
  static constexpr auto UI_SpeechPopup = "Speech Popup";

  // Card actions
  static constexpr auto Action_UseHero = "Hero Card Used";
  static constexpr auto Action_UpgradeHero = "Hero Card Upgraded";
  static constexpr auto Action_EquipItem = "Item Equipped";
  static constexpr auto Action_SwapItem = "Item Swapped";
  static constexpr auto Action_UpgradeItem = "Item Upgraded";

  // Heroes and enemies
  static constexpr auto Hero_Found = "Hero Found";
  static constexpr auto BlockedAttack = "Blocked Attack";
  static constexpr auto Hero_TakeDamage = "Hero Took Damage";
  static constexpr auto Hero_TakeHeal = "Hero Took Heal";
  static constexpr auto Hero_JustDied = "Hero Just Died";
  static constexpr auto Hero_Revive = "Hero Revived";
  // The text tells the occasion better than the identifier: a hero's death time was reduced.
  static constexpr auto Hero_DeathBump = "Hero Death Time Reduced";
  static constexpr auto Enemy_ProjectileShot = "Enemy Projectile Shot";
  static constexpr auto Enemy_ProjectileHit = "Enemy Projectile Hit";
  static constexpr auto Enemy_TakeDamage = "Enemy Took Damage";
  static constexpr auto Enemy_JustDied = "Enemy Just Died";
  static constexpr auto Enemy_Ability = "Enemy Ability";
  static constexpr auto Enemy_StoneCrush = "Enemy Stone Crush";
  static constexpr auto Enemy_Object_Throw = "Enemy Object Throw";
  static constexpr auto Enemy_Object_Drop = "Enemy Object Drop";
  // Lower case with underscores, unlike the names around it. The lookup tells case apart, so
  // "Dragon_Standard_Appear" would not match.
  static constexpr auto Dragon_Standard_Appear = "dragon_standard_appear";
  static constexpr auto Dragon_Standard_Attack = "dragon_standard_attack";
  static constexpr auto Dragon_Standard_Death = "dragon_standard_death";

  // Board and battle
  static constexpr auto Game_StoneDestroyed = "Destroy";
  // Serves by itself and as the stem of the coloured names further down: "Tap" and "Blue" give
  // "Tap Blue".
  static constexpr auto Game_StoneTapped = "Tap";
  static constexpr auto Game_StoneSelected = "Select";
  static constexpr auto Game_StoneDeselected = "Deselect";
  static constexpr auto Game_StoneSpecialLand = "Special Stone Land";
  // Written as one word, which its coloured forms keep, as in "FlyIn Blue".
  static constexpr auto Game_AmmoStacked = "FlyIn";
  static constexpr auto Game_ProjectileShot = "Fire";
  static constexpr auto Game_ProjectileHit = "Hit";
  static constexpr auto Game_ProjectileCrit = "Crit";
  /// A format: fill in the colour's word.
  static constexpr auto Game_SpecialAbility = "Special Ability {0}";
  // Complete as it stands. The entry above is not: filled with "Blue" it becomes "Special Ability
  // Blue", and the lookup would take an unfilled {0} literally.
  static constexpr auto Game_SpecialDeselect = "Special Deselect";
  static constexpr auto Game_ConverterStone = "Special Convert Stone";
  static constexpr auto Game_StunStone = "Special Stun";
  static constexpr auto Game_Bomb_Around = "Special Bomb Around";
  static constexpr auto Game_Bomb_Horizontal = "Special Bomb Horizontal";
  static constexpr auto Game_Bomb_Vertical = "Special Bomb Vertical";
  static constexpr auto Game_Combo_Epic = "Combo Epic";
  static constexpr auto Game_Combo_Legendary = "Combo Legendary";
  static constexpr auto Game_WallBreak = "Wall Break";
  static constexpr auto Game_BoxBreak = "Box Break";
  static constexpr auto Game_BoxBreak_Metal = "Metal Box Break";
  static constexpr auto Game_BoxBreak_Egg = "Egg Break";

  // Colour variants, as `Utils::GetColoredSound` forms them; orange is spelt "Turqoise" there
  static constexpr auto Game_StoneDestroyed_Blue = "Destroy Blue";
  // Must stay equal to the plain name, a space and the colour's word. If a stem such as "Tap"
  // changes, its coloured forms have to change with it.
  static constexpr auto Game_StoneTapped_Blue = "Tap Blue";
  static constexpr auto Game_StoneSelected_Blue = "Select Blue";
  static constexpr auto Game_StoneDeselected_Blue = "Deselect Blue";
  static constexpr auto Game_AmmoStacked_Blue = "FlyIn Blue";
  static constexpr auto Game_ProjectileShot_Blue = "Fire Blue";
  static constexpr auto Game_ProjectileHit_Blue = "Hit Blue";
  static constexpr auto Game_ProjectileCrit_Blue = "Crit Blue";
  // Each coloured name is looked up as it is. One without an entry stays silent and does not fall
  // back to the plain "Destroy".
  static constexpr auto Game_StoneDestroyed_Green = "Destroy Green";
  static constexpr auto Game_StoneTapped_Green = "Tap Green";
  static constexpr auto Game_StoneSelected_Green = "Select Green";
  static constexpr auto Game_StoneDeselected_Green = "Deselect Green";
  static constexpr auto Game_AmmoStacked_Green = "FlyIn Green";
  static constexpr auto Game_ProjectileShot_Green = "Fire Green";
  static constexpr auto Game_ProjectileHit_Green = "Hit Green";
  static constexpr auto Game_ProjectileCrit_Green = "Crit Green";
  static constexpr auto Game_StoneDestroyed_Red = "Destroy Red";
  static constexpr auto Game_StoneTapped_Red = "Tap Red";
  static constexpr auto Game_StoneSelected_Red = "Select Red";
  static constexpr auto Game_StoneDeselected_Red = "Deselect Red";
  static constexpr auto Game_AmmoStacked_Red = "FlyIn Red";
  static constexpr auto Game_ProjectileShot_Red = "Fire Red";
  static constexpr auto Game_ProjectileHit_Red = "Hit Red";
  static constexpr auto Game_ProjectileCrit_Red = "Crit Red";
  static constexpr auto Game_StoneDestroyed_Yellow = "Destroy Yellow";
  static constexpr auto Game_StoneTapped_Yellow = "Tap Yellow";
  static constexpr auto Game_StoneSelected_Yellow = "Select Yellow";
  static constexpr auto Game_StoneDeselected_Yellow = "Deselect Yellow";
  static constexpr auto Game_AmmoStacked_Yellow = "FlyIn Yellow";
  static constexpr auto Game_ProjectileShot_Yellow = "Fire Yellow";
  static constexpr auto Game_ProjectileHit_Yellow = "Hit Yellow";
  static constexpr auto Game_ProjectileCrit_Yellow = "Crit Yellow";
  static constexpr auto Game_StoneDestroyed_Purple = "Destroy Purple";
  static constexpr auto Game_StoneTapped_Purple = "Tap Purple";
  static constexpr auto Game_StoneSelected_Purple = "Select Purple";
  static constexpr auto Game_StoneDeselected_Purple = "Deselect Purple";
  static constexpr auto Game_AmmoStacked_Purple = "FlyIn Purple";
  static constexpr auto Game_ProjectileShot_Purple = "Fire Purple";
  static constexpr auto Game_ProjectileHit_Purple = "Hit Purple";
  static constexpr auto Game_ProjectileCrit_Purple = "Crit Purple";
  // The spelling is part of the key. Correcting it here alone would part these constants from the
  // names that are formed at run time.
  static constexpr auto Game_StoneDestroyed_Orange = "Destroy Turqoise";
  static constexpr auto Game_StoneSelected_Orange = "Select Turqoise";
  static constexpr auto Game_StoneDeselected_Orange = "Deselect Turqoise";
  static constexpr auto Game_AmmoStacked_Orange = "FlyIn Turqoise";
  static constexpr auto Game_ProjectileShot_Orange = "Fire Turqoise";
  static constexpr auto Game_ProjectileHit_Orange = "Hit Turqoise";
  static constexpr auto Game_ProjectileCrit_Orange = "Crit Turqoise";

  // Turns, waves and level end
  static constexpr auto Game_TurnBegan = "Turn Began";
  static constexpr auto Game_TurnEnded = "Turn Ended";
  static constexpr auto Game_Start = "Game Start";
  static constexpr auto Game_Quit = "Game Quit";
  static constexpr auto Game_Wave_Clear = "Wave Clear";
  static constexpr auto Game_Wave_Next = "Wave Next";
  static constexpr auto Game_Key_Earned = "Key Earned";
  static constexpr auto Game_Coin_Earned = "Coin Earned";
  // Distinct from "Background Lose" and "Background Win" at the end of the list, which are
  // separate keys.
  static constexpr auto Game_Round_Lost = "Round Lost";
  static constexpr auto Game_Round_Won = "Round Won";

  // Other effects
  static constexpr auto Connection_Small = "Finish Connection Small";
  // The three sizes are unrelated keys to the player of sounds; the caller picks the size.
  static constexpr auto Connection_Medium = "Finish Connection Medium";
  static constexpr auto Connection_Large = "Finish Connection Large";
  static constexpr auto Popup_Open = "Popup Open";
  static constexpr auto Popup_Close = "Popup Close";
  static constexpr auto Alert_Open = "Alert Open";
  // Mind the word order: this is "Select Special", while its counterpart among the board's names
  // is "Special Deselect".
  static constexpr auto Select_Special = "Select Special";
  // Each effect needs an idle source among the pool's 24, so ticks that follow one another faster
  // than they end can use it up, and further ones are dropped.
  static constexpr auto Counter_Tick = "Counter Tick";
  static constexpr auto Card_Tick = "Card Tick";
  static constexpr auto XP_Tick = "XP Tick";
  static constexpr auto Stat_Tick = "Stat Tick";
  static constexpr auto Hint = "Hint";
  static constexpr auto Shuffle = "Shuffle";
  static constexpr auto Card_Obtained = "Card Obtained";
  static constexpr auto Game_StoneBroken = "Stone Broken";
  // Reads like a coloured form of "Deselect", but "Gem" is no colour; it is a key of its own.
  static constexpr auto Game_UnselectOne = "Deselect Gem";

  // Music
  static constexpr auto BG_Menu = "Background Menu";
  // The prefix does not make it music. The entry's Type does, and an entry that leaves it out
  // counts as an effect, which neither fades nor returns its clip.
  static constexpr auto BG_Ingame = "Background Ingame";
  static constexpr auto BG_Boss = "Background Ingame Boss";
  // Nothing in Sound queues one track after another, so the caller has to start the music that
  // follows an intro.
  static constexpr auto BG_Boss_Intro = "Background Ingame Boss Intro";
  static constexpr auto BG_Win = "Background Win";
  static constexpr auto BG_Lose = "Background Lose";
  static constexpr auto BG_Win_Intro = "Background Win Intro";
  static constexpr auto BG_Lose_Intro = "Background Lose Intro";
};

}  // namespace game
