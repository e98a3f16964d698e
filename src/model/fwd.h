/*
 * Declares the model's types by name, so that headers can refer to them without including each
 * other's definitions. Code that reaches into their members has to include the full header.
 */
#pragma once

#include "model/shared.h"

namespace game::model {

class Analytics;
class Acm;
class Booster;
class DailyEvent;
class DailyLogin;
class FreePouch;
class GameEvent;
class Hero;
class HeroEquip;
class Island;
class Item;
class KeyChest;
class Level;
class Mining;
class Model;
class Monster;
class Player;
class PlayerManager;
class Quest;
class Reward;
class SpinWheel;
class StoreOffer;
class Team;
class TimeChest;
class TimeStamp;
class TutorialProgress;
struct CardPick;
struct ChestOpenResult;

}  // namespace game::model
