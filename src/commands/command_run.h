// How every batch command runs, so that each says and ends the same way: its options are read (a
// UsageError prints the message and the usage and ends with kUsageExitCode); --help prints the
// usage; then the command itself, which returns its exit code. A UsageError it throws ends it
// with kUsageExitCode, any other error (a data or file error) with kDataExitCode, each after
// "skyrond NAME: message" on the error stream.
#pragma once

#include <exception>
#include <ostream>

#include "commands/usage_error.h"

namespace skyrond {

// parse() returns the command's options, which have a `help` switch; run(options) runs it.
template <typename Parse, typename Run>
int RunCommand(const char* name, const char* usage, std::ostream& out, std::ostream& err,
               Parse parse, Run run) {
  const auto fail = [&](const std::exception& e) -> std::ostream& {
    return err << "skyrond " << name << ": " << e.what() << "\n";
  };
  decltype(parse()) options;
  try {
    options = parse();
  } catch (const UsageError& e) {
    fail(e) << usage;
    return kUsageExitCode;
  }
  if (options.help) {
    out << usage;
    return 0;
  }
  try {
    return run(options);
  } catch (const UsageError& e) {
    fail(e);
    return kUsageExitCode;
  } catch (const std::exception& e) {
    fail(e);
    return kDataExitCode;
  }
}

}  // namespace skyrond
