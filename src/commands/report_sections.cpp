/*
 * Reads a computed ProgramState and turns it into report sections, each with a JSON value and
 * matching text lines. Small formatters at the top give both forms the same dates, times and
 * angles, and JsonObject collects the keys in the order they are added. Each section function
 * works from the state without changing it, and ReportSections fixes their order. PrintReport then
 * writes either the texts one after another or a single JSON object.
 */
#include "commands/report_sections.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/transforms.h"
#include "commands/json_number.h"
#include "commands/number_format.h"
#include "core/code_page.h"
#include "showers/catalogue_choice.h"
#include "showers/shower_names.h"
#include "ui/panel_text.h"

namespace skyrond {
namespace {

// ---- Values as texts ----

// Degrees of a right ascension, brought into 0..360.
double RaDegrees(float ra) {
  // Subtracting whole turns by floor also works for negative angles: -90 gives floor(-0.25) = -1
  // and so 270, while 400 gives 40.
  const double d = RadToDeg(ra);
  return d - 360 * std::floor(d / 360);
}

// "HH:MM" of a local clock time as the side panel shows it; nullopt for no event.
std::optional<std::string> EventText(float t) {
  // Values above 99 mark an event that doesn't happen. They become null in the JSON and "-" in the
  // text, so this test must come before the formatting.
  if (t > 99) return std::nullopt;
  return FormatClockTime(t);
}

std::string TwoDigits(int v) {
  return FormatNumber("%02.0f", v);
}

// Universal time of the clock, the zone taken in whole minutes as on the side panel.
std::string UniversalTimeText(const ProgramState& s) {
  // Rounded because the product of a fractional zone may miss a whole minute slightly; 5.75 h
  // gives 345.
  const double zoneMinutes = std::nearbyint(s.siteConstants.timeZone * 60);
  double minutes = s.clock.hour * 60 + s.clock.minute - zoneMinutes;
  // Wraps into 0..1439 across midnight in either direction: 00:30 in a zone of +2 h is 30 - 120 =
  // -90, which becomes 1350, or 22:30. The date isn't carried along.
  minutes -= 1440 * std::floor(minutes / 1440);
  const int hours = static_cast<int>(minutes / 60);
  return TwoDigits(hours) + ":" + TwoDigits(static_cast<int>(minutes) - 60 * hours);
}

// The clock's fields are floating-point numbers; month and day are cut to whole numbers before
// they are padded to two digits.
std::string DateText(const SkyClock& c) {
  return FormatNumber("%04.0f", c.year) + "-" + TwoDigits(static_cast<int>(c.month)) + "-" +
         TwoDigits(static_cast<int>(c.day));
}

std::string ClockText(const SkyClock& c) {
  return TwoDigits(static_cast<int>(c.hour)) + ":" + TwoDigits(static_cast<int>(c.minute));
}

// Removes blanks at the end only; a text that is empty or all blanks gives "".
std::string Trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// A text of a data file as the report prints it for people: UTF-8 as the screen shows it, padded
// with blanks to `width` characters.
std::string Shown(const std::string& text, std::size_t width = 0) {
  std::string shown = CodePageToShownUtf8(text);
  // Counted after the conversion and in characters, since bytes would misalign columns with
  // accented letters. A text longer than the width isn't cut.
  const std::size_t length = Utf8Length(shown);
  if (length < width) shown.append(width - length, ' ');
  return shown;
}

// ---- JSON ----

// One JSON object, keys in the order given; texts converted to UTF-8.
class JsonObject {
 public:
  // The setters return the object itself so that calls can be chained; the order of the calls is
  // the order of the keys in the output.
  JsonObject& Number(const char* key, double v, int decimals) {
    value_[key] = RoundedNumber(v, decimals);
    return *this;
  }
  JsonObject& Whole(const char* key, double v) {
    // Tested before the cast, because converting a NaN or an infinity to an integer is undefined;
    // such a value becomes null. A fraction is dropped, not rounded.
    value_[key] = std::isfinite(v) ? nlohmann::ordered_json(static_cast<long long>(v)) : nullptr;
    return *this;
  }
  JsonObject& Text(const char* key, const std::string& v) {
    // Expects text in the data files' code page. Text that is already UTF-8 must not be passed
    // here, as its non-ASCII characters would be converted a second time.
    value_[key] = CodePageToUtf8(v);
    return *this;
  }
  JsonObject& Event(const char* key, float t) {
    const std::optional<std::string> text = EventText(t);
    value_[key] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    return *this;
  }
  JsonObject& Null(const char* key) {
    value_[key] = nullptr;
    return *this;
  }
  // Refers to the member, so the result must be copied before the JsonObject goes away; the
  // sections do that when they are built.
  const nlohmann::ordered_json& Value() const { return value_; }

 private:
  // Starts as an empty object, so that one without keys prints as {} and not as null.
  nlohmann::ordered_json value_ = nlohmann::ordered_json::object();
};

// ---- Sections ----

constexpr const char* kPlanetNames[8] = {"Earth",   "Mercury", "Venus",  "Mars",
                                         "Jupiter", "Saturn",  "Uranus", "Neptune"};

ReportSection ClockSection(const ProgramState& s) {
  const AstroTime& a = s.astroTime;
  const std::string weekday = s.weekdayNames[static_cast<int>(a.weekday)] + "day";
  // Radians to hours, a full turn being 24 h: pi gives 12.
  const double lstHours = a.lst * 12 / kPi;
  JsonObject j;
  j.Text("date", DateText(s.clock)).Text("time", ClockText(s.clock));
  j.Text("ut", UniversalTimeText(s)).Text("weekday", weekday);
  // Six decimals of a day are about 0.09 s, five about 0.9 s.
  j.Number("jd", a.jdUT, 6).Number("mjd", a.mjd, 5).Number("lst_h", lstHours, 6);
  const std::string text = "Clock     " + DateText(s.clock) + " " + ClockText(s.clock) + " " +
                           Shown(Trimmed(s.site.zoneAbbreviation)) + " (" + weekday + "), " +
                           UniversalTimeText(s) + " UT\n          JD " +
                           FormatNumber("%.6f", a.jdUT) + ", MJD " + FormatNumber("%.5f", a.mjd) +
                           ", local sidereal time " + FormatNumber("%.4f", lstHours) + " h\n";
  return {"clock", j.Value(), text};
}

// Names and times are paired by position, and exactly four floats are read from the pointer. An
// event that doesn't happen shows as "-", so the line keeps its four places.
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
  // Places 0 to 3 hold the evening, from sunset to the end of astronomical twilight; 4 to 7 hold
  // the morning, from sunrise outwards to the start of astronomical twilight. The keys and the two
  // name arrays below must follow this order.
  const std::array<float, 8>& e = rs.sunEvents;
  JsonObject j;
  j.Number("ra_deg", RaDegrees(m.sunRA), 6).Number("dec_deg", RadToDeg(m.sunDec), 6);
  j.Number("distance_au", m.sunDistance, 7);
  j.Number("solar_longitude_deg", m.solarLongitude, 3);
  j.Number("altitude_deg", m.sunAltitude, 4).Text("sky_state", Trimmed(rs.skyStateText));
  j.Number("noon_altitude_deg", rs.sunNoonAltitude, 4);
  j.Event("sunset", e[0]).Event("civil_end", e[1]).Event("nautical_end", e[2]);
  j.Event("astronomical_end", e[3]).Event("sunrise", e[4]).Event("civil_start", e[5]);
  j.Event("nautical_start", e[6]).Event("astronomical_start", e[7]);
  // The antihelion position goes into the JSON alone; the text leaves it out.
  j.Number("antihelion_ra_deg", RaDegrees(m.antRA), 4);
  j.Number("antihelion_dec_deg", RadToDeg(m.antDec), 4);
  static const char* const kEvening[4] = {"sunset", "civil", "nautical", "astronomical"};
  static const char* const kMorning[4] = {"sunrise", "civil", "nautical", "astronomical"};
  // The second half of the events as an array of its own, in the order of kMorning; for the
  // evening, EventsLine simply reads the first four of all eight.
  const float morning[4] = {e[4], e[5], e[6], e[7]};
  const std::string text =
      "Sun       RA " + FormatNumber("%.4f", RaDegrees(m.sunRA)) + ", Dec " +
      FormatNumber("%+.4f", RadToDeg(m.sunDec)) + " deg, " + FormatNumber("%.6f", m.sunDistance) +
      " AU, solar longitude " + FormatNumber("%.3f", m.solarLongitude) + ", altitude " +
      FormatNumber("%.1f", m.sunAltitude) + " (" + Trimmed(rs.skyStateText) + ")\n" +
      EventsLine("evening (ends):   ", kEvening, e.data()) +
      EventsLine("morning (starts): ", kMorning, morning) + "          noon altitude " +
      FormatNumber("%.1f", rs.sunNoonAltitude) + " deg\n";
  return {"sun", j.Value(), text};
}

// Gives the rise and set chosen for display and also the computed ones for yesterday, today and
// tomorrow, so a reader can see what the shown times were chosen from. The text and the JSON carry
// the same eight times.
ReportSection MoonSection(const ProgramState& s) {
  const SunMoonState& m = s.sunMoon;
  const RiseSetState& rs = s.riseSet;
  JsonObject j;
  j.Number("ra_deg", RaDegrees(m.moonRA), 6).Number("dec_deg", RadToDeg(m.moonDec), 6);
  j.Number("altitude_deg", m.moonAltitude, 4);
  j.Number("elongation_deg", m.moonElongation, 4).Number("age_days", m.moonAge, 4);
  j.Event("rise", rs.moonRiseShown).Event("set", rs.moonSetShown);
  j.Event("rise_yesterday", rs.moonRiseYesterday).Event("rise_today", rs.moonRiseToday);
  j.Event("rise_tomorrow", rs.moonRiseTomorrow).Event("set_yesterday", rs.moonSetYesterday);
  j.Event("set_today", rs.moonSetToday).Event("set_tomorrow", rs.moonSetTomorrow);
  auto t = [](float v) { return EventText(v).value_or("-"); };
  const std::string text =
      "Moon      RA " + FormatNumber("%.4f", RaDegrees(m.moonRA)) + ", Dec " +
      FormatNumber("%+.4f", RadToDeg(m.moonDec)) + " deg (topocentric), altitude " +
      FormatNumber("%.1f", m.moonAltitude) + ", elongation " +
      FormatNumber("%.1f", m.moonElongation) + ", age " + FormatNumber("%.1f", m.moonAge) +
      " d\n          rise " + t(rs.moonRiseShown) + ", set " + t(rs.moonSetShown) +
      " (computed: rise " + t(rs.moonRiseYesterday) + " / " + t(rs.moonRiseToday) + " / " +
      t(rs.moonRiseTomorrow) + ", set " + t(rs.moonSetYesterday) + " / " + t(rs.moonSetToday) +
      " / " + t(rs.moonSetTomorrow) + " yesterday/today/tomorrow)\n";
  return {"moon", j.Value(), text};
}

ReportSection PlanetsSection(const ProgramState& s) {
  const PlanetState& p = s.planets;
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  std::string text = "Planets   name          RA        Dec    from Sun  from Earth\n";
  for (int i = 1; i < 8; ++i) {
    JsonObject j;
    j.Text("name", kPlanetNames[i]).Number("ra_deg", RaDegrees(p.planetRA[i]), 6);
    j.Number("dec_deg", RadToDeg(p.planetDec[i]), 6);
    j.Number("helio_distance_au", p.helioDistance[i], 6);
    j.Number("geo_distance_au", p.geoDistance[i], 6);
    json.push_back(j.Value());
    char line[128];
    // The widths line up with the heading above, so change both together. A usual row takes 65
    // characters including the line end, well within the buffer, and snprintf would cut a longer
    // one instead of overrunning it.
    std::snprintf(line, sizeof line, "          %-8s %9.4f %+10.4f %9.5f %11.5f AU\n",
                  kPlanetNames[i], RaDegrees(p.planetRA[i]), RadToDeg(p.planetDec[i]),
                  p.helioDistance[i], p.geoDistance[i]);
    text += line;
  }
  return {"planets", json, text};
}

ReportSection CatalogueSection(const ProgramState& s) {
  const std::string label(CatalogueLabel(s.catalogueFile));
  // The JSON value is a plain string with the file name, not an object; the label appears in the
  // text only.
  return {"catalogue", CodePageToUtf8(s.catalogueFile),
          "Catalogue " + s.catalogueFile + " " + label + "\n"};
}

// A local date and time as the clock's fields.
SkyClock ClockOf(const LocalClockTime& t) {
  // Filled by position: day, month, year, hour, minute. The casts are needed because a braced list
  // refuses a narrowing conversion from integers. With this, DateText and ClockText serve for a
  // maximum as they do for the clock.
  return {static_cast<float>(t.date.day), static_cast<float>(t.date.month),
          static_cast<float>(t.date.year), static_cast<float>(t.hour),
          static_cast<float>(t.minute)};
}

// "YYYY-MM-DD HH:MM" of a shower's maximum, as the information panel finds it; null for a
// daytime stream.
nlohmann::ordered_json MaximumJson(const std::optional<LocalClockTime>& maximum) {
  if (!maximum) return nullptr;
  const SkyClock c = ClockOf(*maximum);
  // Value refers into a temporary, which lives until the end of this statement; the return type
  // makes a copy in time.
  return JsonObject().Text("date", DateText(c)).Text("time", ClockText(c)).Value();
}

std::string MaximumText(const std::optional<LocalClockTime>& maximum) {
  return maximum ? ", maximum " + DateText(ClockOf(*maximum)) + " " + ClockText(ClockOf(*maximum))
                 : "";
}

// The active showers in list order; a shower without a radiant position has nulls.
ReportSection ShowersSection(const ProgramState& s,
                             const std::vector<std::optional<LocalClockTime>>& maxima) {
  const int count = static_cast<int>(s.activeShowers.activeCount);
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  std::string text = count == 0 ? "Showers   none active\n" : "";
  for (int e = 1; e <= count; ++e) {
    // Two indexes are in play: the list position e, from 1, for entries and radiants, and the
    // catalogue slot for the shower's record. Mixing them up would pair a shower with another
    // one's radiant.
    const int slot = s.activeShowers.entries[e];
    const ShowerRecord& shower = s.catalogue.slots[slot];
    const std::string name = SpelledShowerName(shower.name);
    JsonObject j;
    j.Whole("slot", slot).Text("code", shower.code).Text("name", name);
    // The code and the name padded by characters, as UTF-8 may take several bytes for one.
    const std::string head = std::string(e == 1 ? "Showers " : "        ") +
                             FormatNumber("%2.0f", e) + " " + Shown(shower.code, 3) + " " +
                             Shown(name, 24) + " ";
    std::string line;
    // The coordinates are read only when the radiant is known. Otherwise the same three keys are
    // written as null, so each entry has the same set of keys.
    if (s.radiants.known[e]) {
      const float ra = s.radiants.ra[e], dec = s.radiants.dec[e];
      const double alt = RadToDeg(EquatorialToHorizontal(s, ra, dec).alt);
      j.Number("ra_deg", RaDegrees(ra), 4).Number("dec_deg", RadToDeg(dec), 4);
      j.Number("altitude_deg", alt, 2);
      line = head + FormatNumber("RA %8.3f, ", RaDegrees(ra)) +
             FormatNumber("Dec %+8.3f deg, ", RadToDeg(dec)) + FormatNumber("altitude %+5.1f", alt);
    } else {
      j.Null("ra_deg").Null("dec_deg").Null("altitude_deg");
      line = head + "no radiant position";
    }
    // A maxima vector shorter than the list is accepted: the entries beyond its end count as
    // having no maximum. The conditional makes a temporary, which the const reference keeps alive
    // to the end of the loop body.
    const std::optional<LocalClockTime>& maximum =
        static_cast<std::size_t>(e) <= maxima.size() ? maxima[e - 1] : std::nullopt;
    // Value is read-only, so the entry is copied before the nested maximum is added as its last
    // key.
    nlohmann::ordered_json entry = j.Value();
    entry["maximum"] = MaximumJson(maximum);
    json.push_back(entry);
    text += line + MaximumText(maximum) + "\n";
  }
  return {"showers", json, text};
}

}  // namespace

ReportSection SiteSection(const ProgramState& s) {
  const ObserverSite& site = s.site;
  // The coordinates are stored as packed sexagesimal numbers and must be unpacked before they can
  // be printed as decimal degrees.
  const double lon = UnpackSexagesimal(site.longitude), lat = UnpackSexagesimal(site.latitude);
  JsonObject j;
  j.Whole("index", s.siteList.currentSite).Text("name", site.name);
  j.Number("longitude_deg", lon, 6).Number("latitude_deg", lat, 6);
  j.Number("elevation_m", site.elevation, 1).Number("time_zone_h", site.timeZone, 2);
  j.Text("zone", Trimmed(site.zoneAbbreviation));
  // The sign is always printed for the coordinates and the zone, and %g drops needless zeros: a
  // zone of 2 reads "UT+2 h", one of 5.5 "UT+5.5 h".
  const std::string text =
      "Site      " + FormatNumber("%.0f", s.siteList.currentSite) + " " + Shown(site.name) +
      ": longitude " + FormatNumber("%+.4f", lon) + ", latitude " + FormatNumber("%+.4f", lat) +
      " deg, " + FormatNumber("%.0f", site.elevation) + " m, zone " +
      Shown(Trimmed(site.zoneAbbreviation)) + " (UT" + FormatNumber("%+g", site.timeZone) + " h)\n";
  return {"site", j.Value(), text};
}

// This order is the order of the output in both forms. The maxima must belong to the same state,
// as they are matched to the showers by list position alone.
std::vector<ReportSection> ReportSections(
    const ProgramState& s, const std::vector<std::optional<LocalClockTime>>& maxima) {
  return {SiteSection(s),           ClockSection(s),   SunSection(s),
          MoonSection(s),           PlanetsSection(s), CatalogueSection(s),
          ShowersSection(s, maxima)};
}

void PrintReport(const std::vector<ReportSection>& sections, bool json, std::ostream& out) {
  if (!json) {
    for (const ReportSection& section : sections) out << section.text;
    return;
  }
  // The outer object is written by hand to put each section on a line of its own; dump quotes and
  // escapes the key. An empty list gives "{}". The library's dump throws on strings that aren't
  // valid UTF-8, so section values must be converted beforehand.
  out << "{";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    out << (i > 0 ? ",\n " : "") << nlohmann::ordered_json(sections[i].key).dump() << ": "
        << sections[i].json.dump();
  }
  out << "}\n";
}

}  // namespace skyrond
