// planet_fit: fits the planet series to VSOP87 over 1900-2100 and writes "planet.dat".
// Usage: planet_fit OUTPUT [-v]   (-v: progress of every body on standard error)
#include <cstdio>
#include <cstring>
#include <fstream>

#include "fit_driver.h"
#include "planet_file_writer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: planet_fit OUTPUT [-v]\n");
    return 2;
  }
  skyrond::planet_fit::FitSettings settings;
  settings.verbose = argc > 2 && std::strcmp(argv[2], "-v") == 0;
  const std::string text =
      skyrond::planet_fit::FormatPlanetFile(skyrond::planet_fit::FitPlanetFile(settings));
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "planet_fit: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
