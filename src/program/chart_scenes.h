// The fixed sky-chart scenes shared by the chart tests and the picture tool tools/chart_scenes.
// Each scene starts the program on a data folder for a date, an hour and a site of "miesta.dat",
// sets the chart's view and contents as the toolbar, the zoom buttons and the clicks would, and
// draws the chart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/script_input.h"
#include "program/startup.h"

namespace skyrond::scenes {

// What the detail chart is centred on.
enum class CentreOn {
  kRadiant,    // the radiant of the active shower radiantCode (also the selected shower)
  kNorthPole,  // declination +90 degrees
  kSouthPole,  // declination -90 degrees
  kHorizon,    // azimuth azimuthDeg (from the south point towards the west), altitude altitudeDeg
  kMoon,       // the Moon
  kSun,        // the Sun
  kSky,        // right ascension raDeg, declination decDeg
};

struct SceneSetting {
  std::string name;  // also the picture's file name
  int year = 2007, month = 8, day = 12;
  float hour = 21;
  int site = 0;  // 0 Calar Alto (37 N) .. 2 Sutherland (32 S) .. 4 Siding Spring (31 S)
  int chartMode = kAllSkyView;  // or kDetailView
  CentreOn centre = CentreOn::kRadiant;
  std::string radiantCode = "PER";
  float raDeg = 0, decDeg = 0;
  float azimuthDeg = 0, altitudeDeg = 0;
  int zoom = 2;
  int equipment = 1;
  int lmArea = 0;  // above 0: LM areas on and this area chosen on the strip
  bool nightGraph = false;
  bool arrow = false;  // a right click at (arrowX, arrowY)
  float arrowX = 155, arrowY = 12;
};

// A running program: the state and the empty script that is its input.
struct SceneRun {
  std::unique_ptr<ScriptInput> input;
  std::unique_ptr<ProgramState> state;
  ProgramState& s() { return *state; }
};

// Starts the program with these options, with the first screen drawn. Throws DataError for a
// broken data folder.
SceneRun StartWith(const StartOptions& options);

// Starts the program on the data folder (with a trailing slash) for the date, 21:00, at site
// index `site`, with the first screen drawn. Throws DataError for a broken data folder.
SceneRun StartAt(const std::string& dataFolder, int year, int month, int day, int site = 0);

// Moves a running program to site index `site` and the clock to `hour` of its date, redrawing the
// panel frame and the chart as the locality editor and the clock steps do.
void SetSiteAndHour(ProgramState& s, int site, float hour);

// StartAt, the scene's hour, then its view and contents, drawn by DrawSkyChart, and the arrow.
SceneRun RunScene(const std::string& dataFolder, const SceneSetting& scene);

// Applies a scene's view and contents to a running program and draws the chart.
void ShowScene(ProgramState& s, const SceneSetting& scene);

// The fixed scenes, in the order the picture tool writes them.
const std::vector<SceneSetting>& FixedScenes();
// The fixed scene of that name; throws std::out_of_range when there is none.
const SceneSetting& FixedScene(const std::string& name);

}  // namespace skyrond::scenes
