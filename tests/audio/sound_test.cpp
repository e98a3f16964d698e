/*
 * Drives Sound as the game does, by name, and reads the result from the audio sources beneath its
 * object. Effects take sources named fx1, fx2 and so on, while music alternates between bg1 and
 * bg2, which is what makes a cross-fade possible. Most checks look at which clips are playing, so
 * the time that passes between calls matters as much as the calls.
 */
#include "flow/sound.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "flow/sound_settings.h"
#include "foundation/text/game_prefs.h"
#include "support/support.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public testing::Test {
 protected:
  // Dereferences both lookups unchecked, so the name must be that of an existing child with a
  // source.
  engine::AudioSource& Source(std::string_view name) { return *sound.Host().Find(name)->Get<engine::AudioSource>(); }

  /// The clips that sound now, music first.
  std::vector<std::string> Playing() {
    std::vector<std::string> clips;
    for (const auto& source : sound.Host().GetAllInChildren<engine::AudioSource>()) {
      if (source->IsPlaying()) clips.push_back(source->Clip()->Name());
    }
    return clips;
  }

  Sound& sound = engine::Object::Create("Sound").Add<Sound>();
};

TEST_F(SoundTest, EffectsShareAPoolAndUnknownNamesAreSilent) {
  const test::LogCapture log;
  sound.Play("");
  sound.Play("button down");
  sound.PlaySequence("nothing", 0);
  sound.PlaySequence(Sound::UI_Flying_Gold, -2);
  EXPECT_THAT(log.entries, IsEmpty());
  // The log is checked before this call, so music asked for as a sequence is held only to silence.
  sound.PlaySequence(Sound::BG_Menu, 0);
  EXPECT_THAT(Playing(), IsEmpty());

  for (int i = 0; i < 24; ++i) EXPECT_FALSE(sound.Play(Sound::UI_ButtonDown));
  // All 24 sources are busy, so this hint is dropped and cuts nothing off. After a second they are
  // free again.
  sound.Play(Sound::Hint);
  EXPECT_EQ(Playing(), std::vector<std::string>(24, "button-down"));
  test::Wait(1);
  sound.Play(Sound::Hint);
  EXPECT_THAT(Playing(), ElementsAre("hint"));
}

TEST_F(SoundTest, ASequenceStaysOnItsLastClipUntilReset) {
  const char* name = "Special Ability Red";
  for (int i = 0; i < 6; ++i) sound.PlaySequence(name, Sound::NextInSequence);
  sound.ResetSequence(name);
  // Six steps give 1, 2, 3, 4, 5, 5. After the reset, index 70 is held to the last clip, 5, and
  // does not move the sequence on, so the next step gives 1.
  sound.PlaySequence(name, 70);
  sound.PlaySequence(name, Sound::NextInSequence);
  std::string steps;
  for (const std::string& clip : Playing()) steps += clip.back();
  EXPECT_EQ(steps, "12345551");
}

TEST_F(SoundTest, MusicCrossFadesAndALoopResumes) {
  sound.Play(Sound::BG_Menu, true);
  test::Wait(5);
  EXPECT_EQ(sound.Play(Sound::BG_Win_Intro, true), engine::AudioClip::Find("win-intro"));
  test::Wait(0.2f);
  // The two volumes add up to 1 throughout the fade, and 0.2 seconds in they have nearly met.
  EXPECT_NEAR(Source("bg1").Volume(), 0.53, 0.01);
  EXPECT_NEAR(Source("bg2").Volume(), 0.47, 0.01);
  test::Wait(0.3f);
  EXPECT_THAT(Playing(), ElementsAre("win-intro"));
  EXPECT_EQ(Source("bg2").Volume(), 1);

  sound.Play(Sound::BG_Menu, false);
  EXPECT_THAT(Playing(), ElementsAre("menu"));
  // The menu had played for 5 seconds when the fade began. It resumes from there, without the time
  // spent fading out.
  EXPECT_NEAR(Source("bg1").Position(), 5, 0.01);
}

TEST_F(SoundTest, ThePlayersSwitchesSetTheVolumes) {
  GamePrefs::SetSoundEnabled(false);
  GamePrefs::SetMusicEnabled(false);
  sound.Play(Sound::UI_ChestOpened);
  sound.Play(Sound::BG_Menu, false);
  EXPECT_EQ(Source("bg1").Volume(), 0);
  sound.Play(Sound::BG_Ingame, true);
  test::Wait(0.5f);
  EXPECT_EQ(Source("bg2").Volume(), 0);

  sound.SetFXVolume(1);
  sound.SetBGVolume(1);
  sound.Play(Sound::UI_ChestOpened);
  // The effect already sounding on fx1 keeps the volume it started with, and only the next one
  // takes the new volume. Music follows at once.
  EXPECT_EQ(Source("fx1").Volume(), 0);
  EXPECT_EQ(Source("fx2").Volume(), 1);
  EXPECT_EQ(Source("bg2").Volume(), 1);
}

TEST(SoundSettings, GiveEveryMonsterAVoice) {
  constexpr std::string_view Suffix = "SkeletonData";
  for (const auto& [name, skeleton] : engine::Content::Section("skeletons").All()) {
    if (skeleton.Where().find("/monsters/") == std::string::npos) continue;
    // Cuts the suffix by its length alone, so what remains is the prefix that the sound names
    // share.
    const std::string stem = name.substr(0, name.size() - Suffix.size());
    for (const char* act : {"appear", "attack", "death"})
      EXPECT_TRUE(SoundSettings::Get().HasSound(stem + act)) << name;
  }
}

}  // namespace
}  // namespace game
