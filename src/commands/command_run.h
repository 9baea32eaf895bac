// How every batch command runs, so that each says and ends the same way: its options are read (a
// UsageError prints the message and the usage and ends with kUsageExitCode); --help prints the
// help of its table (commands/command_help.h); then the command itself, which returns its exit
// code. A UsageError it throws ends it with kUsageExitCode, any other error (a data or file
// error) with kDataExitCode, each after "skyrond NAME: message" on the error stream.
#pragma once

#include <exception>
#include <ostream>

#include "commands/command_help.h"
#include "commands/usage_error.h"

namespace skyrond {

// parse() returns the command's options, which have a `help` switch; run(options) runs it.
template <typename Parse, typename Run>
int RunCommand(const CommandHelp& help, std::ostream& out, std::ostream& err, Parse parse,
               Run run) {
  const auto fail = [&](const std::exception& e) -> std::ostream& {
    return err << CommandLineName(help) << ": " << e.what() << "\n";
  };
  decltype(parse()) options;
  try {
    options = parse();
  } catch (const UsageError& e) {
    fail(e) << UsageText(help);
    return kUsageExitCode;
  }
  if (options.help) {
    out << HelpText(help);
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
