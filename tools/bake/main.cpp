/*
 * Parses the command line, runs one of two subcommands and prints the faults it returns to
 * standard error. A fault or an exception makes the exit code a failure, so a build script can
 * stop there.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/art/contact_sheet.h"
#include "bake/build.h"

int main(int argc, char** argv) try {
  CLI::App app("Turns Varnoth's content into what the game loads.");
  // Exactly one subcommand must be given, so below, when `*build` is false, it was "sheet".
  app.require_subcommand(1);

  bake::Path content, output, cache, defaultCache;
  CLI::App* build = app.add_subcommand("build", "Bake a content folder");
  build->add_option("content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  build->add_option("output", output, "The folder that the game reads")->required();
  build->add_option("--cache", cache, "Where finished work is kept")->envname("VARNOTH_BAKE_CACHE");
  build->add_option("--default-cache", defaultCache, "The cache when none is set; else bake-cache beside the output");

  std::vector<bake::Path> files;
  double scale = 1;
  CLI::App* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet");
  sheet->add_option("files", files, "Art sheets and character files")->required()->check(CLI::ExistingFile);
  sheet->add_option("-o,--output", output, "The PNG file to write")->required();
  sheet->add_option("--scale", scale, "Pixels to a screen unit")->check(CLI::Range(0.05, 16.0))->capture_default_str();

  // On a parse error or a request for help, this macro returns from main.
  CLI11_PARSE(app, argc, argv);
  // An option or environment variable comes first, then the default, then a sibling of the output:
  // "out/game" gives "out/bake-cache".
  if (cache.empty()) cache = defaultCache.empty() ? (output / "../bake-cache").lexically_normal() : defaultCache;

  const std::vector<std::string> faults =
      *build ? bake::Build(content, output, cache) : bake::DrawContactSheet(files, output, scale);
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "varnoth-bake: " << error.what() << '\n';
  return EXIT_FAILURE;
}
