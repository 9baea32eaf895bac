// skyrond: the interactive planning tool, its headless runs, and the night report.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_program.h"
#include "ui/night_report.h"

namespace {

constexpr int kUsageExitCode = 2;

int RunCommandLine(const std::vector<std::string>& args, const char* argv0) {
  if (!args.empty() && args[0] == "report") {
    return skyrond::RunNightReport(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  skyrond::AppOptions options;
  try {
    options = skyrond::ParseOptions(args);
  } catch (const skyrond::UsageError& error) {
    std::cerr << "skyrond: " << error.what() << "\nTry 'skyrond --help'.\n";
    return kUsageExitCode;
  }
  if (options.help) {
    std::cout << skyrond::UsageText();
    return 0;
  }
  return skyrond::RunProgram(options, argv0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* argv0 = argc > 0 ? argv[0] : "skyrond";
  try {
    return RunCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), argv0);
  } catch (const std::exception& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    return 1;
  }
}
