/*
 * Signs the player in to the games service and uploads achievement progress. Each achievement has
 * a record in the player's data: it is marked as uploading before it is sent, and the mark goes
 * only when the service confirms. Records still marked are sent again after a successful sign-in,
 * so a failed upload is not lost.
 */
#include "services/social/social_manager.h"

#include "engine/scene/application.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "platform/build_info.h"
#include "services/social/achievement.h"

namespace game {

using model::Acm;

ENGINE_COMPONENT(SocialManager);

void SocialManager::Awake() {
  Log::d("SocialManager Created");
  playGames = &platform::GamesService::Get();
  playGames->Initialize({.savedGames = true});
  playGames->SetDebugLogEnabled(platform::IsDebugBuild());
  playGames->Activate();
}

bool SocialManager::IsSignedIn() const {
  // The pointer is null until Awake has run; that counts as signed out.
  const bool authenticated = playGames && playGames->IsAuthenticated();
  Log::d("Authenticated: %@", authenticated);
  Log::d("Games-service client exists: %@", playGames != nullptr);
  return authenticated;
}

void SocialManager::SignIn(platform::SignIn request, Done cb) {
  Log::d("SocialManager::Authenticate");
  // Here `cb` runs before SignIn returns; otherwise it runs when the service answers.
  if (IsSignedIn()) return cb(true);
  // Set before the request, because the sign-in screen may pause the game at once.
  GameManager::pausedMinimize = true;
  Log::d("Start social authentication ...");
  const auto answered = [this, cb](bool success, const std::string& error) {
    // A sign-in that showed no screen is followed by no resume, and must not excuse the next real pause.
    if (!engine::Application::IsPaused()) GameManager::pausedMinimize = false;
    if (success) {
      Log::i("Social Authentication Successful!");
      // Comes before `cb`, so the leftover uploads are already on their way when the caller hears
      // of the sign-in.
      UpdateAllAchievements();
    } else {
      Log::w("Social Authentication failed ...");
      Log::w("Error: %@", error);
    }
    cb(success);
  };
  platform::GamesService::Get().Authenticate(request, {this, answered});
}

void SocialManager::SignOut() {
  Log::d("SocialManager::SignOut");
  // Noted and saved first, and even when no session is open, so that the player's choice outlasts
  // this run.
  GameManager::Player()->WasSignedIn = false;
  GameManager::PlayerManager()->Save();
  if (IsSignedIn()) playGames->SignOut();
}

void SocialManager::UpdateAchievement(const std::string& id, double progress) {
  Log::d("SocialManager::UpdateAchievement");
  if (!IsSignedIn()) return Log::d("Failed updating achievement %s: Not authenticated", id);

  model::Shared<Acm> record = GameManager::PlayerManager()->GetAchievement(id);
  // Stores the new record in the player's data and keeps the same shared record here, so the
  // changes below reach both.
  if (!record) record = GameManager::Player()->Achievements[id] = model::Make<Acm>(id);
  // A completed achievement is final: later progress neither changes its record nor is sent.
  if (HasAny(record->flags, Acm::Flags::Completed)) return;
  // Marked before sending, so that the record can be found again if the answer is a failure or
  // never comes.
  record->flags |= Acm::Flags::Uploading;
  record->progress = progress;
  Report(record, false);
}

void SocialManager::UpdateAllAchievements() {
  if (!IsSignedIn() || !GameManager::Player()) return;
  for (const auto& [id, record] : GameManager::Player()->Achievements) {
    // Sends only records whose one flag is Uploading, which leaves out completed ones.
    if (record && record->flags == Acm::Flags::Uploading) Report(record, true);
  }
}

void SocialManager::Report(const model::Shared<Acm>& record, bool isRetry) {
  const auto answered = [record, isRetry, reported = record->progress](bool success) {
    // The Uploading flag stays set, so the next UpdateAllAchievements tries again. A failed retry
    // is logged more quietly than a first failure.
    if (!success) {
      constexpr std::string_view Failure = "Failed uploading achievement %s";
      return isRetry ? Log::d(Failure, record->id) : Log::w(Failure, record->id);
    }
    record->flags &= ~Acm::Flags::Uploading;
    // With MasterOfAllProgress, 71 levels give 99.4 and leave the achievement open; 72 would give
    // 100.8, are capped to 100 and complete it.
    if ((isRetry ? record->progress : reported) == Achievement::Complete) record->flags |= Acm::Flags::Completed;
    Log::d("Uploaded achievement %s (%@)", record->id, record->progress);
  };
  playGames->ReportProgress(record->id, record->progress, {this, answered});
}

}  // namespace game
