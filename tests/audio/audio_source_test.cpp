/*
 * Checks the timing and the output of AudioSource, first against the clock alone and then against
 * what a loopback output mixes. Without a device the test can only ask the source for its state
 * and position. With the loopback, test::Record steps frames and collects samples, which are then
 * compared in decibels, semitones or likeness.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "measure.h"
#include "support/support.h"

namespace {

using namespace engine;

AudioSource& SourceOf(std::string_view clip) {
  auto& source = Object::Create("source").Add<AudioSource>();
  source.SetClip(AudioClip::Find(clip));
  return source;
}

TEST(AudioSource, FollowsTheUnscaledClockWhenThereIsNoDevice) {
  setenv("ALSOFT_DRIVERS", "none", 1);
  const test::LogCapture log;
  const AudioOutput output;
  EXPECT_EQ(log.entries.size(), 1u);
  EXPECT_FALSE(AudioOutput::Current());

  Time::SetScale(10);
  AudioSource& source = SourceOf("win");
  source.SetPosition(10);
  source.PlayDelayed(1);
  test::Wait(0.5f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Position(), 10);
  // One second of delay and one of sound put the position at 11, then two seconds at pitch 2 add
  // 4, which makes 15. The time scale of 10 plays no part.
  test::Wait(1.5f);
  source.SetPitch(2);
  test::Wait(2);
  EXPECT_NEAR(source.Position(), 15, 0.01);
  test::Wait(1);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "looping does not revive what has ended";
  source.Play();
  // Nine seconds at pitch 2 cover 18 seconds of a clip of about 16, so the loop has come round to
  // 2.
  test::Wait(9);
  EXPECT_NEAR(source.Position(), 2, 0.01);
  source.Host().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, IsHeardWithItsDelayVolumeAndPitch) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  AudioSource& source = SourceOf("select-blue-8");
  source.SetVolume(7);
  EXPECT_EQ(source.Volume(), 1);
  source.PlayDelayed(0.49f);
  EXPECT_LT(test::Peak(test::Record(output, 0.5f)), -90);
  const std::vector<float> plain = test::Record(output, 1);
  EXPECT_NEAR(test::Loudness(plain), test::Loudness(test::Decode(*source.Clip())), 6);

  // Half the amplitude is 20 * log10(0.5), about 6 dB less, and double the pitch is an octave, 12
  // semitones.
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_NEAR(test::Loudness(test::Record(output, 1)), test::Loudness(plain) - 6, 0.5);
  source.SetPitch(2);
  source.Play();
  EXPECT_NEAR(test::Pitch(test::Record(output, 1)), test::Pitch(plain) + 12, 0.3);
}

TEST(AudioSource, StreamsMusicFromItsPositionAcrossTheJoinAndAfterAStall) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  AudioSource& source = SourceOf("win");
  const std::vector<float> music = test::Decode(*source.Clip());
  source.SetLoop(true);
  source.SetPosition(source.Clip()->Length() - 3);
  source.Play();
  EXPECT_GT(test::Likeness(test::Record(output, 3), std::span(music).last(3 * test::Rate)), 0.99);
  EXPECT_GT(test::Likeness(test::Record(output, 3), music), 0.99);

  // Listening directly steps no frames, so the stream stalls, and the music must be back once
  // Record steps them again.
  output.Listen(5);
  EXPECT_GT(test::Level(test::Record(output, 1)), -35);
  source.Stop();
  output.Listen(0.1);
  EXPECT_LT(test::Peak(test::Record(output, 0.5f)), -90);
}

}  // namespace
