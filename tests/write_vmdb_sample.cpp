// Writes the made-up observations of the README's profile example into a folder: rates.csv and
// sessions.csv of Perseids-like meteors in August 2024, drawn by the profile tests' generator
// (vmdb_generator.h) from ZHR = 10 + 90 exp(-(lambda - 140.0)^2 / (2 x 0.8^2)), peaking at the
// 2026 list's maximum (140.0), with its r (2.2) and a radiant moving as its drift table does
// around the maximum (RA 43 and Dec +57 on 9 August, +1.3 and +0.1 degrees a day). This is no
// real data: the real Perseids' profile differs.
//
//   write_vmdb_sample FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "vmdb_generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_vmdb_sample FOLDER\n";
    return 2;
  }
  skyrond::testing::VmdbScenario s;
  s.showerCode = "PER";
  s.profile = {90, 140.0, 0.8, 10};
  s.radiant = {2024, 8, 9, 43, 57, 1.3, 0.1};
  s.r = 2.2;
  s.year = 2024;
  s.month = 8;
  s.firstDay = 8;
  s.nights = 10;
  const skyrond::testing::GeneratedVmdb files = skyrond::testing::GenerateVmdb(s);
  const std::string folder = std::string(argv[1]) + "/";
  std::ofstream rates(folder + "rates.csv", std::ios::binary);
  std::ofstream sessions(folder + "sessions.csv", std::ios::binary);
  rates << files.rates;
  sessions << files.sessions;
  if (!rates.flush() || !sessions.flush()) {
    std::cerr << "write_vmdb_sample: " << folder << ": the files cannot be written\n";
    return 1;
  }
  std::cout << folder << "rates.csv: " << files.rateRows << " rows\n";
  return 0;
}
