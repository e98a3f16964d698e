#include "battle/quests/quest_notifier.h"

namespace game {

ENGINE_COMPONENT(QuestNotifier);  // SEAM

}  // namespace game
