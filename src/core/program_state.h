// ProgramState: the one record of the program. Constants, the data folder and catalogue choice,
// the clock, the current site, every option and panel switch with its start value, the results
// of the astronomy pass, the reference tables and the page. Routines receive it by reference.
//
// Switches hold +1 (on) or -1 (off) and are toggled by negation. Numbers are single precision
// unless a field is marked double. Angles are radians unless a name says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/image_block.h"
#include "core/pi.h"
#include "core/planet_series.h"
#include "core/screen.h"
#include "core/shower_record.h"
#include "core/sky_direction.h"

namespace skyrond {

class Input;

// ---- Clock and time (astro/clock) ----

// Local civil date and time of the current site, minute resolution. Fields may leave their
// ranges between a step and the next normalisation.
struct SkyClock {
  float day = 1;
  float month = 1;
  float year = 2000;
  float hour = 21;
  float minute = 0;
};

struct SiteConstants {
  float longitudeHours = 0;  // east positive
  float sinLatitude = 0;
  float cosLatitude = 1;
  float timeZone = 0;   // local time minus universal time, hours
  float elevation = 0;  // metres
};

struct AstroTime {
  float clockHours = 0;
  double jd0 = 0;     // Julian day at 0h UT of the clock's date (ends in .5)
  float weekday = 1;  // 1 Monday .. 7 Sunday
  double daysJ2000 = 0;
  double jdUT = 0;
  float mjd = 0;
  double centuries = 0;   // T of all series
  double centuries0 = 0;  // T0 of sidereal time
  float obliquity = 0;    // mean obliquity of date
  float gmst0Hours = 0;
  float lst = 0;  // local sidereal time
  // Rotation from the mean equator and equinox of the instant to J2000.0 (rows); its transpose
  // turns J2000 places to the equinox of date, from which the hour angle is counted.
  std::array<std::array<float, 3>, 3> precessionToJ2000{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// ---- Sites (data/site_list) ----

struct ObserverSite {
  std::string name;
  float elevation = 0;  // metres
  float longitude = 0;  // packed D.MMSS, east positive
  float latitude = 0;   // packed D.MMSS, north positive
  float timeZone = 0;   // hours
  std::string zoneAbbreviation;
};

constexpr int kSiteCount = 5;  // sites 0..4 of the locality list

struct SiteList {
  std::array<ObserverSite, kSiteCount> sites;
  float currentSite = 0;
};

// Where the locality list in use lives (data/site_list_place.h).
struct SiteListPlace {
  std::string path = "skd/miesta.dat";  // read at start-up, written by the site editor's Save
  std::string ownPath;                  // the user's own list; "" when no home folder is known
  // path is a data folder's list: when its folder cannot be written, a save writes ownPath.
  bool inDataFolder = true;
};

// ---- Astronomy results (astro/) ----

struct SunMoonState {
  float earthX = 0, earthY = 0, earthZ = 0;  // heliocentric equatorial, AU
  float sunDistance = 0;
  float sunRA = 0, sunDec = 0;
  float solarLongitude = 0;  // degrees 0..360
  float sunEclipticLongitude = 0;
  float antRA = 0, antDec = 0;
  float sunAltitude = 0;  // degrees
  float moonLongitude = 0, moonLatitude = 0;
  float moonParallax = 0;
  float moonRA = 0, moonDec = 0;  // topocentric, J2000
  float moonAltitude = 0;         // degrees
  float moonElongation = 0;       // degrees 0..360
  float moonAge = 0;              // days
};

constexpr float kNoEvent = 99.99f;

struct RiseSetState {
  // 0 sunset, 1..3 ends of civil, nautical, astronomical twilight; 4 sunrise, 5..7 their starts.
  std::array<float, 8> sunEvents{};
  float sunNoonAltitude = 0;
  float moonSetYesterday = kNoEvent, moonSetToday = kNoEvent, moonSetTomorrow = kNoEvent;
  float moonRiseYesterday = kNoEvent, moonRiseToday = kNoEvent, moonRiseTomorrow = kNoEvent;
  float moonSetShown = kNoEvent, moonRiseShown = kNoEvent;
  std::string skyStateText = "day                  ";
  int skyStateColour = 11;
  // The local date (Julian day of its 0h UT) and site the event times above belong to; the
  // times are computed once per date and site and kept while neither changes.
  bool eventsKnown = false;
  double eventsJd0 = 0;
  SiteConstants eventsSite;
};

struct PlanetState {
  std::array<double, 9> meanLongitudes{};  // entries 1..8
  std::array<float, 8> planetRA{};         // entries 1..7
  std::array<float, 8> planetDec{};
  std::array<float, 8> helioDistance{};  // entries 0..7
  std::array<float, 8> geoDistance{};
};

// ---- Chart (chart/) ----

enum class ChartTarget { kScreen, kSheet };

// The sky of a chart's instant at the site, as the projection turns places to the horizon: the
// rotation from the mean equator and equinox of date to J2000.0 (rows), the local sidereal time
// (radians), the mean obliquity of date, the site's latitude, and the instant's MJD.
struct ChartInstant {
  std::array<std::array<float, 3>, 3> precessionToJ2000{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  float lst = 0;
  float obliquity = 0;
  float sinLatitude = 0, cosLatitude = 1;
  float mjd = 0;
};

struct ChartView {
  float scale = 127;
  float centreRa = 0, centreDec = 0;
  float sinCentreDec = 0, cosCentreDec = 1;
  // Set with the centre (chart/projection.h: SetChartCentre): the centre's direction and the
  // directions in which right ascension and declination grow there.
  SkyDirection centre{1, 0, 0}, raAxis{0, 1, 0}, decAxis{0, 0, 1};
  // The all-sky projection's rotation, made again when the instant or the site has changed.
  HorizonRotation horizon;
  float fieldRadiusDeg = 95;
  float fieldCos = 0;
  ChartTarget target = ChartTarget::kScreen;
  bool visible = true;
  float sheetCentreX = 0, sheetCentreY = 0;
  ChartInstant instant;  // the screen's: the clock's instant after each pass
};

struct ChartOptions {
  int equipmentLevel = 1;
  int showGrid = -1;
  int showBoundaries = 1;
  int showMilkyWay = 1;
  int showFigures = 1;
  int lmAreasOn = -1;
  int graphicInfoOpen = -1;
};

struct StarEntry {
  std::int16_t x = 0, y = 0, mag10 = 0;
};

// The stars of the current view, projected once; rebuilt only when the view changes.
struct StarList {
  std::vector<StarEntry> entries;
  bool built = false;
  float builtCentreRa = 0, builtCentreDec = 0, builtMjd = 0, builtScale = 0;
  int builtChartMode = 0;
};

// ---- Reference tables (data/) ----

struct BoundarySegment {
  float a = 0;  // fixed coordinate
  float b = 0;  // from
  float c = 0;  // to
};

struct FigureSegment {
  float ra1 = 0, dec1 = 0, ra2 = 0, dec2 = 0;
};

// One constellation label of "const.txt".
struct ConstellationLabel {
  std::string firstText;   // not used
  std::string secondText;  // not used
  std::string labelText;   // its first three characters are the label
  float ra = 0;            // label position, radians, J2000
  float dec = 0;

  std::string Label() const { return labelText.substr(0, 3); }
};

// One Milky Way outline piece of "mw1.dat", radians, J2000, with the directions of its ends.
struct MilkyWaySegment {
  float ra1 = 0, dec1 = 0, ra2 = 0, dec2 = 0;
  SkyDirection end1, end2;
};

// One Milky Way fill seed of "mw3.dat", radians, J2000, with its direction.
struct MilkyWaySeed {
  float ra = 0, dec = 0;
  SkyDirection at;
};

struct StarZone {
  int firstRecord = 1;
  int recordCount = 0;
};

// A star of "katalog.dat": its place (radians, J2000) and visual magnitude.
struct StarRecord {
  float ra = 0, dec = 0, magnitude = 0;
};

struct PaletteEntry {
  float dacOffset = 0;
  float red = 0, green = 0, blue = 0;
};

constexpr int kLmAreas = 30;
constexpr int kLmCounts = 41;

// The lines of help text that the help screen shows ("ttt.txt").
constexpr int kHelpLines = 12;
using HelpLines = std::array<std::string, kHelpLines>;

// ---- Showers (showers/) ----

constexpr int kMainShowerSlots = 40;     // slots 1..40: the main catalogue
constexpr int kDaytimeStreamSlots = 13;  // slots 41..53: the daytime streams
constexpr int kFirstDaytimeSlot = kMainShowerSlots + 1;
constexpr int kLastDaytimeSlot = kMainShowerSlots + kDaytimeStreamSlots;

struct ShowerCatalogue {
  std::array<ShowerRecord, kLastDaytimeSlot + 1> slots;  // slot 0 unused
  int mainCount = 0;
};

// Every slot of the catalogue may be active at once: the list has room for them all, so no active
// shower is ever dropped.
constexpr int kMaxActive = kLastDaytimeSlot;

struct ActiveShowerList {
  std::array<std::int16_t, kMaxActive + 1> entries{};  // entries 1..kMaxActive: catalogue slots
  float activeCount = 0;
};

struct RadiantTable {
  std::array<float, kMaxActive + 1> ra{};
  std::array<float, kMaxActive + 1> dec{};
  std::array<bool, kMaxActive + 1> known{};  // false: the slot has no drift position
};

struct ZhrInputs {
  std::string endText;
  float duration = 0;
  float breaks = 0;
  float lm = 0;
  std::string triangleText;
  float userR = 0;
  float clouds = 0;
  float meteorCount = 0;
  std::int16_t lastZhrSlot = 0;
};

// ---- The program ----

// The view modes of chartMode.
constexpr int kAllSkyView = 1;
constexpr int kDetailView = -1;

struct ProgramState {
  // Constants.
  double pi = kPiDouble;
  float obliquityJ2000 = 0.40909281f;
  double arcsecPerCircle = 1296000;
  double radPerArcsec = 4.848136812e-06;

  // Files and catalogue.
  std::string dataFolder = "skd/";
  std::string pictureFolder = "pictures/";
  std::string catalogueFile = "cat2026.tab";  // the newest list (showers/catalogue_choice.h)
  int catalogueChoice = 3;
  std::string savedCatalogueFile;

  // Clock and site.
  SkyClock clock;
  AstroTime astroTime;
  SiteConstants siteConstants;
  std::array<std::string, 8> weekdayNames{};  // 1..7
  std::array<std::string, 13> monthNames{};   // 1..12
  int selectedClockField = 2;
  SiteList siteList;
  SiteListPlace siteListPlace;
  ObserverSite site;  // copy of the current site

  // View, options and panels.
  int chartMode = kAllSkyView;
  int zoomStep = 2;
  float chartScale = 384;
  ChartView chartView;
  ChartOptions chartOptions;
  int selectedLmArea = 0;
  int siteEditorOpen = -1;
  float listLine = 1;
  int showerListOpen = -1;
  int showerInfoOpen = -1;
  int zhrCalcOpen = -1;
  int daytimeListOpen = -1;
  int nightVision = -1;
  int helpOpen = -1;
  int chartDirty = 1;
  float selectedShower = 0;

  // Main loop.
  std::string keyText;
  int buttons = 0;
  float mouseX = 0, mouseY = 0;
  float pointerX = 0, pointerY = 0;
  float pointedRA = 0, pointedDec = 0, pointedDistance = 0;
  int listHoverLine = 0, lastHoverLine = 0;
  bool exitRequested = false;

  // Locality editor.
  int editorLine = 8;

  // Astronomy results.
  SunMoonState sunMoon;
  RiseSetState riseSet;
  PlanetSeries planetSeries;
  PlanetState planets;

  // Showers.
  ShowerCatalogue catalogue;
  ActiveShowerList activeShowers;
  RadiantTable radiants;
  ZhrInputs zhr;

  // Reference data held for the whole run.
  std::array<std::string, 103> fontGlyphs{};                       // records 1..102: codes 21..122
  std::array<std::array<float, 8>, kLmAreas + 1> lmAreaCorners{};  // rows 1..30; row 0 zeros
  std::array<std::int16_t, (kLmAreas + 1) * kLmCounts> lmStarCounts{};  // [t + 31 n]
  std::array<BoundarySegment, 807> boundarySegments{};                  // 1..806
  std::array<FigureSegment, 565> figureSegments{};                      // 1..564
  std::vector<ConstellationLabel> constellationLabels;
  std::vector<MilkyWaySegment> milkyWayOutline;
  std::vector<MilkyWaySeed> milkyWaySeeds;
  std::array<StarZone, 163> starZoneIndex{};  // 1..162
  std::vector<StarRecord> starCatalogue;      // record k at index k - 1
  ImageBlock glyphStrip;
  ImageBlock iconStrip;
  std::array<PaletteEntry, 16> paletteTable{};
  HelpLines helpText{};
  ImageBlock pointerImage;
  StarList starList;

  // The page and the input source (set by the program's entry point).
  Screen screen;
  Input* input = nullptr;
};

}  // namespace skyrond
