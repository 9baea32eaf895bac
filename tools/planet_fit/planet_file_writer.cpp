#include "planet_file_writer.h"

#include <cmath>
#include <cstdio>

namespace skyrond::planet_fit {

namespace {

constexpr const char* kNames[kBodyCount] = {"Earth",   "Mercury", "Venus",  "Mars",
                                            "Jupiter", "Saturn",  "Uranus", "Neptune"};

void Append(std::string& out, const char* format, double a, double b, double c) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c);
  out += line;
}

// sl of a periodic term is a whole number; that of a mixed term is moved off a whole number
// by 0.01 (1e-09 rad or 1e-08 rad times T at most).
double LongitudeSine(const Term& term) {
  const double sl = term.c[2];
  if (!term.mixed) return std::nearbyint(sl);
  const double hundredths = std::nearbyint(sl * 100);
  if (std::fmod(hundredths, 100) != 0) return hundredths / 100;
  return (hundredths + (sl * 100 >= hundredths ? 1 : -1)) / 100;
}

void AppendTerm(std::string& out, const Term& term) {
  char line[400];
  int n = std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d", term.m[0], term.m[1],
                        term.m[2], term.m[3], term.m[4], term.m[5], term.m[6], term.m[7]);
  for (int k = 0; k < 8; ++k) {
    const double value = k == 2 ? LongitudeSine(term) : term.c[k];
    // A coefficient that rounds to zero is written without a sign.
    const double shown = std::fabs(value) < 0.005 ? 0.0 : value;
    n += std::snprintf(line + n, sizeof line - n, ",%.2f", shown);
  }
  out += line;
  out += "\n";
}

void AppendBody(std::string& out, int body, const BodySeries& series) {
  char line[160];
  std::snprintf(line, sizeof line, "%zu,\"%s\"\n%.9f\n", series.terms.size(), kNames[body],
                series.a0);
  out += line;
  Append(out, "%.12f,%.10f,%.9f\n", series.L[0], series.L[1], series.L[2]);
  for (const auto* poly : {&series.k, &series.h, &series.q, &series.p}) {
    Append(out, "%.10f,%.10f,%.10f\n", (*poly)[0], (*poly)[1], (*poly)[2]);
  }
  for (const Term& term : series.terms) AppendTerm(out, term);
}

}  // namespace

std::string FormatPlanetFile(const PlanetFile& file) {
  std::string out;
  for (int k = 0; k < 8; ++k) {
    char line[80];
    std::snprintf(line, sizeof line, "%.12f,%.10f\n", file.head.a[k], file.head.b[k]);
    out += line;
  }
  for (int body = 0; body < kBodyCount; ++body) AppendBody(out, body, file.bodies[body]);
  return out;
}

}  // namespace skyrond::planet_fit
