#include "program/startup.h"

#include "astro/clock.h"
#include "astro/planet_file.h"
#include "core/input.h"
#include "core/pointer.h"
#include "core/replace_file.h"
#include "data/reference_files.h"
#include "data/site_list_place.h"
#include "showers/catalogue.h"
#include "showers/night_pass.h"
#include "ui/palette.h"
#include "ui/panel_frame.h"
#include "ui/toolbar.h"

namespace skyrond {
namespace {

// The meridian piece at 11 h from -40 to -35 degrees that always stands at boundary entry 760.
void OverwriteBoundaryEntry760(ProgramState& s) {
  const float pi = static_cast<float>(s.pi);
  s.boundarySegments[kReplacedBoundaryEntry] = {pi * 11 / 12, pi * -40 / 180, pi * -35 / 180};
}

void UseCurrentSite(ProgramState& s, const StartOptions& options) {
  if (options.site) s.siteList.currentSite = static_cast<float>(*options.site);
  int index = static_cast<int>(s.siteList.currentSite);
  if (index < 0 || index >= kSiteCount) index = 0;
  s.site = s.siteList.sites[index];
  DeriveSiteConstants(s);
}

void StartClock(ProgramState& s, const StartOptions& options) {
  InitClock(s, options.now);
  if (options.date) {
    s.clock.year = static_cast<float>((*options.date)[0]);
    s.clock.month = static_cast<float>((*options.date)[1]);
    s.clock.day = static_cast<float>((*options.date)[2]);
  }
  s.selectedClockField = 2;
}

// The time the clock starts at instead of 21:00.
void SetStartTime(ProgramState& s, const StartOptions& options) {
  if (!options.time) return;
  s.clock.hour = static_cast<float>((*options.time)[0]);
  s.clock.minute = static_cast<float>((*options.time)[1]);
}

// What each purpose reads beyond the catalogues.
struct StartReads {
  bool screen;    // the images, the palette, the LM areas' corners, the help text
  bool drawing;   // the stroke font, the boundaries, the figures, the stars, the labels, the Milky
                  // Way
  bool night;     // the locality list, the clock, the planet series
  bool lmCounts;  // the LM areas' star counts
};

StartReads ReadsFor(StartFor purpose) {
  switch (purpose) {
    case StartFor::kScreen:
      return {true, true, true, true};
    case StartFor::kSheet:
      return {false, true, true, false};
    case StartFor::kNight:
      return {false, false, true, false};
    case StartFor::kNightAndLmCounts:
      return {false, false, true, true};
    case StartFor::kCatalogues:
      break;
  }
  return {false, false, false, false};
}

}  // namespace

void LoadReferenceData(ProgramState& s, const StartOptions& options) {
  const std::string& folder = s.dataFolder;
  const StartReads reads = ReadsFor(options.purpose);
  if (reads.screen) s.glyphStrip = ReadGlyphStrip(folder + "mtgra.dat");
  if (reads.lmCounts) s.lmStarCounts = ReadLmStarCounts(folder + "ntri.dat");
  if (reads.screen) {
    MakePointerImage(s);
    if (s.input != nullptr) s.input->MouseReset();
    FillPaletteTable(s);
    ApplyPalette(s);
  }
  if (reads.drawing) s.fontGlyphs = ReadFontGlyphs(folder + "pism.dat");
  if (reads.screen) s.lmAreaCorners = ReadLmAreaCorners(folder + "mttri.dat");
  if (reads.drawing) {
    s.boundarySegments = ReadBoundarySegments(folder + "hranice.dat");
    OverwriteBoundaryEntry760(s);
    s.figureSegments = ReadFigureSegments(folder + "suhv.dat");
  }
  FillNameTables(s);
  if (reads.night) {
    LoadSiteList(s, options.sitesFile, options.dataFolderFound);
    UseCurrentSite(s, options);
    StartClock(s, options);
  }
  if (reads.drawing) {
    s.starZoneIndex = ReadStarZoneIndex(folder + "ki.dat");
    s.starCatalogue = ReadStarCatalogue(folder + "katalog.dat", s.starZoneIndex);
  }
  if (reads.night) s.planetSeries = ReadPlanetSeries(folder + kPlanetFile);
  if (options.catalogueChoice) ChooseCatalogue(s, *options.catalogueChoice);
  LoadShowerCatalogue(s);
  if (reads.night) SetStartTime(s, options);
  if (reads.screen) {
    s.iconStrip = ReadIconStrip(folder + "ikn.obr");
    s.helpText = ReadHelpText(folder + "ttt.txt");
  }
  if (reads.drawing) {
    s.constellationLabels = ReadConstellationLabels(folder + "const.txt");
    s.milkyWayOutline = ReadMilkyWayOutline(folder + "mw1.dat");
    s.milkyWaySeeds = ReadMilkyWaySeeds(folder + "mw3.dat");
  }
}

void StartProgram(ProgramState& s, const StartOptions& options) {
  s.dataFolder = options.dataFolder;
  if (!options.pictureFolder.empty()) s.pictureFolder = options.pictureFolder;
  const bool screen = options.purpose == StartFor::kScreen;
  // A sheet killed between naming its temporary files and their rename leaves them behind.
  if (screen || options.purpose == StartFor::kSheet) RemoveStaleTempFilesIn(s.pictureFolder);
  LoadReferenceData(s, options);
  if (screen) {
    DrawToolbar(s);
    // The frame runs the first recompute pass.
    DrawPanelFrame(s);
  } else if (options.purpose != StartFor::kCatalogues) {
    s.selectedShower = 1;
    ComputeNightPass(s);
  }
}

}  // namespace skyrond
