/*
 * Recipes become levelled waveforms here. An effect is a mix of layers, where a layer may be a
 * part that is itself a mix; the finished mix is transposed for each step, put in the common room
 * and levelled. Music is a whole score, performed and then either wrapped into a loop or cut and
 * faded. Levelling comes last on both paths, since the work before it changes the level.
 */
#include "bake/audio/recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

using engine::Data;

/// The ear judges a short effect by its loudest moment, and music by a phrase.
struct Level {
  double window;
  double loudness;
};
constexpr Level EffectLevel{0.1, -18};
constexpr Level MusicLevel{1.5, -23};
/// Leaves room for the encoder's overshoot.
constexpr double PeakCeiling = -3;

// In seconds, about 88 frames: enough to keep a sound from starting or ending with a click.
constexpr double ShortestFade = 0.002;
constexpr double DefaultBeat = 0.1;
constexpr double MusicEndFade = 0.25;
// The recipe's own layers are at depth 0, and parts may go down to depth 8. The limit ends the
// recursion of a part that leads back to itself.
constexpr int DeepestNesting = 8;
/// Takes out rumble and fizz, and puts all effects in the same small room.
constexpr std::string_view EffectFinish = "highpass 35 lowpass 12000 reverb 30 60 45 0 8 -7";

// A key that is not listed here counts as a layer's source, so a new option has to be added, or
// layers that use it are refused.
constexpr std::array<std::string_view, 8> LayerOptions{"at", "gain", "up", "effects", "length", "beat", "rise", "fall"};

double NumberOr(const Data& node, double fallback) { return node ? node.Number() : fallback; }

// The smaller of two gains wins. At a loudness of -30 and a peak of -6, an effect wants 12 dB to
// reach -18, but gets the 3 dB that take its peak to -3.
void SetLevel(Waveform& waveform, Level level) {
  waveform.Amplify(std::min(level.loudness - waveform.Loudness(level.window), PeakCeiling - waveform.Peak()));
}

// `speed` changes pitch and duration together, and `rate` brings the result back to the common
// sample rate. 12 semitones give `speed 1200c`: an octave higher and half as long.
std::string Transposition(double semitones) {
  return fmt::format("speed {}c rate {}", semitones * 100, Waveform::Rate);
}

/// The one member of a layer that says what sounds.
const Data::Member& SourceOf(const Data& layer) {
  const auto isSource = [](const Data::Member& member) { return std::ranges::count(LayerOptions, member.key) == 0; };
  if (std::ranges::count_if(layer.Members(), isSource) != 1) {
    layer.Fail("a layer needs exactly one of 'use', 'synth', 'drums' or an instrument, and no unknown option");
  }
  return *std::ranges::find_if(layer.Members(), isSource);
}

// Mixes layers by recursion: Mix renders each layer, and Source calls Mix again for a part. All
// sources are mono, so Mix can add them sample by sample. It keeps references, so the studio and
// the kit must outlive it.
class LayerMixer {
 public:
  LayerMixer(const Studio& studio, const SoundKit& kit) : studio(studio), kit(kit) {}

  Waveform Mix(const Data& layers, int depth = 0) const {
    if (layers.Items().empty()) layers.Fail("expected at least one layer");
    if (depth > DeepestNesting) layers.Fail("this part uses itself");
    Waveform mix;
    for (const Data& layer : layers.Items()) mix.Add(Render(layer, depth), NumberOr(layer["at"], 0));
    return mix;
  }

 private:
  // The order matters: effects and transposition change the duration, so `length` is applied after
  // them, and `gain` comes last because it sets the final peak. A gain of -6 puts the peak at -6
  // dB, however loud the source was.
  Waveform Render(const Data& layer, int depth) const {
    Waveform sound = Source(layer, depth);
    std::string chain = layer["effects"] ? layer["effects"].Text() : "";
    if (const double up = NumberOr(layer["up"], 0); up != 0) chain += " " + Transposition(up);
    if (!chain.empty()) sound = studio.Process(std::move(sound), chain);
    if (const Data length = layer["length"]) {
      sound.SetLength(length.Number());
      sound.FadeOut(length.Number() / 2);
    }
    // Without this check, the next line would raise a silent layer's faint residue to full level.
    if (sound.Peak() < Silent) layer.Fail("this layer is silent");
    sound.Amplify(NumberOr(layer["gain"], 0) - sound.Peak());
    return sound;
  }

  Waveform Source(const Data& layer, int depth) const {
    const auto& [kind, value] = SourceOf(layer);
    if (kind == "use") {
      if (!kit.parts.Has(value.Text())) layer.Fail("unknown part '" + value.Text() + "'");
      // The part comes back as one sound, so the options of this layer apply to it as a whole.
      return Mix(kit.parts[value.Text()], depth + 1);
    }
    if (kind == "synth") return Synthesize(value.Text(), layer);
    if (kind == "drums") return Play("channel 10", value.Text(), layer);
    if (!kit.instruments.Has(kind)) layer.Fail("unknown instrument '" + kind + "'");
    return Play(fmt::format("program {}", kit.instruments[kind].Int()), value.Text(), layer);
  }

  Waveform Synthesize(std::string_view chain, const Data& layer) const {
    Waveform sound = studio.Synthesize(chain);
    const double rise = NumberOr(layer["rise"], ShortestFade);
    sound.FadeIn(rise);
    // By default the fall takes all the time after the rise: a sound of 0.3 s rises for 0.002 s
    // and falls for 0.298 s.
    sound.FadeOut(NumberOr(layer["fall"], sound.Length() - rise));
    return sound;
  }

  Waveform Play(std::string_view voice, std::string_view notes, const Data& layer) const {
    // `beat` is the length of an eighth note in seconds, so 0.1 gives 600 a minute. The tempo is
    // rounded to a whole number.
    const long beatsPerMinute = std::lround(60 / NumberOr(layer["beat"], DefaultBeat));
    // An accidental holds for its own note only, and the equal `beat` values stop notes from being
    // accented by their place in the bar.
    const std::string tune = fmt::format(
        "X:1\nM:none\nL:1/8\nQ:1/8={}\nK:C\n%%propagate-accidentals not\n%%MIDI beat 110 110 110 1\n%%MIDI {}\n{}\n",
        beatsPerMinute, voice, notes);
    return studio.Perform(tune, Studio::Room::DryMono);
  }

  static constexpr double Silent = -90;

  const Studio& studio;
  const SoundKit& kit;
};

Waveform Finish(const Studio& studio, const Waveform& mix, double semitones) {
  // Transposing comes before the reverb, so the room stays the same for all steps.
  Waveform effect = studio.Process(mix, fmt::format("{} {}", Transposition(semitones), EffectFinish));
  effect.FadeOut(ShortestFade);
  SetLevel(effect, EffectLevel);
  return effect;
}

}  // namespace

// A recipe is either a plain list of layers or a map with `layers`. The layers are mixed once, and
// each step transposes that same mix: steps of 0 and 3 give `name-1` as mixed and `name-2` three
// semitones higher.
std::vector<Clip> RenderEffect(const Studio& studio, const SoundKit& kit, const std::string& name, const Data& recipe) {
  if (recipe.IsMap()) recipe.AllowOnly({"layers", "steps"});
  const Waveform mix = LayerMixer(studio, kit).Mix(recipe.IsMap() ? recipe.Required("layers") : recipe);
  if (!recipe.IsMap() || !recipe.Has("steps")) return {{name, Finish(studio, mix, 0)}};

  std::vector<Clip> clips;
  for (const Data steps = recipe["steps"]; const Data& step : steps.Items()) {
    clips.push_back({fmt::format("{}-{}", name, clips.size() + 1), Finish(studio, mix, step.Number())});
  }
  return clips;
}

Waveform RenderMusic(const Studio& studio, std::string_view tune, const Data& recipe) {
  recipe.AllowOnly({"score", "loop", "length"});
  Waveform music = studio.Perform(tune, Studio::Room::StereoHall);
  if (const Data loop = recipe["loop"]) {
    // A loop longer than the music would end in a gap of silence.
    if (loop.Number() < 1 || loop.Number() > music.Length()) loop.Fail("a loop lasts from 1 s to the end of its score");
    music.WrapAround(loop.Number());
  } else {
    music.SetLength(recipe.Required("length").Number());
    music.FadeOut(MusicEndFade);
  }
  // Wrapping lays the tail over the beginning and can raise the peak, so the level is set after
  // it.
  SetLevel(music, MusicLevel);
  return music;
}

}  // namespace bake
