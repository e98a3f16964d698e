/*
 * Gathers removal requests and runs them as one sorted sequence at a time. ProcessFrame hands the
 * collected requests to the best sorter and starts a routine that calls ExecRemove on each stone;
 * requests made meanwhile wait for the next sequence.
 */
#include "board/objects/stone_remover.h"

#include <algorithm>
#include <tuple>

#include "board/objects/stone.h"

namespace game {

using namespace engine;

std::optional<StoneRemoveSequence> DefaultStoneRemoveSorter::Sort(const StoneRemoveSequence& seq) const {
  StoneRemoveSequence sorted = seq;
  // Chain position decides first, then Immediately or Selected before the rest, then specials;
  // equal entries keep their request order.
  std::ranges::stable_sort(sorted, {}, [](const StoneRemoval& entry) {
    const BOFlags flags = entry.IsValid() ? entry.stone->Flags() : BOFlags::None;
    return std::tuple(entry.selectedIndex, RMFlagsOrder(entry.flags), StoneSpecialOrder(flags));
  });
  int highest = 0;
  for (StoneRemoveSeqEntry& entry : sorted) {
    // Only a new highest position waits: positions 0, 1, 1, 2 get delays 0, 0.05, 0, 0.05.
    entry.delay = entry.selectedIndex > highest ? SEQ_DELAY : 0;
    highest = std::max(highest, entry.selectedIndex);
  }
  return sorted;
}

void StoneRemover::EnqueueRemove(const StoneRemoval& removal) {
  if (removal.IsValid()) removeSequence.push_back({removal});
}

void StoneRemover::AddSorter(const Ref<IStoneRemoveSorter>& sorter) {
  if (sorter && std::ranges::find(sorters, sorter) == sorters.end()) sorters.push_back(sorter);
}

void StoneRemover::ProcessFrame(Component& host) {
  if (removeSequence.empty() || running.IsRunning()) return;
  StoneRemoveSequence sorted = MainSorter().Sort(removeSequence).value_or(removeSequence);
  removeSequence.clear();
  // Offered sorters are dropped even if they were not chosen.
  sorters.clear();
  running = host.StartRoutine(Execute(std::move(sorted)));
}

const IStoneRemoveSorter& StoneRemover::MainSorter() const {
  const IStoneRemoveSorter* best = nullptr;
  for (const auto& sorter : sorters) {
    // The comparison is strict, so on equal priority the sorter offered first wins.
    if (sorter && sorter->Priority() > (best ? best->Priority() : -1)) best = sorter.Get();
  }
  return best ? *best : defaultSorter;
}

Routine StoneRemover::Execute(StoneRemoveSequence sortedSequence) {
  for (const StoneRemoveSeqEntry& entry : sortedSequence) {
    if (entry.IsValid() && entry.delay > 0) co_await NextFrame();
    // A stone can go in the frame that is waited for, and then there is nothing left to remove.
    if (entry.IsValid()) entry.stone->ExecRemove(entry.flags);
  }
}

}  // namespace game
