/*
 * Command-line tools do the sound work here, one child process at a time, and exchange sound with
 * this code as raw floats in files. The files have fixed names in the studio's scratch folder, so
 * each call overwrites what an earlier one left. Results are therefore read into memory before a
 * method returns. Every command goes through Run, which waits for the tool and turns its failure
 * into an exception.
 */
#include "bake/audio/studio.h"

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* OggQuality = "5";
// In decibels below full scale, for effects that raise the level.
constexpr double Headroom = 9;
constexpr double RingingTime = 0.8;

// Splits at white space and knows no quotes, so a single argument cannot contain a space.
void AppendWords(std::vector<std::string>& command, std::string_view text) {
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) command.push_back(word);
}

// A raw file has no header, so sox must be told its format, and sox applies these options to the
// file name that follows them.
void AppendRawFile(std::vector<std::string>& command, int channels, const fs::path& file) {
  command.insert(command.end(),
                 {"-t", "f32", "-r", std::to_string(Waveform::Rate), "-c", std::to_string(channels), file});
}

Waveform ReadRaw(const fs::path& file, int channels) {
  const std::string bytes = ReadFile(file);
  Waveform waveform{channels, std::vector<float>(bytes.size() / sizeof(float))};
  // An empty result counts as a fault, so callers get at least one sample.
  if (waveform.samples.empty()) throw std::runtime_error("the sound is empty");
  std::memcpy(waveform.samples.data(), bytes.data(), waveform.samples.size() * sizeof(float));
  return waveform;
}

Waveform ToMono(const Waveform& stereo) {
  Waveform mono{1, std::vector<float>(stereo.samples.size() / 2)};
  for (std::size_t i = 0; i < mono.samples.size(); ++i) {
    // The average cannot exceed the louder of the two channels, so it does not clip.
    mono.samples[i] = (stereo.samples[2 * i] + stereo.samples[2 * i + 1]) / 2;
  }
  return mono;
}

}  // namespace

Studio::Studio() {
  std::string pattern = fs::temp_directory_path() / "varnoth-audio-XXXXXX";
  // mkdtemp replaces the X's in `pattern` itself, so the folder's name is known only after the
  // call.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
  scratch = pattern;
}

Studio::~Studio() {
  // The error code keeps remove_all from reporting a failure by an exception, which must not leave
  // a destructor.
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

Waveform Studio::Perform(std::string_view tune, Room room) const {
  const fs::path score = scratch / "tune.abc";
  const fs::path midi = scratch / "tune.mid";
  const fs::path result = scratch / "performance.raw";
  WriteFile(score, tune);
  // abc2midi reports a wrong note or a short bar only in words.
  const std::string remarks = Run({"abc2midi", score, "-o", midi});
  if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
    throw std::runtime_error(remarks);
  }

  // The empty configuration file keeps the user's own FluidSynth settings out of the result.
  std::vector<std::string> command{"fluidsynth", "-f", "/dev/null", "-F", result, "-r", std::to_string(Waveform::Rate)};
  // `-i` turns off the interactive shell, so the program ends after rendering instead of waiting
  // for input.
  AppendWords(command, "-n -i -q -T raw -O float -C 0 -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0");
  AppendWords(command, room == Room::DryMono ? "-R 0"
                                             : "-R 1 -o synth.reverb.room-size=0.65 -o synth.reverb.damp=0.35"
                                               " -o synth.reverb.width=0.9 -o synth.reverb.level=0.6");
  command.insert(command.end(), {SoundFont, midi});
  Run(command);
  // FluidSynth renders two channels even without reverb, so the mono room is mixed down
  // afterwards.
  Waveform performance = ReadRaw(result, 2);
  performance.TrimTail();
  return room == Room::DryMono ? ToMono(performance) : performance;
}

Waveform Studio::Synthesize(std::string_view chain) const {
  // `-R` makes sox repeat its random numbers, so synthesized noise is the same in every run. `-n`
  // stands for an input without a file.
  return SoxResult({"sox", "-R", "-r", std::to_string(Waveform::Rate), "-n"}, 1, "synth " + std::string(chain));
}

Waveform Studio::Process(Waveform input, std::string_view chain) const {
  // Brings the peak to -9 dB from either side: a peak of -3 is lowered by 6 dB, one of -20 raised
  // by 11.
  input.Amplify(-Headroom - input.Peak());
  // Starting with an effect also keeps sox from taking a misspelt first word for a file name.
  const std::string padded = "pad 0 " + std::to_string(RingingTime) + " " + std::string(chain);
  Waveform output = SoxResult(SoxReading(input), input.channels, padded);
  output.TrimTail();
  return output;
}

std::string Studio::Encode(const Waveform& waveform) const {
  const fs::path file = scratch / "clip.ogg";
  std::vector<std::string> command = SoxReading(waveform);
  // The empty comment replaces the one that sox would write into the file.
  command.insert(command.end(), {"-C", OggQuality, "--comment", "", file});
  Run(command);
  return ReadFile(file);
}

// Writes the input and gives the beginning of a command that reads it; the caller adds the output.
// The command must run before the next call, which overwrites the same file.
std::vector<std::string> Studio::SoxReading(const Waveform& input) const {
  const fs::path file = scratch / "input.raw";
  WriteFile(file, {reinterpret_cast<const char*>(input.samples.data()), input.samples.size() * sizeof(float)});
  std::vector<std::string> command{"sox", "-R"};
  AppendRawFile(command, input.channels, file);
  return command;
}

Waveform Studio::SoxResult(std::vector<std::string> command, int channels, std::string_view chain) const {
  const fs::path file = scratch / "output.raw";
  // sox expects the output file before the effects.
  AppendRawFile(command, channels, file);
  AppendWords(command, chain);
  Run(command);
  return ReadRaw(file, channels);
}

std::string Studio::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The pointers lead into the strings of `command`, which must stay unchanged until the tool has
  // started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const fs::path log = scratch / "log.txt";
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // Standard output goes to the log first, and standard error is then joined to it, so both end up
  // in one text. A file also cannot fill up and block the tool as an unread pipe would.
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // posix_spawnp returns its error instead of setting errno.
  const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());

  int status = 0;
  // A tool ended by a signal has no exit status and counts as failed.
  const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string printed = ReadFile(log);
  if (!succeeded) throw std::runtime_error(command.front() + " failed: " + printed);
  return printed;
}

}  // namespace bake
