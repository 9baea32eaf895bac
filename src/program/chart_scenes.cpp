/*
 * Produces chart pictures without a user: starts the program with an empty script as input, sets
 * the chart options in its state and draws. RunScene starts at the scene's date, changes site and
 * hour where needed and hands over to ShowScene, which also works on a state that is already
 * started. The built-in scenes are made once and looked up by name.
 */
#include "program/chart_scenes.h"

#include <cmath>
#include <stdexcept>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/transforms.h"
#include "chart/radiant_arrow.h"
#include "chart/sky_chart.h"
#include "program/startup.h"
#include "showers/activity.h"
#include "ui/click_dispatch.h"
#include "ui/mouse_input.h"
#include "ui/panel_frame.h"

namespace skyrond::scenes {
namespace {

// The index is kept as a float and the site is copied into the state, so the derived constants
// must be computed after the copy. An index outside the list throws std::out_of_range.
void UseSite(ProgramState& s, int site) {
  s.siteList.currentSite = static_cast<float>(site);
  s.site = s.siteList.sites.at(static_cast<std::size_t>(site));
  DeriveSiteConstants(s);
}

// Entry 0 means the code was not found. A found entry also becomes the selected shower and the
// list line, so the list agrees with the chart.
void CentreOnRadiant(ProgramState& s, const std::string& code) {
  const int entry = ActiveEntryWithCode(s, code);
  if (entry == 0 || !s.radiants.known[entry]) {
    throw std::runtime_error("the shower " + code + " has no active radiant on the scene's date");
  }
  s.selectedShower = static_cast<float>(entry);
  s.listLine = static_cast<float>(entry);
  s.chartView.centreRa = s.radiants.ra[entry];
  s.chartView.centreDec = s.radiants.dec[entry];
}

void CentreChart(ProgramState& s, const SceneSetting& scene) {
  ChartView& v = s.chartView;
  Equatorial at;
  switch (scene.centre) {
    case CentreOn::kRadiant:
      // Returns at once because CentreOnRadiant has already written the centre; the other cases
      // fill in at for the lines below.
      CentreOnRadiant(s, scene.radiantCode);
      return;
    case CentreOn::kNorthPole:
      // All right ascensions meet at a pole, so 0 serves as well as any other.
      at = {0, kPi / 2};
      break;
    case CentreOn::kSouthPole:
      at = {0, -kPi / 2};
      break;
    case CentreOn::kHorizon:
      // The sky position at a given altitude and azimuth depends on place and time, so site and
      // hour must be set before this.
      at = HorizontalToEquatorial(s, DegToRad(scene.altitudeDeg), DegToRad(scene.azimuthDeg));
      break;
    case CentreOn::kMoon:
      at = {s.sunMoon.moonRA, s.sunMoon.moonDec};
      break;
    case CentreOn::kSun:
      at = {s.sunMoon.sunRA, s.sunMoon.sunDec};
      break;
    case CentreOn::kSky:
      at = {DegToRad(scene.raDeg), DegToRad(scene.decDeg)};
      break;
  }
  v.centreRa = at.ra;
  v.centreDec = at.dec;
}

// A click on the strip of LM area numbers, as the user makes it: it centres the chart on the area
// and draws it with the area's star-count table.
void ClickLmStrip(ProgramState& s, int area) {
  // Areas lie 14 apart: area 1 is clicked at x = -107 and area 14 at x = 75.
  s.mouseX = -126.0f + 14.0f * static_cast<float>(area) + 5;
  s.mouseY = 165;
  LeftClick(s);
}

// A right click at a chart point, with the read-out's sky position of that point.
void RightClickAt(ProgramState& s, float x, float y) {
  s.mouseX = x;
  s.mouseY = y;
  // Gets only the state, so the mouse position has to be stored first.
  UpdatePointedSky(s);
  OnChartRightClick(s, x, y);
}

// Fields not set here keep the defaults of SceneSetting; callers change them on the returned copy.
SceneSetting Detail(std::string name, CentreOn centre, int zoom) {
  SceneSetting scene;
  scene.name = std::move(name);
  scene.chartMode = kDetailView;
  scene.centre = centre;
  scene.zoom = zoom;
  return scene;
}

// Scenes are copies of north or come from Detail, with only their differences set, so a change to
// north reaches its copies. Names must stay unique, because FixedScene returns the first match.
std::vector<SceneSetting> MakeFixedScenes() {
  std::vector<SceneSetting> list;
  SceneSetting north;
  north.name = "allsky_north";
  list.push_back(north);
  SceneSetting south = north;
  south.name = "allsky_south";
  south.site = 2;
  list.push_back(south);
  for (int zoom = 1; zoom <= 6; ++zoom) {
    list.push_back(Detail("detail_per_zoom" + std::to_string(zoom), CentreOn::kRadiant, zoom));
  }
  for (int zoom : {1, 4}) {
    list.push_back(
        Detail("detail_north_pole_zoom" + std::to_string(zoom), CentreOn::kNorthPole, zoom));
  }
  SceneSetting southPole = Detail("detail_south_pole_zoom2", CentreOn::kSouthPole, 2);
  southPole.site = 4;
  list.push_back(southPole);
  SceneSetting below = Detail("detail_below_horizon", CentreOn::kHorizon, 2);
  below.altitudeDeg = -30;
  list.push_back(below);
  for (int zoom : {1, 6}) {
    SceneSetting horizon =
        Detail("detail_horizon_zoom" + std::to_string(zoom), CentreOn::kHorizon, zoom);
    horizon.azimuthDeg = 40;
    horizon.altitudeDeg = 3;
    list.push_back(horizon);
  }
  // Two scenes per level, one all-sky and one detail, so eight in all.
  for (int level = 1; level <= 4; ++level) {
    SceneSetting equipment = north;
    equipment.name = "allsky_equipment" + std::to_string(level);
    equipment.equipment = level;
    list.push_back(equipment);
    SceneSetting detail = Detail("detail_equipment" + std::to_string(level), CentreOn::kRadiant, 1);
    detail.equipment = level;
    list.push_back(detail);
  }
  SceneSetting lm = Detail("lm_area14", CentreOn::kRadiant, 2);
  lm.lmArea = 14;
  list.push_back(lm);
  SceneSetting graph = north;
  graph.name = "night_graph";
  graph.nightGraph = true;
  list.push_back(graph);
  SceneSetting arrow = Detail("radiant_arrow", CentreOn::kRadiant, 2);
  arrow.arrow = true;
  list.push_back(arrow);
  SceneSetting allSkyArrow = north;
  allSkyArrow.name = "radiant_arrow_allsky";
  allSkyArrow.arrow = true;
  allSkyArrow.arrowX = 60;
  allSkyArrow.arrowY = 60;
  list.push_back(allSkyArrow);
  SceneSetting waxing = Detail("moon_waxing", CentreOn::kMoon, 6);
  waxing.day = 17;
  list.push_back(waxing);
  SceneSetting waning = Detail("moon_waning", CentreOn::kMoon, 6);
  waning.month = 9;
  waning.day = 6;
  list.push_back(waning);
  list.push_back(Detail("sun_mercury_venus", CentreOn::kSun, 3));
  return list;
}

}  // namespace

// The state holds a plain pointer to the input, so the returned run must keep both alive together.
// The input is attached before StartProgram, and being empty it answers the first PollKey with
// Alt-X.
SceneRun StartWith(const StartOptions& options) {
  SceneRun run;
  run.input = std::make_unique<ScriptInput>("");
  run.state = std::make_unique<ProgramState>();
  run.state->input = run.input.get();
  StartProgram(*run.state, options);
  return run;
}

SceneRun StartAt(const std::string& dataFolder, int year, int month, int day, int site) {
  StartOptions options;
  options.dataFolder = dataFolder;
  options.date = std::array<int, 3>{year, month, day};
  options.site = site;
  return StartWith(options);
}

void SetSiteAndHour(ProgramState& s, int site, float hour) {
  UseSite(s, site);
  // Splits a decimal hour: 21.75 becomes hour 21 and minute 45.
  s.clock.hour = std::floor(hour);
  s.clock.minute = std::round((hour - s.clock.hour) * 60);
  // Marks the chart as out of date for the new site and time; only the panel frame is drawn here,
  // and the chart follows in ShowScene.
  s.chartDirty = 1;
  DrawPanelFrame(s);
}

SceneRun RunScene(const std::string& dataFolder, const SceneSetting& scene) {
  SceneRun run = StartAt(dataFolder, scene.year, scene.month, scene.day);
  ProgramState& s = *run.state;
  // Site 0 at hour 21 is left as start-up set it; any other choice is applied before the chart is
  // centred.
  if (scene.site != 0 || scene.hour != 21) SetSiteAndHour(s, scene.site, scene.hour);
  ShowScene(s, scene);
  return run;
}

void ShowScene(ProgramState& s, const SceneSetting& scene) {
  s.chartMode = scene.chartMode;
  s.zoomStep = scene.zoom;
  s.chartOptions.equipmentLevel = scene.equipment;
  // These switches use 1 for on and -1 for off.
  s.chartOptions.graphicInfoOpen = scene.nightGraph ? 1 : -1;
  s.chartOptions.lmAreasOn = scene.lmArea > 0 ? 1 : -1;
  if (scene.chartMode == kDetailView) CentreChart(s, scene);
  // The click draws the chart itself, so DrawSkyChart is called only without an LM area.
  if (scene.lmArea > 0) {
    ClickLmStrip(s, scene.lmArea);
  } else {
    DrawSkyChart(s);
  }
  // Comes after the chart is drawn, as a user's right click would.
  if (scene.arrow) RightClickAt(s, scene.arrowX, scene.arrowY);
}

const std::vector<SceneSetting>& FixedScenes() {
  // Built on the first call and kept until the program ends, so references handed out by
  // FixedScene stay valid.
  static const std::vector<SceneSetting> kScenes = MakeFixedScenes();
  return kScenes;
}

// The name must match exactly, including case; an unknown one throws instead of giving a default
// scene.
const SceneSetting& FixedScene(const std::string& name) {
  for (const SceneSetting& scene : FixedScenes()) {
    if (scene.name == name) return scene;
  }
  throw std::out_of_range("no chart scene named " + name);
}

}  // namespace skyrond::scenes
