/*
 * Turns a finished ProfileReport into JSON, CSV, a text table and the subtitle of the plot.
 * BinJson is the one description of a bin for programs: ProfileJson lists its objects and
 * ProfileCsv takes both the header and the fields from it, so a key added there appears in both.
 * The text table goes its own way through BinLine, with fewer decimals for the rates.
 */
#include "commands/profile_output.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "astro/instant.h"
#include "commands/json_number.h"
#include "core/csv_text.h"
#include "showers/catalogue_choice.h"

namespace skyrond {
namespace {

constexpr int kLongitudeDecimals = 3;
constexpr int kRateDecimals = 2;
constexpr int kHoursDecimals = 3;

// printf into a string.
template <typename... Values>
std::string Formatted(const char* format, Values... values) {
  // Text past 255 characters is cut. A std::string has to come in as c_str(), since the values go
  // on to a C variadic call.
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string UtText(const Instant& t) {
  const LocalClockTime ut = LocalClockTimeOf(t, 0);
  return Formatted("%04d-%02d-%02d %02d:%02d", ut.date.year, ut.date.month, ut.date.day, ut.hour,
                   ut.minute);
}

template <std::size_t N>
nlohmann::ordered_json CountsJson(const std::array<int, N>& counts,
                                  const std::array<std::string_view, N>& names) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < N; ++i) j[std::string(names[i])] = counts[i];
  return j;
}

template <std::size_t N>
std::string CountsText(const std::array<int, N>& counts,
                       const std::array<std::string_view, N>& names) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    text += (i == 0 ? "" : ", ") + std::string(names[i]) + " " + std::to_string(counts[i]);
  }
  return text;
}

template <std::size_t N>
int Sum(const std::array<int, N>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0);
}

nlohmann::ordered_json Optional(const std::optional<double>& v, int decimals) {
  // An empty value and one that is not finite both become null.
  return v ? RoundedNumber(*v, decimals) : nullptr;
}

std::string BinningText(const ProfileBinning& b) {
  if (b.minMeteors > 0) {
    return Formatted("grown to %d meteors, at most %g degrees wide", b.minMeteors, b.maxWidthDeg);
  }
  return Formatted("%g degrees wide", b.widthDeg);
}

std::string BinLine(const DatedProfileBin& dated) {
  const ProfileBin& bin = dated.bin;
  // The end is the start plus the width, not brought into the circle by itself: a bin from 359.875
  // to 360.125 keeps these ends and does not seem to run backwards to 0.125.
  const double from = LongitudeInCircle(bin.fromDeg);
  // A bin without a ZHR shows its upper limit, as "<12.3", and no error; both forms fill 14
  // characters, so the columns stay in line. The error must be set whenever zhr is, and upperZhr
  // whenever it is not, as they are read unchecked.
  const std::string rate =
      bin.zhr ? Formatted("%7.1f %6.1f", *bin.zhr, *bin.error)
              : Formatted("%7s %6s", Formatted("<%.1f", *bin.upperZhr).c_str(), "-");
  return Formatted("%8.3f %8.3f %8.3f  %s %s %9d %9d %8d %8.2f%s\n",
                   LongitudeInCircle(bin.longitudeDeg), from, from + (bin.toDeg - bin.fromDeg),
                   UtText(dated.sunAtLongitude).c_str(), rate.c_str(), bin.intervals, bin.observers,
                   bin.meteors, bin.teffHours, bin.partial ? "  partial" : "");
}

}  // namespace

// Sets each key whatever the bin holds, with null for a missing value; ProfileCsv relies on this
// for columns that line up.
nlohmann::ordered_json BinJson(const DatedProfileBin& dated) {
  const ProfileBin& bin = dated.bin;
  const double from = LongitudeInCircle(bin.fromDeg);
  nlohmann::ordered_json j;
  j["solar_longitude_deg"] = RoundedNumber(LongitudeInCircle(bin.longitudeDeg), kLongitudeDecimals);
  j["from_deg"] = RoundedNumber(from, kLongitudeDecimals);
  j["to_deg"] = RoundedNumber(from + (bin.toDeg - bin.fromDeg), kLongitudeDecimals);
  j["ut"] = UtText(dated.sunAtLongitude);
  j["zhr"] = Optional(bin.zhr, kRateDecimals);
  j["error"] = Optional(bin.error, kRateDecimals);
  j["upper_zhr"] = Optional(bin.upperZhr, kRateDecimals);
  j["intervals"] = bin.intervals;
  j["observers"] = bin.observers;
  j["meteors"] = bin.meteors;
  j["teff_h"] = RoundedNumber(bin.teffHours, kHoursDecimals);
  j["partial"] = bin.partial;
  return j;
}

nlohmann::ordered_json ProfileJson(const ProfileReport& report) {
  const MeteorProfile& p = report.profile;
  nlohmann::ordered_json j;
  j["shower"] = report.code;
  j["catalogue"] = report.catalogueFile;
  j["r"] = RoundedNumber(report.r, 2);
  j["rows"] = {{"read", p.rowsRead},
               {"used", p.used},
               {"other_showers", p.otherShowers},
               {"skipped", CountsJson(p.skipped, RateSkipNames())}};
  j["sessions"] = {{"read", p.sessionsRead}, {"skipped", p.sessionsSkipped}};
  j["dropped"] = CountsJson(p.dropped, ProfileDropNames());
  // An array from the start, so that a profile without bins gives [] and not null.
  j["bins"] = nlohmann::ordered_json::array();
  for (const DatedProfileBin& bin : p.bins) j["bins"].push_back(BinJson(bin));
  return j;
}

std::string ProfileCsv(const ProfileReport& report) {
  std::vector<std::string> header;
  // The keys of an empty bin make the header, so it is there even without bins. The JSON is kept
  // in a variable because items() only refers to it.
  const nlohmann::ordered_json keys = BinJson(DatedProfileBin{});
  for (const auto& item : keys.items()) header.push_back(item.key());
  std::string text = CsvRecord(header);
  for (const DatedProfileBin& bin : report.profile.bins) {
    std::vector<std::string> fields;
    const nlohmann::ordered_json values = BinJson(bin);
    for (const auto& item : values.items()) {
      const nlohmann::ordered_json& v = item.value();
      // dump() would put quotes around a string, so strings are taken as they are; null becomes an
      // empty field.
      fields.push_back(v.is_null() ? "" : v.is_string() ? v.get<std::string>() : v.dump());
    }
    text += CsvRecord(fields);
  }
  return text;
}

std::string ProfileText(const ProfileReport& report) {
  const MeteorProfile& p = report.profile;
  std::string text =
      "Shower    " + report.code + " " + report.name + ", " + report.catalogueFile + " " +
      std::string(CatalogueLabel(report.catalogueFile)) +
      Formatted(", maximum at solar longitude %.2f, r %.2f\n", report.maximumDeg, report.r);
  text += Formatted("Sessions  %d read, %d skipped\n", p.sessionsRead, p.sessionsSkipped);
  // The sum is printed, not checked: it holds when the reduction counts each row once, for example
  // 100 read = 5 + 60 + 30 + 5.
  text += Formatted("Rows      %d read = %d skipped + %d other showers + %d used + %d dropped\n",
                    p.rowsRead, Sum(p.skipped), p.otherShowers, p.used, Sum(p.dropped));
  text += "Skipped   " + CountsText(p.skipped, RateSkipNames()) + "\n";
  text += "Dropped   " + CountsText(p.dropped, ProfileDropNames()) + "\n";
  text += "Bins      " + std::to_string(p.bins.size()) + ", " + BinningText(report.binning) +
          ", solar longitude J2000 (deg), UT when the Sun is there\n\n";
  // The headings stand over the column widths of BinLine and have to change with them.
  text +=
      "sol.long     from       to  UT                   ZHR  error intervals observers  meteors "
      "  Teff h\n";
  for (const DatedProfileBin& bin : p.bins) text += BinLine(bin);
  return text;
}

std::string PlotSubtitle(const ProfileReport& report) {
  // Adds up the meteors of the bins, so those of dropped intervals are not in the number.
  int meteors = 0;
  for (const DatedProfileBin& bin : report.profile.bins) meteors += bin.bin.meteors;
  // The stroke font has no parentheses (their codes hold upsilon and phi).
  std::string list(CatalogueLabel(report.catalogueFile));
  std::erase(list, '(');
  std::erase(list, ')');
  return Formatted("r %.2f   bins %s   %d meteors in %d intervals   %s", report.r,
                   BinningText(report.binning).c_str(), meteors, report.profile.used, list.c_str());
}

}  // namespace skyrond
