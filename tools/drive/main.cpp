/*
 * Turns the command line into one run of the game on a simulated clock. Each Add function
 * registers a verb with the parser and returns it with the function that carries it out. Parsing
 * fills the variables that these functions read, main then applies the settings, and only after
 * that is the chosen verb carried out. Its answer becomes the exit code.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "drive/campaign.h"
#include "drive/gallery.h"
#include "drive/monkey.h"
#include "drive/ready_game.h"
#include "drive/run.h"
#include "drive/script.h"
#include "drive/watchdog.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "flow/boot.h"
#include "model/save/player_file.h"
#include "platform/build_info.h"

namespace {

// Written by the --dev flag during parsing and read through platform::IsDebugBuild, so its value
// is settled only once parsing is done.
bool debugBuild = false;

/// One of the program's verbs; `carryOut` answers whether all went well.
struct Verb {
  // Points into the CLI::App that add_subcommand was called on, which owns the command and has to
  // outlive the verb.
  CLI::App* command;
  std::function<bool()> carryOut;
};

Verb AddRun(CLI::App& program) {
  // Static because the parser keeps a reference and writes to it after AddRun has returned; the
  // lambda can also read it later without a capture. The other verbs keep their arguments the same
  // way.
  static std::string file;
  CLI::App* command = program.add_subcommand("run", "Start the game and play a script");
  command->add_option("file", file, "The script, or - for the standard input")->required();
  return {command, [] {
            return drive::RunWatched([] {
              std::ifstream script(file);
              // Checked before Boot, so an unreadable script ends the run before the game starts.
              // For "-" the stream's failure to open is ignored, as std::cin is read instead.
              if (file != "-" && !script) throw std::runtime_error("cannot read " + file);
              game::Boot();
              drive::RunScript(file == "-" ? std::cin : script);
            });
          }};
}

Verb AddGallery(CLI::App& program) {
  static std::string folder;
  static std::string filter;
  static int jobs = 3;
  CLI::App* command = program.add_subcommand("gallery", "Draw a picture of every screen and popup");
  command->add_option("folder", folder, "Where the pictures go")->required();
  command->add_option("--only", filter, "Only the pictures whose name holds this");
  command->add_option("--jobs", jobs, "How many to draw at a time")->check(CLI::PositiveNumber);
  command->add_flag_callback(
      "--layout-faults", [] { drive::Watchdog::SetLayoutFaults(true); },
      "Count breaches of the layout's rules as faults, not notes (as VARNOTH_LAYOUT_FAULTS=1 does)");
  // The one verb that does not go through RunWatched here: DrawGallery itself answers whether all
  // went well.
  return {command, [] { return drive::DrawGallery(folder, filter, jobs); }};
}

Verb AddCampaign(CLI::App& program) {
  // Stays empty when --to is not given, which is how Campaign learns that no last level was named.
  static std::optional<int> lastLevel;
  static bool careless = false;
  CLI::App* command =
      program.add_subcommand("campaign", "Play the campaign on from the saved state, as a player would");
  command->add_option("--to", lastLevel, "Stop once this level is won")->type_name("LEVEL");
  command->add_flag("--careless", careless, "Take any three stones and never look after the team");
  return {command, [] {
            return drive::RunWatched([] {
              game::Boot();
              drive::Campaign(lastLevel, careless ? drive::Skill::Careless : drive::Skill::Keen).Play();
            });
          }};
}

Verb AddMonkey(CLI::App& program) {
  static float minutes = 0;
  CLI::App* command = program.add_subcommand("monkey", "Play at random: taps, drags, breaks and clock jumps");
  command->add_option("--minutes", minutes, "For so many minutes of the game's time")
      ->required()
      ->check(CLI::PositiveNumber);
  return {command, [] {
            return drive::RunWatched(
                [] {
                  game::Boot();
                  drive::Monkey().Play(minutes);
                },
                false);
          }};
}

Verb AddFinish(CLI::App& program) {
  CLI::App* command = program.add_subcommand("finish", "Save a record with every level won and every island open");
  return {command, [] { return drive::RunWatched(drive::FinishGame); }};
}

// Works on the file's bytes without booting the game. Decoding and encoding are done before
// WriteBytes is called, so an exception from them leaves the output file untouched.
Verb AddResave(CLI::App& program) {
  static std::string in;
  static std::string out;
  CLI::App* command = program.add_subcommand("resave", "Decode a player file and encode it again");
  command->add_option("in", in, "The file to read")->required();
  command->add_option("out", out, "The file to write")->required();
  return {command, [] {
            return drive::RunWatched(
                [] { platform::WriteBytes(out, game::model::PlayerFile::Resave(platform::ReadBytes(in))); });
          }};
}

}  // namespace

bool platform::IsDebugBuild() { return debugBuild; }

int main(int argc, char** argv) {
  CLI::App program("Plays Varnoth from outside, on a simulated clock and as fast as it goes.");
  // Lives until main returns, so the folder's object is still there while the verb runs.
  const drive::TemporaryFolder scratch;
  app::Options options{.dataFolder = scratch.path, .seed = 1};
  bool verbose = false;
  std::string locale = "en_US";
  options.AddTo(program);
  program.add_flag("--dev", debugBuild, "Behave as varnoth-dev");
  program.add_flag("--verbose", verbose, "Show the game's log");
  program.add_option("--locale", locale, "The device's language and country (en_US)");
  // Fallthrough lets the program's own options follow the verb, as in "monkey --minutes 5
  // --verbose". Subcommands inherit the setting when they are added, so this must come before the
  // Add calls. Requiring one subcommand is what lets the search below count on a match.
  program.fallthrough()->require_subcommand(1);
  const Verb verbs[] = {AddRun(program),    AddGallery(program), AddCampaign(program),
                        AddMonkey(program), AddFinish(program),  AddResave(program)};
  // Returns from main by itself on a parse error or a request for help, so nothing below runs
  // then.
  CLI11_PARSE(program, argc, argv);

  // The 1 overwrites a value inherited from the environment, so the locale comes from the option
  // or its default.
  setenv("LC_ALL", locale.c_str(), 1);
  engine::SetLogEcho(verbose);
  // Each run starts from the same simulated moment, whatever the real time is.
  engine::Clock::Simulate(engine::DateTime(2026, 3, 2, 12, 0, 0, engine::DateKind::Utc));
  options.Apply();
  // The projection takes each verb's command and asks it whether it was parsed.
  const Verb* verb = std::ranges::find_if(verbs, &CLI::App::parsed, &Verb::command);
  return verb->carryOut() ? EXIT_SUCCESS : EXIT_FAILURE;
}
