/*
 * Plans one year of meteor showers for a site and writes the result to the files asked for and to
 * standard output. PlanTheYear starts the session, picks the showers, reads the chart's data and
 * computes the plans, gathering everything in one YearWork. WriteYearFiles and PrintYear then only
 * read that value: the chart is drawn from the plans, the other outputs are built from the lines.
 * The order matters, since data errors should come up before a file is replaced, and files are
 * written before anything is printed.
 */
#include "commands/year_command.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "astro/clock.h"
#include "astro/searches.h"
#include "commands/command_run.h"
#include "commands/report_sections.h"
#include "commands/usage_error.h"
#include "commands/year_calendar.h"
#include "commands/year_options.h"
#include "commands/year_outputs.h"
#include "core/blank_trim.h"
#include "core/code_page.h"
#include "core/replace_file.h"
#include "core/sexagesimal.h"
#include "data/font_file.h"
#include "program/batch_session.h"
#include "sheet/canvas_png.h"
#include "sheet/sheet_file.h"
#include "sheet/year_chart.h"
#include "showers/catalogue.h"
#include "showers/catalogue_choice.h"
#include "showers/catalogue_text.h"
#include "showers/hourly_rate.h"

namespace skyrond {
namespace {

// The showers the options choose, in the list's order. Throws UsageError for a code that is not
// in the main list.
std::vector<PlanShower> ChosenShowers(const std::vector<PlanShower>& all, const YearOptions& o,
                                      const std::string& catalogue) {
  // Every requested code is checked before any filtering, so one unknown code stops the command
  // even when the others are listed. The message needs all codes of the list, which is why the
  // inner loop does not stop at a match.
  for (const std::string& code : o.showers) {
    bool listed = false;
    std::string codes;
    for (const PlanShower& shower : all) {
      listed = listed || shower.record.code == code;
      codes += " " + shower.record.code;
    }
    if (!listed) {
      throw UsageError("--shower: " + code + " is not a shower of " + catalogue +
                       "; its showers are" + codes);
    }
  }
  std::vector<PlanShower> chosen;
  // Walking the list instead of the requested codes keeps the list's order and yields a shower
  // once even if its code was given twice.
  for (const PlanShower& shower : all) {
    const bool named = o.showers.empty() || std::find(o.showers.begin(), o.showers.end(),
                                                      shower.record.code) != o.showers.end();
    const std::optional<float> zhr = ListedZhr(shower.zhrText);
    // Both filters must pass. With a minimum set, a shower without a numeric ZHR is dropped, even
    // for a minimum of 0. The result may be empty, for example for one named shower whose ZHR of
    // 20 is below a minimum of 50.
    if (named && (!o.minZhr || (zhr && *zhr >= *o.minZhr))) chosen.push_back(shower);
  }
  return chosen;
}

UtcDateTime UtcNow(ClockSource now) {
  const std::time_t t = now();
  std::tm utc{};
  gmtime_r(&t, &utc);
  // tm counts years from 1900 and months from 0, so 126 and 7 become 2026 and 8.
  return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

// What the year chart needs of the data folder besides the plan.
struct ChartMaterial {
  StrokeFont font;
  PictureColours palette;
};

// The plan and everything its outputs take, every data file read.
struct YearWork {
  // Owns the state that the later steps refer to. Held by pointer, the session stays at the same
  // address when the YearWork is moved.
  std::unique_ptr<BatchSession> session;
  int year = 0;
  std::string catalogue;
  Site site;
  std::vector<ShowerPlan> plans;
  // One for each plan, in the same order.
  std::vector<YearLine> lines;
  std::optional<ChartMaterial> chart;  // with --png
};

YearWork PlanTheYear(const YearOptions& o) {
  YearWork w;
  w.session = std::make_unique<BatchSession>(StartOptionsOf(o.night, StartFor::kNight));
  const ProgramState& s = w.session->State();
  // Without --year the session's clock decides, so the session has to be started first.
  w.year = o.year ? *o.year : static_cast<int>(s.clock.year);
  w.catalogue = MainCatalogueFile(s);
  const std::vector<PlanShower> showers = ChosenShowers(
      MainListShowers(s.catalogue, ReadCatalogueView(s.dataFolder + w.catalogue, kMainShowerSlots)),
      o, w.catalogue);
  // Read now and not when the chart is drawn, so that an error in these files ends the command
  // before the calendar or the CSV has been replaced.
  if (!o.pngFile.empty()) {
    w.chart = ChartMaterial{ReadFontGlyphs(s.dataFolder + "pism.dat"),
                            SheetPalette(ReadSheetTemplate(s.dataFolder))};
  }
  w.site = SiteOf(s);
  w.plans =
      PlanYear(s.planetSeries, w.site, showers, {w.year, o.limitingMagnitude, o.minAltitudeDeg});
  for (const ShowerPlan& plan : w.plans) {
    w.lines.push_back(YearLineOf(plan, w.site.timeZone, o.minAltitudeDeg));
  }
  return w;
}

// The site and the settings. The stroke font has no parentheses (their codes hold upsilon and
// phi), so the list's label "(IMO 2026)" goes without them.
std::string ChartSubtitle(const ProgramState& s, const YearOptions& o) {
  std::string label(CatalogueLabel(MainCatalogueFile(s)));
  // The label is copied into a string of its own so that the characters can be removed: "(IMO
  // 2026)" becomes "IMO 2026".
  std::erase(label, '(');
  std::erase(label, ')');
  char text[200];
  // snprintf cuts the text at 199 characters, and the list's label at the end would be lost first.
  // The temporary string from TrimBlanks lives until the call is over, so its c_str() stays valid.
  std::snprintf(text, sizeof text,
                "longitude %+.4f latitude %+.4f %.0f m - zone %s UT%+g h - LM %.1f - radiant from "
                "%g deg - %s list",
                UnpackSexagesimal(s.site.longitude), UnpackSexagesimal(s.site.latitude),
                s.site.elevation, TrimBlanks(s.site.zoneAbbreviation).c_str(), s.site.timeZone,
                o.limitingMagnitude, o.minAltitudeDeg, label.c_str());
  return text;
}

// Needs w.chart to be set, which PlanTheYear does only when a PNG file was named; WriteYearFiles
// checks it before calling.
std::vector<std::uint8_t> ChartPng(const YearWork& w, const YearOptions& o) {
  const ProgramState& s = w.session->State();
  const float zone = w.site.timeZone;
  // The phases are searched from local midnight on 1 January to the same moment a year later, so
  // that they match the year as the site's zone counts it. In a zone of UT+1 the search starts at
  // 23:00 UT on 31 December.
  const std::vector<LunarPhaseEvent> phases =
      SearchLunarPhases(s.planetSeries, LocalInstant({w.year, 1, 1}, 0, zone),
                        LocalInstant({w.year + 1, 1, 1}, 0, zone));
  const YearChartTexts texts{
      "Meteor showers " + std::to_string(w.year) + " - " + TrimBlanks(s.site.name),
      ChartSubtitle(s, o)};
  const Canvas canvas = DrawYearChart(w.plans, phases, w.year, zone, w.chart->font, texts);
  return CanvasPng(canvas, w.chart->palette, PngPacking::kSmall);
}

// The files asked for, each written whole.
void WriteYearFiles(const YearWork& w, const YearOptions& o) {
  // The files are written one after another, so if the CSV fails, a calendar written before it
  // stays in place and the chart is not begun.
  const ProgramState& s = w.session->State();
  if (!o.icsFile.empty()) {
    const YearCalendarSite where{
        CodePageToShownUtf8(TrimBlanks(s.site.name)), UnpackSexagesimal(s.site.longitude),
        UnpackSexagesimal(s.site.latitude), TrimBlanks(s.site.zoneAbbreviation)};
    const std::string ics = YearCalendar(w.lines, where, w.year, UtcNow(o.night.now));
    ReplaceFile(o.icsFile, ics.data(), ics.size());
  }
  if (!o.csvFile.empty()) {
    const std::string csv = YearCsv(w.lines);
    ReplaceFile(o.csvFile, csv.data(), csv.size());
  }
  if (w.chart) {
    const std::vector<std::uint8_t> png = ChartPng(w, o);
    ReplaceFile(o.pngFile, png.data(), png.size());
  }
}

void PrintYear(const YearWork& w, const YearOptions& o, std::ostream& out) {
  // CSV on standard output wins over JSON and the table and has no site heading. A CSV written to
  // a file does not set this flag and leaves the choice below alone.
  if (o.csv) {
    out << YearCsv(w.lines);
    return;
  }
  const ProgramState& s = w.session->State();
  const ReportSection site = SiteSection(s);
  // The values are matched to the heading's fields by position, so their order must follow its
  // declaration.
  const YearHeading heading{site.text,
                            site.json,
                            w.year,
                            w.catalogue,
                            std::string(CatalogueLabel(w.catalogue)),
                            TrimBlanks(s.site.zoneAbbreviation),
                            o.limitingMagnitude,
                            o.minAltitudeDeg};
  out << (o.json ? YearJson(heading, w.lines) : YearTable(heading, w.lines));
}

}  // namespace

// Also the table from which ParseYearOptions takes its known options, so an entry added or removed
// here changes what the command accepts. It is built on the first call and then kept.
const CommandHelp& YearHelp() {
  static const CommandHelp kHelp = [] {
    CommandHelp help{
        "year",
        "The year's meteor showers at the site: every shower's maximum, the night "
        "that holds it with its dark and useful hours (radiant high enough), the "
        "moonless hours, the best time with the radiant's altitude, the hourly rate "
        "and the Moon then; as a table, JSON or CSV, a calendar file and a chart.",
        {},
        {{"--year", "YYYY", "the year to plan (1900-2100; default: the clock's year, today's)"}}};
    for (const OptionHelp& option : NightOptionHelp()) {
      // A plan of a whole year has no single date or time, so these two of the shared night
      // options are left out.
      if (option.name != "--date" && option.name != "--time") help.options.push_back(option);
    }
    const std::vector<OptionHelp> own = {
        {"--lm", "X", "the limiting magnitude of the hourly rates, 1 to 8 (default 6.5)"},
        {"--min-altitude", "DEG",
         "the lowest radiant altitude that counts as useful, 0 to 60 degrees (default 20)"},
        {"--shower", "CODE[,CODE...]", "only these showers of the list (default: every one)",
         ValueKind::kNightShowerCode},
        {"--min-zhr", "X", "only the showers whose listed ZHR is a number of at least X"},
        {"--json", "", "print one JSON object with stable keys instead of the table",
         ValueKind::kFlag},
        {"--csv", "FILE",
         "print the plan as CSV instead of the table; with =FILE write it into FILE",
         ValueKind::kOptionalFile},
        {"--ics", "FILE", "write the plan as a calendar file (iCalendar) that calendars import",
         ValueKind::kFile},
        {"--png", "FILE", "write the year chart as a PNG picture", ValueKind::kFile},
    };
    help.options.insert(help.options.end(), own.begin(), own.end());
    help.options.push_back(HelpOptionHelp());
    return help;
  }();
  return kHelp;
}

int RunYearCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCommand(
      YearHelp(), out, err, [&] { return ParseYearOptions(args); },
      [&](const YearOptions& options) {
        const YearWork work = PlanTheYear(options);
        // Files come first, so when one of them fails with an exception, no plan has been printed.
        WriteYearFiles(work, options);
        PrintYear(work, options, out);
        return 0;
      });
}

}  // namespace skyrond
