/*
 * Turns authored content into quest definitions. A table maps each kind's name to a maker;
 * ReadNamed picks the maker, creates the object and lets its Bind fill in the parameters. Read
 * does this afresh for every entry of a level, while Load looks up a named entry under "quests"
 * and keeps the result for the rest of the run. A new kind must be added to the table before
 * content can name it.
 */
#include "battle/quests/quest_definition.h"

#include <functional>
#include <map>

#include "battle/quests/island_quests.h"
#include "battle/quests/level_quests.h"
#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

using Maker = std::function<std::shared_ptr<QuestDefinition>()>;

template <class Kind>
Maker MakerOf() {
  return [] { return std::make_shared<Kind>(); };
}

/// Every kind, by the name that content gives it.
const std::map<std::string, Maker, std::less<>>& Kinds() {
  static const std::map<std::string, Maker, std::less<>> kinds{
      {"CompleteLevelQuest", MakerOf<CompleteLevelQuest>()},
      {"DestroyAllTypeQuest", MakerOf<DestroyAllTypeQuest>()},
      {"DestroyStoneColorQuest", MakerOf<DestroyStoneColorQuest>()},
      {"DestroyStoneTypeQuest", MakerOf<DestroyStoneTypeQuest>()},
      {"GetNeverHitQuest", MakerOf<GetNeverHitQuest>()},
      {"HeroInTeamQuest", MakerOf<HeroInTeamQuest>()},
      {"KillLastEnemyStoneColorQuest", MakerOf<KillLastEnemyStoneColorQuest>()},
      {"KillLastEnemyStoneTypeQuest", MakerOf<KillLastEnemyStoneTypeQuest>()},
      {"LimitStoneColorQuest", MakerOf<LimitStoneColorQuest>()},
      {"LimitStoneTypeQuest", MakerOf<LimitStoneTypeQuest>()},
      {"MoveLengthQuest", MakerOf<MoveLengthQuest>()},
      {"NeverDieQuest", MakerOf<NeverDieQuest>()},
      {"NeverUseStoneColorQuest", MakerOf<NeverUseStoneColorQuest>()},
      {"NeverUseStoneTypeQuest", MakerOf<NeverUseStoneTypeQuest>()},
      {"RequireStoneColorQuest", MakerOf<RequireStoneColorQuest>()},
      {"RequireStoneTypeQuest", MakerOf<RequireStoneTypeQuest>()},
      {"TurnDamageQuest", MakerOf<TurnDamageQuest>()},
      {"WinInTurnsQuest", MakerOf<WinInTurnsQuest>()},
      {"StarQuest", MakerOf<StarQuest>()},
      {"DefeatEnemyQuest", MakerOf<DefeatEnemyQuest>()},
  };
  return kinds;
}

/// An empty `name` takes the kind's.
std::shared_ptr<QuestDefinition> ReadNamed(const engine::Data& data, const std::string& name) {
  const bool bare = data.IsScalar();
  // The code below relies on Fail throwing: it takes the first member of the map, and later uses
  // the maker found, without checking again.
  if (!bare && (!data.IsMap() || data.Members().size() != 1))
    data.Fail("a quest is the name of its kind, alone or with its parameters");
  const std::string& kind = bare ? data.Text() : data.Members().front().key;
  const auto maker = Kinds().find(kind);
  if (maker == Kinds().end()) data.Fail("'" + kind + "' is no kind of quest");

  const auto quest = maker->second();
  // Set before the parameters are read, so that messages raised while reading can name the quest.
  quest->name = name.empty() ? kind : name;
  const engine::Data parameters = bare ? engine::Data() : data.Members().front().value;
  // A bare name, or a kind with no value, is read as an empty map. Required parameters are thus
  // still checked, and the origin is kept for messages.
  engine::Fields::Of(*quest).Read(parameters ? parameters : engine::Data::Map({}, data.Origin()));
  return quest;
}

}  // namespace

void QuestDefinition::Bind(engine::Fields& fields) {
  fields("Type", Type);
  fields("DescriptionKey", DescriptionKey);
  fields("Reward", Reward);
}

std::shared_ptr<const QuestDefinition> QuestDefinition::Read(const engine::Data& data) { return ReadNamed(data, ""); }

std::shared_ptr<const QuestDefinition> QuestDefinition::Load(const std::string& name) {
  // Every island record of a run shares its definitions.
  static std::map<std::string, std::shared_ptr<const QuestDefinition>, std::less<>> loaded;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
  const engine::Data entry = engine::Content::Entries("quests").Find(name);
  // A missing name is not remembered, so it is looked up again on the next call.
  if (!entry) return nullptr;
  // The right side is evaluated before the map is touched, so if reading throws, no null entry is
  // left behind to be returned later as known.
  return loaded[name] = ReadNamed(entry, name);
}

}  // namespace game
