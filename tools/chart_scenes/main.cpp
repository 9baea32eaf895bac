// chart_scenes OUTDIR [--data DIR] [--only NAME]: draws every fixed sky-chart scene and writes the
// page of each as OUTDIR/NAME.png.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/png_writer.h"
#include "program/chart_scenes.h"

namespace {

struct Arguments {
  std::string outFolder;
  std::string dataFolder = std::string(SKYROND_SOURCE_DIR) + "/skd/";
  std::string only;
};

// Options and OUTDIR may come in either order. An option needs a word after it: a trailing
// "--only" fails the first test, is refused as a folder because of its dash, and so ends in false,
// as do a second folder and an empty word.
bool ParseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if ((word == "--data" || word == "--only") && i + 1 < argc) {
      (word == "--data" ? args.dataFolder : args.only) = argv[++i];
    } else if (!word.empty() && word[0] != '-' && args.outFolder.empty()) {
      args.outFolder = word;
    } else {
      return false;
    }
  }
  // A folder given as "x" becomes "x/", the form the default already has; an empty one stays
  // empty, since a lone slash would mean the root folder.
  if (!args.dataFolder.empty() && args.dataFolder.back() != '/') args.dataFolder += '/';
  return !args.outFolder.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, args)) {
    std::cerr << "usage: chart_scenes OUTDIR [--data DIR] [--only NAME]\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(args.outFolder);
    for (const skyrond::scenes::SceneSetting& scene : skyrond::scenes::FixedScenes()) {
      if (!args.only.empty() && scene.name != args.only) continue;
      const skyrond::scenes::SceneRun run = skyrond::scenes::RunScene(args.dataFolder, scene);
      const std::string path = args.outFolder + "/" + scene.name + ".png";
      skyrond::WritePagePng(run.state->screen, path);
      std::cout << path << "\n";
    }
  } catch (const std::exception& error) {
    // The first scene that throws ends the run with status 1, and the pages written before it stay
    // in OUTDIR.
    std::cerr << "chart_scenes: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
