#pragma once

#include <optional>
#include <vector>

#include "board/objects/object_flags.h"
#include "engine/scene/component.h"

namespace game {

class Stone;

struct StoneRemoval {
  bool IsValid() const { return static_cast<bool>(stone); }

  engine::Ref<Stone> stone;
  RMFlags flags = RMFlags::None;
  int selectedIndex = -1;
};

struct StoneRemoveSeqEntry : StoneRemoval {
  /// Any delay is one frame.
  float delay = 0;
};

using StoneRemoveSequence = std::vector<StoneRemoveSeqEntry>;

class IStoneRemoveSorter {
 public:
  virtual ~IStoneRemoveSorter() = default;

  /// The highest wins; a negative one never does.
  virtual int Priority() const = 0;
  /// The entries in order and with their delays; nothing leaves them as they were asked for.
  virtual std::optional<StoneRemoveSequence> Sort(const StoneRemoveSequence& seq) const = 0;
};

/// Chain order, a place of the chain to a frame; what a special hits goes with it.
class DefaultStoneRemoveSorter : public IStoneRemoveSorter {
 public:
  static constexpr float SEQ_DELAY = 0.05f;

  // Keys: 0 is earlier
  static int RMFlagsOrder(RMFlags flags) { return HasAny(flags, RMFlags::Immediately | RMFlags::Selected) ? 0 : 1; }
  static int StoneSelectedOrder(BOFlags1 flags) { return HasAny(flags, BOFlags1::SelectedByTouch) ? 0 : 1; }
  static int StoneSpecialOrder(BOFlags flags) { return HasAny(flags, BOFlags::Special) ? 0 : 1; }

  int Priority() const override { return 0; }
  std::optional<StoneRemoveSequence> Sort(const StoneRemoveSequence& seq) const override;
};

/// Collects requests to remove stones, and carries them out in order over the following frames.
class StoneRemover {
 public:
  void EnqueueRemove(const StoneRemoval& removal);
  /// Offers a sorter for the next sequence only.
  void AddSorter(const engine::Ref<IStoneRemoveSorter>& sorter);
  /// Starts on what was collected, unless a sequence still runs.
  void ProcessFrame(engine::Component& host);

 private:
  const IStoneRemoveSorter& MainSorter() const;
  static engine::Routine Execute(StoneRemoveSequence sortedSequence);

  StoneRemoveSequence removeSequence;
  std::vector<engine::Ref<IStoneRemoveSorter>> sorters;
  DefaultStoneRemoveSorter defaultSorter;
  engine::RoutineHandle running;
};

}  // namespace game
