#pragma once

#include "engine/scene/component.h"

namespace game {

/// Counts sessions and playtime, and reports their milestones. It belongs on an object of its own in the first scene;
/// the first one to wake lasts for the run.
class GameAnalyticsTimer : public engine::Component {
 public:
  static engine::Ref<GameAnalyticsTimer> Instance() { return instance; }

  /// 0 unless this start began a new session.
  int TotalSessions() const { return totalSessions; }

  // In seconds
  static int GetCurrentSessionTime();
  int GetTotalPlaytime() const;
  int CurLevelTimer() const { return curLevelTimer; }
  void StartCurrentLevelTimer();

 private:
  void Awake() override;
  void CountSession();
  engine::Routine TrackPlaytime();
  engine::Routine TimeLevel();

  static inline engine::Ref<GameAnalyticsTimer> instance;

  int totalSessions = 0;
  /// Of earlier runs.
  float totalSessionsTime = 0;
  int curLevelTimer = 0;
  engine::RoutineHandle levelTiming;
};

}  // namespace game
