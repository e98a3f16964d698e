/*
 * Parses the command line, checks that the content is there, then applies the options, opens
 * window and sound, boots the first scene and runs the loop. A standard exception on that path
 * becomes one line on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_output.h"
#include "engine/input/main_loop.h"
#include "engine/render/window.h"
#include "flow/boot.h"
#include "platform/build_info.h"

namespace {

void Play(const app::Options& options, const char* firstScene) {
  if (!engine::Content::IsPresent()) {
    throw std::runtime_error("its content is missing from " + engine::Content::Folder().string());
  }
  options.Apply();
  engine::Window window({.title = "Varnoth",
                         .width = options.size.first,
                         .height = options.size.second,
                         .icon = engine::Sprite::Named("window-icon")});
  // Named, so that it lives until the loop returns; a temporary would be gone at the semicolon.
  const engine::AudioOutput speakers;
  game::Boot(firstScene);
  engine::RunUntilQuit(window);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Varnoth: chain the stones, charge your heroes, free the isles.");
  app::Options options;
  options.AddTo(program);
  bool viewer = false;
  if (platform::IsDebugBuild()) program.add_flag("--viewer", viewer, "Show the character viewer instead of the game");
  // Returns from `main` by itself on a bad option, and also after `--help` or `--version`.
  CLI11_PARSE(program, argc, argv);

  try {
    Play(options, viewer ? game::SceneNames::CharacterViewer : game::SceneNames::Preload);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Varnoth cannot start: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
