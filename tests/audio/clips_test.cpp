/*
 * Holds the baked clips to the sound settings that name them, by decoding each clip and measuring
 * its samples. The settings supply the list of clips and the flags that tell music, loops and
 * sequences apart, so a newly configured sound is tested without a change here. The last test
 * instead names its clips, because it checks fixed lengths.
 */
#include <cmath>

#include "engine/assets/content.h"
#include "measure.h"
#include "support/support.h"

namespace {

using engine::AudioClip;
using engine::Content;
using engine::Data;

std::span<const Data> Settings() { return Content::Document("settings/sound")["_sounds"].Items(); }

bool IsSet(const Data& setting, std::string_view flag) { return setting[flag] && setting[flag].Bool(); }

AudioClip FirstClip(const Data& setting) { return AudioClip::FromData(setting["Sounds"].Items().front()); }

TEST(Clips, AreWholeLevelledAndUnclipped) {
  std::map<std::string, bool> isMusic;
  for (const Data& setting : Settings()) {
    // A clip shared by several sounds counts once, and the last sound that names it decides
    // whether it is music. A setting with a Type is music.
    for (const Data& clip : setting["Sounds"].Items()) isMusic[AudioClip::FromData(clip).Name()] = setting.Has("Type");
  }
  EXPECT_EQ(isMusic.size(), Content::Section("sounds").All().size()) << "a clip is baked that no sound plays";

  for (const auto& [name, music] : isMusic) {
    SCOPED_TRACE(name);
    const AudioClip clip = *AudioClip::Find(name);
    const std::vector<float> sound = test::Decode(clip);
    EXPECT_NEAR(static_cast<double>(sound.size()) / test::Rate, clip.Length(), 0.001);
    EXPECT_LT(test::Peak(sound), -1);
    EXPECT_NEAR(test::Loudness(sound), music ? -20 : -18, 4);
    // Only effects must start within a twelfth of a second, 3675 samples, and die away by their
    // last 20 samples.
    if (music) continue;
    EXPECT_GT(test::Peak(std::span(sound).first(test::Rate / 12)), -36) << "starts late";
    EXPECT_LT(test::Peak(std::span(sound).last(20)), -45) << "ends with a click";
  }
}

TEST(Clips, OfASequenceRiseStepByStep) {
  int sequences = 0;
  for (const Data& setting : Settings()) {
    // An ability is a flourish of several notes, with no one pitch.
    if (!IsSet(setting, "Sequence") || setting["Name"].Text().starts_with("Special Ability")) continue;
    ++sequences;
    std::optional<double> previous;
    for (const Data& clip : setting["Sounds"].Items()) {
      const double pitch = test::Pitch(test::Decode(AudioClip::FromData(clip)));
      // Each step may rise by 0.5 to 2.5 semitones, so a repeated or falling note fails.
      if (previous) EXPECT_NEAR(pitch - *previous, 1.5, 1) << clip.Text();
      previous = pitch;
    }
  }
  EXPECT_GT(sequences, 12);
}

TEST(Music, LoopsJoinWithoutAClickOrAGap) {
  for (const Data& setting : Settings()) {
    if (!IsSet(setting, "Loop")) continue;
    SCOPED_TRACE(setting["Name"].Text());
    const std::vector<float> sound = test::Decode(FirstClip(setting));
    const auto ending = std::span(sound).last(test::Rate / 10);
    float steepest = 0;
    for (std::size_t i = 1; i < ending.size(); ++i) steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    // At the join the last sample is followed by the first. That jump may be no larger than the
    // steepest step between neighbours in the last tenth of a second, or it would be heard as a
    // click.
    EXPECT_LE(std::abs(sound.front() - sound.back()), steepest);
    EXPECT_GT(test::Level(ending), test::Level(sound) - 15);
  }
}

TEST(Music, HasTheLengthsThatTheBattleCountsOn) {
  for (const char* loop : {"menu", "battle", "boss"}) EXPECT_GE(AudioClip::Find(loop)->Length(), 45) << loop;
  EXPECT_NEAR(AudioClip::Find("boss-intro")->Length(), 1.54, 0.3);

  constexpr double CutBeforeEnd = 2.23;
  for (const char* intro : {"win-intro", "lose-intro"}) {
    const AudioClip clip = *AudioClip::Find(intro);
    // The span below takes the last 2.23 seconds, and asking for more samples than the clip has
    // would be undefined, so a short clip must end the test here.
    ASSERT_GT(clip.Length(), 3) << intro;
    const std::vector<float> sound = test::Decode(clip);
    const auto neverHeard = std::span(sound).last(static_cast<std::size_t>(CutBeforeEnd * test::Rate));
    EXPECT_LT(test::Loudness(neverHeard), test::Loudness(sound) - 15) << intro;
  }
}

}  // namespace
