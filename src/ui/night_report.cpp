/*
 * Turns command-line arguments into an account of the sky for one site and moment, as lines of
 * text or as one JSON object. RunNightReport parses the arguments, lets PrepareState load the data
 * and set the clock in a fresh ProgramState, and has RunPass compute the astronomy, the active
 * showers and their radiants into it. The section functions then only read that state, each giving
 * its JSON value and its text side by side, and PrintReport writes one of the two. The sections
 * therefore have to come after the pass. Bad arguments and unusable data travel as exceptions and
 * end in different exit codes.
 */
#include "ui/night_report.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "astro/angles.h"
#include "astro/astronomy_pass.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "core/data_error.h"
#include "core/data_folder.h"
#include "core/program_state.h"
#include "data/site_list_file.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/catalogue_choice.h"
#include "showers/radiants.h"
#include "showers/shower_names.h"
#include "ui/panel_text.h"

namespace skyrond {
namespace {

// Exit codes: 2 for arguments that can't be understood, 1 for a DataError while the state is
// loaded or computed. A printed report and the help text both give 0.
constexpr int kUsageExit = 2;
constexpr int kDataExit = 1;

constexpr const char* kUsage =
    "usage: skyrond report [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--data DIR] [--json]\n";

// Carries the message about a bad argument from the parsers up to RunNightReport, which adds the
// usage text. Being a type of its own keeps it apart from DataError, which is reported without the
// usage text.
class ReportUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the arguments ask for. An empty date leaves the one InitClock set, an empty site takes the
// current site of the site list, and an empty dataFolder makes PrepareState search from the
// running executable. The time has no empty state: without --time it is 21:00.
struct ReportOptions {
  std::optional<std::array<int, 3>> date;  // year, month, day
  std::array<int, 2> time = {21, 0};       // hour, minute
  std::optional<int> site;
  std::string dataFolder;
  bool json = false;
  bool help = false;
};

// ---- Arguments ----

// A run of exactly `width` digits at text[from], or -1.
int Digits(const std::string& text, std::size_t from, std::size_t width) {
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    // The length is tested before the character is read, so a text that is too short gives -1
    // instead of a read past its end. Callers can thus fetch all their fields first and check the
    // layout afterwards.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The month must be 1..12, because it indexes the table. February has 29 days in 2024 and 2000 but
// 28 in 1900, which divides by 100 and not by 400.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::array<int, 3> ParseReportDate(const std::string& text) {
  const int y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
  // The tests stop at the first that holds, so text[4] and text[7] are read only at length 10, and
  // DaysInMonth is reached only with a month in 1..12. A field that isn't all digits is -1 and
  // fails its lower limit. 2023-02-29 gets as far as the last test, 29 > 28, and is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || y < 1 || m < 1 || m > 12 || d < 1 ||
      d > DaysInMonth(y, m)) {
    throw ReportUsageError("--date wants a calendar date YYYY-MM-DD, not '" + text + "'");
  }
  return {y, m, d};
}

std::array<int, 2> ParseReportTime(const std::string& text) {
  const int h = Digits(text, 0, 2), m = Digits(text, 3, 2);
  if (text.size() != 5 || text[2] != ':' || h < 0 || h > 23 || m < 0 || m > 59) {
    throw ReportUsageError("--time wants HH:MM from 00:00 to 23:59, not '" + text + "'");
  }
  return {h, m};
}

int ParseReportSite(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '4') {
    throw ReportUsageError("--site wants a site number 0..4, not '" + text + "'");
  }
  return text[0] - '0';
}

// Works from left to right; when an option is repeated, the last one wins. --help doesn't end the
// loop, so a bad argument after it still throws.
ReportOptions ParseReportOptions(const std::vector<std::string>& args) {
  ReportOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      o.json = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a != "--date" && a != "--time" && a != "--site" && a != "--data") {
      throw ReportUsageError("unknown argument '" + a + "'");
    }
    if (i + 1 >= args.size()) throw ReportUsageError(a + " needs a value");
    // The word after an option is its value whatever it looks like: in "--site --json" the second
    // word goes to ParseReportSite, which refuses it. Stepping i here keeps the loop from reading
    // the value as an option.
    const std::string& value = args[++i];
    if (a == "--date") o.date = ParseReportDate(value);
    if (a == "--time") o.time = ParseReportTime(value);
    if (a == "--site") o.site = ParseReportSite(value);
    if (a == "--data") o.dataFolder = WithTrailingSlash(value);
  }
  return o;
}

// ---- The pass ----

void PrepareState(ProgramState& s, const ReportOptions& o) {
  // The running executable stands in for argv[0], so skd/ next to it is found as well.
  s.dataFolder = o.dataFolder.empty() ? FindDataFolder("/proc/self/exe") : o.dataFolder;
  s.siteList = ReadSiteList(s.dataFolder + "miesta.dat");
  const int site = o.site ? *o.site : static_cast<int>(s.siteList.currentSite);
  // The choice is written back to the list in memory because SiteSection prints currentSite as the
  // site's number. Without this, --site 2 would show the name of site 2 beside the number stored
  // in the file.
  s.siteList.currentSite = static_cast<float>(site);
  s.site = s.siteList.sites[site];
  DeriveSiteConstants(s);
  LoadPlanetSeries(s);
  FillNameTables(s);
  InitClock(s);
  if (o.date) {
    s.clock.year = static_cast<float>((*o.date)[0]);
    s.clock.month = static_cast<float>((*o.date)[1]);
    s.clock.day = static_cast<float>((*o.date)[2]);
  }
  // The program loads the catalogue at start-up, with the clock at 21:00 of its first date; the
  // stored dates carry that time of day, so the report loads it the same way.
  LoadShowerCatalogue(s);
  // Set even without --time, from the default in ReportOptions, so a time of day left by InitClock
  // never reaches the report.
  s.clock.hour = static_cast<float>(o.time[0]);
  s.clock.minute = static_cast<float>(o.time[1]);
}

// The astronomy of the recompute pass, then the showers as the side panel lists them.
void RunPass(ProgramState& s) {
  // ShowersSection finds a radiant by the shower's place in the active list, so the list has to
  // stand before the radiants are computed for it.
  ComputeAstronomyPass(s);
  BuildActiveShowerList(s);
  ComputeRadiants(s);
}

// ---- Values as texts ----

std::string Printf(const char* format, double v) {
  // The format must hold exactly one floating-point conversion, since v is passed as a double;
  // whole numbers therefore use %.0f. snprintf cuts the result at 63 characters to stay within the
  // buffer.
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// Degrees of a right ascension, brought into 0..360.
double RaDegrees(float ra) {
  const double d = RadToDeg(ra);
  // Taking off whole turns with floor works for negative angles too: -30 gives floor(-0.083) = -1,
  // hence -30 + 360 = 330, while 400 gives 40.
  return d - 360 * std::floor(d / 360);
}

// "HH:MM" of a local clock time as the side panel shows it; nullopt for no event.
std::optional<std::string> EventText(float t) {
  // A time above 99 stands for an event that doesn't happen, the same limit FormatClockTime has
  // for its dash. Catching it here lets the JSON write null and the text a bare "-".
  if (t > 99) return std::nullopt;
  return FormatClockTime(t);
}

std::string TwoDigits(int v) {
  return Printf("%02.0f", v);
}

// Universal time of the clock, the zone taken in whole minutes as on the side panel.
std::string UniversalTimeText(const ProgramState& s) {
  const double zoneMinutes = std::nearbyint(s.siteConstants.timeZone * 60);
  // With 00:30 on the clock and a zone of +1 h this is 30 - 60 = -30; the next line adds a day,
  // giving 1410, which is shown as 23:30. Only the time of day comes out, so a change of date
  // doesn't show.
  double minutes = s.clock.hour * 60 + s.clock.minute - zoneMinutes;
  minutes -= 1440 * std::floor(minutes / 1440);
  const int hours = static_cast<int>(minutes / 60);
  return TwoDigits(hours) + ":" + TwoDigits(static_cast<int>(minutes) - 60 * hours);
}

std::string DateText(const SkyClock& c) {
  return Printf("%04.0f", c.year) + "-" + TwoDigits(static_cast<int>(c.month)) + "-" +
         TwoDigits(static_cast<int>(c.day));
}

std::string ClockText(const SkyClock& c) {
  return TwoDigits(static_cast<int>(c.hour)) + ":" + TwoDigits(static_cast<int>(c.minute));
}

std::string Trimmed(const std::string& text) {
  // Blanks are removed at the end only. A text that is empty or all blanks makes find_last_not_of
  // return npos and gives an empty string.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// ---- JSON ----

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // An unescaped quote would end the JSON string early, and a lone backslash would swallow the
    // character after it.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += Printf("\\u%04.0f", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// One JSON object, keys in the order given.
class JsonObject {
 public:
  // JSON can't express infinity or NaN, so such a value becomes null. Like the other adders, this
  // returns the object itself so that calls can be chained.
  JsonObject& Number(const char* key, double v, const char* format) {
    return Raw(key, std::isfinite(v) ? Printf(format, v) : "null");
  }
  JsonObject& Text(const char* key, const std::string& v) { return Raw(key, JsonString(v)); }
  JsonObject& Event(const char* key, float t) {
    const std::optional<std::string> text = EventText(t);
    return Raw(key, text ? JsonString(*text) : "null");
  }
  // The other adders all end here. The value is inserted as it stands, so it must already be JSON,
  // while the key is quoted here. Keys aren't checked for duplicates.
  JsonObject& Raw(const char* key, const std::string& json) {
    body_ += (body_.empty() ? "" : ", ") + JsonString(key) + ": " + json;
    return *this;
  }
  std::string Close() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

// ---- Sections ----

struct ReportSection {
  std::string key;   // JSON key of the section
  std::string json;  // its JSON value
  std::string text;  // its lines for people
};

// The index is that of the PlanetState arrays. Earth holds place 0, and PlanetsSection starts at 1
// to leave it out.
constexpr const char* kPlanetNames[8] = {"Earth",   "Mercury", "Venus",  "Mars",
                                         "Jupiter", "Saturn",  "Uranus", "Neptune"};

ReportSection SiteSection(const ProgramState& s) {
  const ObserverSite& site = s.site;
  // The longitude is taken as stored, without the turn through EastLongitude that the side panel
  // makes, so the two can show a western site differently.
  const double lon = UnpackSexagesimal(site.longitude), lat = UnpackSexagesimal(site.latitude);
  JsonObject j;
  j.Number("index", s.siteList.currentSite, "%.0f").Text("name", site.name);
  j.Number("longitude_deg", lon, "%.6f").Number("latitude_deg", lat, "%.6f");
  j.Number("elevation_m", site.elevation, "%.1f").Number("time_zone_h", site.timeZone, "%.2f");
  j.Text("zone", Trimmed(site.zoneAbbreviation));
  const std::string text = "Site      " + Printf("%.0f", s.siteList.currentSite) + " " + site.name +
                           ": longitude " + Printf("%+.4f", lon) + ", latitude " +
                           Printf("%+.4f", lat) + " deg, " + Printf("%.0f", site.elevation) +
                           " m, zone " + Trimmed(site.zoneAbbreviation) + " (UT" +
                           Printf("%+g", site.timeZone) + " h)\n";
  return {"site", j.Close(), text};
}

ReportSection ClockSection(const ProgramState& s) {
  const AstroTime& a = s.astroTime;
  const std::string weekday = s.weekdayNames[static_cast<int>(a.weekday)] + "day";
  // Sidereal time is held in radians, and pi radians are 12 hours: pi / 2 becomes 6 h.
  const double lstHours = a.lst * 12 / kPi;
  JsonObject j;
  j.Text("date", DateText(s.clock)).Text("time", ClockText(s.clock));
  j.Text("ut", UniversalTimeText(s)).Text("weekday", weekday);
  j.Number("jd", a.jdUT, "%.6f").Number("mjd", a.mjd, "%.5f").Number("lst_h", lstHours, "%.6f");
  const std::string text = "Clock     " + DateText(s.clock) + " " + ClockText(s.clock) + " " +
                           Trimmed(s.site.zoneAbbreviation) + " (" + weekday + "), " +
                           UniversalTimeText(s) + " UT\n          JD " + Printf("%.6f", a.jdUT) +
                           ", MJD " + Printf("%.5f", a.mjd) + ", local sidereal time " +
                           Printf("%.4f", lstHours) + " h\n";
  return {"clock", j.Close(), text};
}

// Pairs names[k] with times[k], so times must point to at least four values in the order of the
// names. An event that doesn't happen keeps its name and gets "-".
std::string EventsLine(const char* title, const char* const names[4], const float* times) {
  std::string line = std::string("          ") + title;
  for (int k = 0; k < 4; ++k) {
    line += std::string(k == 0 ? " " : ", ") + names[k] + " " + EventText(times[k]).value_or("-");
  }
  return line + "\n";
}

ReportSection SunSection(const ProgramState& s) {
  const SunMoonState& m = s.sunMoon;
  const RiseSetState& rs = s.riseSet;
  // Places 0..3 hold the evening, from sunset to the end of astronomical twilight; 4..7 hold the
  // morning, from sunrise back to the start of astronomical twilight. The evening line can thus
  // read straight from the front of the array.
  const std::array<float, 8>& e = rs.sunEvents;
  JsonObject j;
  // Right ascension and declination are held in radians and converted here. The solar longitude
  // and the altitudes are in degrees already and must not go through RadToDeg.
  j.Number("ra_deg", RaDegrees(m.sunRA), "%.6f").Number("dec_deg", RadToDeg(m.sunDec), "%.6f");
  j.Number("distance_au", m.sunDistance, "%.7f");
  j.Number("solar_longitude_deg", m.solarLongitude, "%.3f");
  j.Number("altitude_deg", m.sunAltitude, "%.4f").Text("sky_state", Trimmed(rs.skyStateText));
  j.Number("noon_altitude_deg", rs.sunNoonAltitude, "%.4f");
  j.Event("sunset", e[0]).Event("civil_end", e[1]).Event("nautical_end", e[2]);
  j.Event("astronomical_end", e[3]).Event("sunrise", e[4]).Event("civil_start", e[5]);
  j.Event("nautical_start", e[6]).Event("astronomical_start", e[7]);
  j.Number("antihelion_ra_deg", RaDegrees(m.antRA), "%.4f");
  j.Number("antihelion_dec_deg", RadToDeg(m.antDec), "%.4f");
  static const char* const kEvening[4] = {"sunset", "civil", "nautical", "astronomical"};
  static const char* const kMorning[4] = {"sunrise", "civil", "nautical", "astronomical"};
  const float morning[4] = {e[4], e[5], e[6], e[7]};
  const std::string text =
      "Sun       RA " + Printf("%.4f", RaDegrees(m.sunRA)) + ", Dec " +
      Printf("%+.4f", RadToDeg(m.sunDec)) + " deg, " + Printf("%.6f", m.sunDistance) +
      " AU, solar longitude " + Printf("%.3f", m.solarLongitude) + ", altitude " +
      Printf("%.1f", m.sunAltitude) + " (" + Trimmed(rs.skyStateText) + ")\n" +
      EventsLine("evening (ends):   ", kEvening, e.data()) +
      EventsLine("morning (starts): ", kMorning, morning) + "          noon altitude " +
      Printf("%.1f", rs.sunNoonAltitude) + " deg\n";
  return {"sun", j.Close(), text};
}

ReportSection MoonSection(const ProgramState& s) {
  const SunMoonState& m = s.sunMoon;
  const RiseSetState& rs = s.riseSet;
  JsonObject j;
  j.Number("ra_deg", RaDegrees(m.moonRA), "%.6f").Number("dec_deg", RadToDeg(m.moonDec), "%.6f");
  j.Number("altitude_deg", m.moonAltitude, "%.4f");
  j.Number("elongation_deg", m.moonElongation, "%.4f").Number("age_days", m.moonAge, "%.4f");
  // The keys without a day carry the pair meant for display; the text puts it first, with the six
  // times for yesterday, today and tomorrow behind it in brackets.
  j.Event("rise", rs.moonRiseShown).Event("set", rs.moonSetShown);
  j.Event("rise_yesterday", rs.moonRiseYesterday).Event("rise_today", rs.moonRiseToday);
  j.Event("rise_tomorrow", rs.moonRiseTomorrow).Event("set_yesterday", rs.moonSetYesterday);
  j.Event("set_today", rs.moonSetToday).Event("set_tomorrow", rs.moonSetTomorrow);
  auto t = [](float v) { return EventText(v).value_or("-"); };
  const std::string text =
      "Moon      RA " + Printf("%.4f", RaDegrees(m.moonRA)) + ", Dec " +
      Printf("%+.4f", RadToDeg(m.moonDec)) + " deg (topocentric), altitude " +
      Printf("%.1f", m.moonAltitude) + ", elongation " + Printf("%.1f", m.moonElongation) +
      ", age " + Printf("%.1f", m.moonAge) + " d\n          rise " + t(rs.moonRiseShown) +
      ", set " + t(rs.moonSetShown) + " (computed: rise " + t(rs.moonRiseYesterday) + " / " +
      t(rs.moonRiseToday) + " / " + t(rs.moonRiseTomorrow) + ", set " + t(rs.moonSetYesterday) +
      " / " + t(rs.moonSetToday) + " / " + t(rs.moonSetTomorrow) + " yesterday/today/tomorrow)\n";
  return {"moon", j.Close(), text};
}

ReportSection PlanetsSection(const ProgramState& s) {
  const PlanetState& p = s.planets;
  std::string json = "[", text = "Planets   name          RA        Dec    from Sun  from Earth\n";
  for (int i = 1; i < 8; ++i) {
    JsonObject j;
    j.Text("name", kPlanetNames[i]).Number("ra_deg", RaDegrees(p.planetRA[i]), "%.6f");
    j.Number("dec_deg", RadToDeg(p.planetDec[i]), "%.6f");
    j.Number("helio_distance_au", p.helioDistance[i], "%.6f");
    j.Number("geo_distance_au", p.geoDistance[i], "%.6f");
    json += (i > 1 ? ", " : "") + j.Close();
    char line[128];
    std::snprintf(line, sizeof line, "          %-8s %9.4f %+10.4f %9.5f %11.5f AU\n",
                  kPlanetNames[i], RaDegrees(p.planetRA[i]), RadToDeg(p.planetDec[i]),
                  p.helioDistance[i], p.geoDistance[i]);
    text += line;
  }
  return {"planets", json + "]", text};
}

ReportSection CatalogueSection(const ProgramState& s) {
  const std::string label(CatalogueLabel(s.catalogueFile));
  // The JSON value is a plain string, not an object, and the label appears in the text form alone.
  return {"catalogue", JsonString(s.catalogueFile),
          "Catalogue " + s.catalogueFile + " " + label + "\n"};
}

// The active showers in list order; a shower without a radiant position has nulls.
ReportSection ShowersSection(const ProgramState& s) {
  const int count = static_cast<int>(s.activeShowers.activeCount);
  std::string json = "[", text = count == 0 ? "Showers   none active\n" : "";
  for (int e = 1; e <= count; ++e) {
    // Two indexes are in play: e, the place in the active list counted from 1, also indexes
    // s.radiants, while entries[e] gives the shower's slot in the catalogue. Mixing them would
    // pair a shower with another one's radiant.
    const int slot = s.activeShowers.entries[e];
    const ShowerRecord& shower = s.catalogue.slots[slot];
    const std::string name = SpelledShowerName(shower.name);
    JsonObject j;
    j.Number("slot", slot, "%.0f").Text("code", shower.code).Text("name", name);
    char line[160];
    if (s.radiants.known[e]) {
      const float ra = s.radiants.ra[e], dec = s.radiants.dec[e];
      const double alt = RadToDeg(EquatorialToHorizontal(s, ra, dec).alt);
      j.Number("ra_deg", RaDegrees(ra), "%.4f").Number("dec_deg", RadToDeg(dec), "%.4f");
      j.Number("altitude_deg", alt, "%.2f");
      std::snprintf(line, sizeof line,
                    "%s%2d %-3s %-24s RA %8.3f, Dec %+8.3f deg, altitude %+5.1f\n",
                    e == 1 ? "Showers " : "        ", e, shower.code.c_str(), name.c_str(),
                    RaDegrees(ra), RadToDeg(dec), alt);
    } else {
      j.Raw("ra_deg", "null").Raw("dec_deg", "null").Raw("altitude_deg", "null");
      std::snprintf(line, sizeof line, "%s%2d %-3s %-24s no radiant position\n",
                    e == 1 ? "Showers " : "        ", e, shower.code.c_str(), name.c_str());
    }
    json += (e > 1 ? ", " : "") + j.Close();
    text += line;
  }
  return {"showers", json + "]", text};
}

std::vector<ReportSection> ReportSections(const ProgramState& s) {
  // This is the order of the output in both forms, as PrintReport keeps it.
  return {SiteSection(s),    ClockSection(s),     SunSection(s),    MoonSection(s),
          PlanetsSection(s), CatalogueSection(s), ShowersSection(s)};
}

void PrintReport(const std::vector<ReportSection>& sections, bool json, std::ostream& out) {
  if (!json) {
    for (const ReportSection& section : sections) out << section.text;
    return;
  }
  out << "{";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    out << (i > 0 ? ",\n " : "") << JsonString(sections[i].key) << ": " << sections[i].json;
  }
  out << "}\n";
}

}  // namespace

int RunNightReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ReportOptions options;
  try {
    options = ParseReportOptions(args);
  } catch (const ReportUsageError& e) {
    err << "skyrond report: " << e.what() << "\n" << kUsage;
    return kUsageExit;
  }
  // Help is answered before any state is built, so it needs no data folder.
  if (options.help) {
    out << kUsage;
    return 0;
  }
  auto s = std::make_unique<ProgramState>();
  try {
    PrepareState(*s, options);
    RunPass(*s);
  } catch (const DataError& e) {
    err << "skyrond report: " << e.what() << "\n";
    return kDataExit;
  }
  // Nothing goes to out until both steps have succeeded, so a run that ends in a DataError leaves
  // it empty. Exceptions of other types aren't caught here and pass on to the caller.
  PrintReport(ReportSections(*s), options.json, out);
  return 0;
}

int RunNightReport(const std::vector<std::string>& args) {
  return RunNightReport(args, std::cout, std::cerr);
}

}  // namespace skyrond
